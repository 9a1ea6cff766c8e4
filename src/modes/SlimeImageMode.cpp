/*
 * Runs the photo mode: a picked picture is cropped onto the slime, the screen is captured and
 * saved, and the player leaves for the hub or another round. Start prepares the pop-up and may
 * open the picker at once. Shot keeps its capture in myGalleryImage, which SaveButtonClicked needs
 * later. The way out goes through Leave, whose `loading` flag also makes Update fill the progress
 * bar.
 */
#include "modes/SlimeImageMode.h"

#include "ads/BigBannerCalling.h"
#include "ads/adsManager.h"
#include "menus/GameSound.h"
#include "menus/LoadingTransition.h"
#include "menus/SoundController.h"
#include "modes/PhotoPictures.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/device/DeviceGallery.h"
#include "platform/device/ImagePicker.h"
#include "platform/device/OutsideImage.h"
#include "platform/device/ScreenCapture.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "slime/VectorGrid.h"
#include "state/CoinAnim.h"
#include "state/PrefKeys.h"

namespace {
constexpr int kSaveReward = 100;
// An empty bar is full after about 2.2 seconds.
constexpr float kLoadingFillPerSecond = 0.45f;

void SetTextColor(const Ref<GameObject>& object, Color color) {
    if (object)
        if (Text* text = object->GetComponent<Text>()) text->color = color;
}

void Show(const Ref<GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}
}  // namespace

void SlimeImageMode::Awake() {
    instance = this;
}

void SlimeImageMode::OnDestroy() {
    // Cleared only while it still points here, so a newer instance that has already taken over is
    // kept.
    if (instance.get() == this) instance = nullptr;
}

void SlimeImageMode::Start() {
    PreparePopup();
    loading = MainMenu_loading = SlimeImage_Loading = false;
    ApplyStoredMusic();
    if (adsManager::instance) adsManager::instance->showAds();
    if (pickOnStart) {
        // Cleared before the picker opens, so one request opens it once.
        pickOnStart = false;
        GetMyImageFromGallery();
    }
}

// The pop-up's parts start invisible; the scene's own animations bring them in.
void SlimeImageMode::PreparePopup() {
    // Only the alpha matters here: the texts stay active but unseen. The next two parts are hidden
    // by a zero scale instead.
    SetTextColor(SelectPopupObjs[0], {1, 1, 1, 0});
    SetTextColor(SelectPopupObjs[1], {0, 0, 0, 0});
    for (int i : {2, 3})
        if (SelectPopupObjs[i]) SelectPopupObjs[i]->transform->localScale = {0, 0, 1};
}

void SlimeImageMode::Update() {
    if (loading && ProgressBarLoading && ProgressBarLoading->fillAmount < 1.f)
        ProgressBarLoading->fillAmount += kLoadingFillPerSecond * Time::deltaTime;
    // A finished save is delivered here, so the gallery knows the stored path ("OldPath").
    for (auto* save : {&lastShotSave, &lastJpgSave})
        if (*save && (*save)->Finished()) save->reset();
}

void SlimeImageMode::GetMyImageFromGallery() {
    Show(SelectPopup, false);
    // The answer may come after the scene has gone, so the callback checks this Ref first. An
    // empty path means nothing was picked, and the slime keeps its look.
    Ref<SlimeImageMode> self = this;
    ImagePicker::PickImage("image/*", "", [self](const std::filesystem::path& picked) {
        if (self && !picked.empty()) self->ShowPicture(picked);
    });
}

bool SlimeImageMode::ShowPicture(const std::filesystem::path& picked) {
    auto texture = OutsideImage::Load(picked, PhotoPictures::kSlimePictureSize);
    if (!texture) return false;  // the loader logged "Couldn't load texture from" the path
    // Keeps the uncropped picture; the grid gets its own cut copy.
    GalleryTexture = texture;
    VectorGrid& grid = CurrentSlime->GetComponentChecked<VectorGrid>();
    // The grid's texture spans the whole body: cut the picture to the body's shape so it is not
    // stretched.
    float aspect =
        static_cast<float>(grid.m_GridWidth - 1) / static_cast<float>(std::max(1, grid.m_GridHeight - 1));
    // The shape is counted in gaps between grid points, one fewer than the points: 41 x 61 points
    // give 40 / 60, or about 0.67.
    grid.SetTexture(PhotoPictures::CropToAspect(*texture, aspect));
    Show(ImagePointing, true);
    return true;
}

