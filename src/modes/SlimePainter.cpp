/*
 * Runs a painting round as a chain of button handlers and coroutines. Presses on the slime slide
 * the paint panel and OK button out, releases bring them back, and colour picks go to
 * SlimeDataManager by index. OK opens the done pop-up, Done starts Capture, Save makes a second
 * copy from the same texture, and Leave loads the next scene. myGalleryImage, captureName_ and the
 * two save handles carry the picture between these steps, so Capture has to run before Save has
 * anything to store.
 */
#include "modes/SlimePainter.h"

#include "ads/BigBannerCalling.h"
#include "ads/adsManager.h"
#include "menus/GameSound.h"
#include "menus/LoadingTransition.h"
#include "menus/SoundController.h"
#include "modes/CaptureAndSave.h"
#include "platform/core/SceneManager.h"
#include "platform/device/DeviceGallery.h"
#include "platform/device/ScreenCapture.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "slime/VectorGrid.h"
#include "state/CoinAnim.h"
#include "state/PrefKeys.h"
#include "state/SlimeDataManager.h"

void SlimePainter::Awake() {
    instance = this;
}

void SlimePainter::Start() {
    ChangeSlimeTexture(SlimeTexture);
    MoveIn_PaintPanel();
    if (!snapShot) snapShot = Ref<CaptureAndSave>(FindObjectOfType<CaptureAndSave>());
    SlimePaint_Loading = loading = MainMenu_loading = false;
    ToggleMusic();
    if (adsManager::instance) adsManager::instance->showAds();
    UpdateCoins();
}

void SlimePainter::OnMouseDown() {
    MoveOut_PaintPanel();
    ImagePointing->SetActive(false);
}

void SlimePainter::OnMouseUp() {
    MoveIn_PaintPanel();
}

void SlimePainter::MoveIn_PaintPanel() {
    OkButton->GetComponentChecked<Animator>().SetBool("MoveOut", false);
    PaintPanel->GetComponentChecked<Animator>().Play("MoveIn_PaintPanel");
}

void SlimePainter::MoveOut_PaintPanel() {
    OkButton->GetComponentChecked<Animator>().SetBool("MoveOut", true);
    PaintPanel->GetComponentChecked<Animator>().Play("MoveOut_PaintPanel");
}

// A null texture leaves the grid with the one it already has.
void SlimePainter::ChangeSlimeTexture(const std::shared_ptr<Texture>& texture) {
    if (texture) CurrentSlime->GetComponentChecked<VectorGrid>().SetTexture(texture);
}

// Leaves the glow alone: the paint buttons call ShowOutline_CurrentColor themselves, while the
// rainbow handler does both.
void SlimePainter::OnPaintColorClicked(int nIndex) {
    ++rainbowGeneration_;  // every running rainbow cycle ends at its next step
    SlimeDataManager::instance->SlimePaintColorClicked(nIndex);
}

void SlimePainter::ShowOutline_CurrentColor(const Ref<GameObject>& outline) {
    // The chosen outline is normally in this list too, so the clearing has to come before it is
    // switched on; a null outline leaves none lit.
    for (auto& o : ColorsBackgrounds)
        if (o) o->SetActive(false);
    if (outline) outline->SetActive(true);
}

void SlimePainter::OnRainbowColorClicked(const Ref<GameObject>& outline) {
    StartCoroutine(Rainbow(rainbowGeneration_));
    ShowOutline_CurrentColor(outline);
}

// Colours 1..7, 1.5 s each, then the cycle again; a paint colour picked meanwhile ends it.
Coroutine SlimePainter::Rainbow(int generation) {
    co_await NextFrame();
    for (int k = 1; k <= kRainbowColors; ++k) {
        // Checked before each colour, so a stale cycle never paints over a newer pick. A cycle
        // started at generation 0 wakes after paint 3 raised the counter to 1, sees 0 != 1 and
        // ends, at most one step late.
        if (generation != rainbowGeneration_) co_return;
        SlimeDataManager::instance->RainbowSlimePaintColorClicked(k);
        co_await WaitForSeconds(kRainbowStepSeconds);
    }
    // A full pass lasts 7 x 1.5 = 10.5 s; the next one is a new coroutine carrying the same
    // generation, so the same pick still ends it.
    if (generation == rainbowGeneration_) StartCoroutine(Rainbow(generation));
}

// The collider sits on this object and takes the presses that slide the panel, so it is off while
// the done pop-up is open.
void SlimePainter::SetPainterCollider(bool on) {
    gameObject->GetComponentChecked<BoxCollider2D>().SetEnabled(on);
}

void SlimePainter::OkButtonClicked() {
    ImagePointing->SetActive(false);
    DonePopup->SetActive(true);
    SetPainterCollider(false);
}

void SlimePainter::NoButtonClicked() {
    ImagePointing->SetActive(true);
    DonePopup->SetActive(false);
    SetPainterCollider(true);
}