void SlimeImageMode::OkButtonClicked() {
    Show(ImagePointing, false);
    if (auto* collider = gameObject->GetComponent<BoxCollider2D>()) collider->SetEnabled(false);
}

void SlimeImageMode::TakeAShot() {
    StartCoroutine(Shot());
}

Coroutine SlimeImageMode::Shot() {
    // The interface is hidden first and a frame has to end before the capture, or the buttons
    // would be in the picture.
    for (auto& group : Uiobjs) Show(group, false);
    co_await WaitForEndOfFrame();
    myGalleryImage = ScreenCapture::Capture();
    // Stores the prefix alone, without the time that the file name gets.
    PlayerPrefs::SetString(PrefKeys::ImageName, ScreenShotName);
    // The PNG is saved right away, without waiting for the save button. The handle is kept so that
    // Update can see the save finish.
    lastShotSave = DeviceGallery::SaveImageToGallery(*myGalleryImage, GameName,
                                                     PhotoPictures::ScreenshotFileName(ScreenShotName));
    Show(Uiobjs[2], true);
    Show(Uiobjs[3], true);
    PhotoPictures::ShowInImage(ScreenImg.get(), myGalleryImage);
    Show(ScreenImg, true);
    co_await WaitForEndOfFrame();
    // The flash comes after the capture and lasts until the end of the next frame, so it is not in
    // the saved picture.
    Show(blink, true);
    SoundController::Play(GameSound::Shutter);
    co_await WaitForEndOfFrame();
    Show(blink, false);
}

void SlimeImageMode::SaveButtonClicked() {
    // Writes the kept capture again as a JPG, if there is one. Its name takes the time of this
    // tap, so it can differ from the PNG's.
    if (myGalleryImage)
        lastJpgSave = DeviceGallery::SaveTextureToGallery(
            *myGalleryImage, GameName, PhotoPictures::ScreenshotStem(ScreenShotName), PictureFormat::Jpg);
    if (CoinAnim::Instance) {
        // Without a CoinTarget the coins start from (0, 0).
        Vector3 at = CoinTarget ? CoinTarget->transform->localPosition : Vector3{};
        CoinAnim::Instance->AddCoin(kSaveReward, at.x, at.y);
    }
    SoundController::Play(GameSound::CoinsPaid);
    Show(SaveImageText, true);
    // Hiding the button keeps a second tap from saving and paying again.
    Show(SaveButton, false);
    Show(PlayAgainButton, true);
    Show(MainMenuButton, true);
}

void SlimeImageMode::HomeButtonClicked() {
    Leave(true);
}

void SlimeImageMode::CrossButtonClicked() {
    Leave(true);
}

void SlimeImageMode::PlayAgainButtonClicked() {
    Leave(false);
}

void SlimeImageMode::PlayTransitionSound() {
    SoundController::Play(GameSound::Transition);
}

void SlimeImageMode::Leave(bool toHub) {
    // A second tap during the transition would otherwise start another scene load.
    if (loading) return;  // already on the way out
    SoundController::Play(GameSound::Click);
    loading = true;
    (toHub ? MainMenu_loading : SlimeImage_Loading) = true;
    Show(FadeImage, true);
    // The callback reads the flags set above to choose the scene, and clears them before loading
    // it. With toHub set it goes to ModeSelection, otherwise this mode starts afresh.
    StartCoroutine(LoadingTransition::Run(bb, [this] {
        loading = false;
        if (MainMenu_loading) {
            MainMenu_loading = false;
            SceneManager::LoadScene("ModeSelection");
        } else if (SlimeImage_Loading) {
            SlimeImage_Loading = false;
            SceneManager::LoadScene("SlimeImageMode");
        }
    }));
}