void SlimePainter::DoneButtonClicked() {
    // The hint and the pop-up are not in Uiobjs, so Capture would leave them in the picture if
    // they stayed on here.
    ImagePointing->SetActive(false);
    DonePopup->SetActive(false);
    SetPainterCollider(false);
    MoveOut_PaintPanel();
    StartCoroutine(Capture());
}

// The time is precise to the second, so two captures within one second get the same name.
std::string SlimePainter::CaptureFileName() const {
    return ScreenShotName + Clock().Format("yyyy-MM-dd_HH-mm-ss") + ".png";
}

Coroutine SlimePainter::Capture() {
    for (auto& o : Uiobjs) o->SetActive(false);
    // Waits until a frame has been drawn without the controls; grabbing at once would still show
    // them.
    co_await WaitForEndOfFrame();
    myGalleryImage = ScreenCapture::Capture();
    myGalleryImage->Apply();
    captureName_ = CaptureFileName();
    PlayerPrefs::SetString(PrefKeys::ImageName, ScreenShotName);
    // The handle must be stored before ReportSave starts, because that coroutine dereferences it.
    captureSave_ = DeviceGallery::SaveImageToGallery(*myGalleryImage, GameName, captureName_);
    StartCoroutine(ReportSave(SaveKind::Capture));
    Uiobjs[0]->SetActive(true);
    Uiobjs[1]->SetActive(true);
    ScreenImg->GetComponentChecked<Image>().sprite = Sprite::Create(myGalleryImage, "PainterCapture");
    ScreenImg->SetActive(true);
    co_await WaitForEndOfFrame();
    SoundController::Play(GameSound::Shutter);
    blink->SetActive(true);
    // Keeps the white flash up for one frame.
    co_await WaitForEndOfFrame();
    blink->SetActive(false);
}

// Shows what became of a save once the gallery answers: the saved line, or why it failed. It takes
// the save by kind rather than by value: the coroutine keeps no copies of its own.
Coroutine SlimePainter::ReportSave(SaveKind kind) {
    const bool copy = kind == SaveKind::Copy;
    co_await WaitUntil([this, copy] { return (copy ? copySave_ : captureSave_)->Finished(); });
    const GallerySave& save = *(copy ? copySave_ : captureSave_);
    const Ref<GameObject>& label = copy ? SaveImageText : CaptureStatusText;
    std::string saved = copy ? "Saved! +" + std::to_string(kSaveReward) + " coins" : "Saved in your gallery";
    SetLabel(label, save.Succeeded() ? saved : "Could not save the picture: " + save.Error());
    label->SetActive(true);
}

void SlimePainter::SetLabel(const Ref<GameObject>& label, const std::string& text) {
    label->GetComponentChecked<Text>().text = text;
}

void SlimePainter::SaveButtonClicked() {
    if (myGalleryImage && snapShot) {
        // Drops ".png", since the format is passed separately; without a dot, rfind gives npos and
        // the whole name stays.
        std::string stem = captureName_.substr(0, captureName_.rfind('.'));
        copySave_ = snapShot->SaveTextureToGallery(*myGalleryImage, stem, PictureFormat::Jpg);
        SetLabel(SaveImageText, "Saving...");
        StartCoroutine(ReportSave(SaveKind::Copy));
    }
    const Vector3 from = CoinTarget->transform->localPosition;
    // The reward does not wait for the gallery's answer.
    CoinAnim::Instance->AddCoin(kSaveReward, Vector2{from.x, from.y});
    SoundController::Play(GameSound::CoinsPaid);
    SaveImageText->SetActive(true);
    // Hiding the button keeps one picture from being paid for twice.
    SaveButton->SetActive(false);
    PlayAgainButton->SetActive(true);
    MainMenuButton->SetActive(true);
}

void SlimePainter::HomeButtonClicked() {
    Leave(true);
}

void SlimePainter::PlayAgainButtonClicked() {
    Leave(false);
}

void SlimePainter::Leave(bool toHub) {
    SoundController::Play(GameSound::Click);
    // The scene's back action checks this flag and ignores presses while the transition runs.
    loading = true;
    (toHub ? MainMenu_loading : SlimePaint_Loading) = true;
    FadeImage->SetActive(true);
    StartCoroutine(LoadingTransition::Run(bb, [this] {
        // The flags tell the callback where to go, the hub winning if both are set, and are
        // cleared before the scene loads.
        if (MainMenu_loading) {
            MainMenu_loading = loading = false;
            SceneManager::LoadScene("ModeSelection");
        } else if (SlimePaint_Loading) {
            SlimePaint_Loading = loading = false;
            SceneManager::LoadScene("SlimePainter");
        }
    }));
}

void SlimePainter::UpdateCoins() {
    // The counter label is optional, and a missing coin entry reads as 0.
    if (CoinsText_SlimePainter)
        SetLabel(CoinsText_SlimePainter, std::to_string(PlayerPrefs::GetInt(PrefKeys::Coins, 0)));
}

void SlimePainter::PlayTransitionSound() {
    SoundController::Play(GameSound::Transition);
}
