/*
 * Runs one question from the draw to the verdict. Start draws two colours and a secret; a tapped
 * colour enters ColorGuessed, which opens the stirring stage through flags in SlimeDataManager.
 * GuessSlimeDrag then fills the bar and calls ChangeSlimeMaterial and, at a full bar,
 * CompareColors. The verdict buttons go through Leave, which fades before it loads a scene, while
 * quitting from the popup loads the hub directly.
 */
#include "modes/GuessSlime.h"

#include "ads/BigBannerCalling.h"
#include "ads/adsManager.h"
#include "menus/GameSound.h"
#include "menus/LoadingTransition.h"
#include "menus/SoundController.h"
#include "platform/core/Errors.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TweenAnimations.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/CoinAnim.h"
#include "state/PrefKeys.h"
#include "state/SlimeDataManager.h"

namespace {
// Compared with a squared distance, so it allows about 0.00001 in a single channel. That absorbs
// float rounding yet stays far below one 8-bit colour step, whose square is about 0.000015.
constexpr float kSameColor = 1e-10f;

float SquaredDistance(Color a, Color b) {
    float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al;
}
}  // namespace

void GuessSlime::Awake() {
    instance = this;
}

void GuessSlime::Start() {
    // The SlimeDataManager flags are static and outlive the scene, so each new question has to
    // lower them again. This one keeps stirring without effect until a guess is made.
    SlimeDataManager::GuessSlimeDargTouchEnabled = false;
    DrawQuestion();
    ShowText(GuessSlimeColor_Text);
    UpdateCoins();
    SlimeDataManager::GuessSlimeProgressEnabled = false;
    SlimeDataManager::SlimeTouchWorking_GuessMode = false;
    GuessSlime_Loading = loading = MainMenu_loading = false;
    ToggleMusic();
    if (adsManager::instance) adsManager::instance->showAds();
}

// A slot takes a new draw until it holds a value found nowhere in the list, so the two offered
// colours always differ.
void GuessSlime::DrawQuestion() {
    for (int& slot : Colors) {
        int drawn;
        // The old values block a draw too. From {0, 1} the left slot can take neither 0 nor 1; if
        // it draws 7, the right slot can then take neither 7 nor 1.
        do drawn = Random::Range(0, kColorCount);
        while (drawn == Colors[0] || drawn == Colors[1]);
        slot = drawn;
    }
    SetColorSlot(LeftColorObj, LeftColorText, Colors[0]);
    SetColorSlot(RightColorObj, RightColorText, Colors[1]);
    RandomlyGenerated_SlimeColors = {At(SlimeColorsData, Colors[0]).SlimeColor,
                                     At(SlimeColorsData, Colors[1]).SlimeColor};
    // The secret is a copy of one of the two offered colours, so one of the buttons always matches
    // it.
    AlreadySelectedColor = RandomlyGenerated_SlimeColors[Random::Range(0, 2)];
    if (ShowSecretIn) ShowSecretIn(AlreadySelectedColor);
    ToggleMusic();
}

void GuessSlime::SetColorSlot(const Ref<GameObject>& image, const Ref<GameObject>& text, int index) {
    const SlimeColorType& entry = At(SlimeColorsData, index);
    image->GetComponentChecked<Image>().color = entry.SlimeColor;
    text->GetComponentChecked<Text>().text = entry.ColorName;
}

void GuessSlime::ColorGuessed(Color GuessedColor, const std::string& GuessedColorText) {
    SlimeDataManager::GuessSlimeProgressEnabled = true;
    // GuessSlimeDrag tests this flag before it adds progress, so this line is what lets the
    // stirring count.
    SlimeDataManager::GuessSlimeDargTouchEnabled = true;
    FadeBg->SetActive(false);
    imagePointing->SetActive(true);
    HideText(GuessSlimeColor_Text);
    ShowText(StirToDiscover_Text);
    ShowObject(ProgressBarObj);
    GuessColorObj->SetActive(true);
    ColorSelectionObj->SetActive(false);
    MyGuessedColor->GetComponentChecked<Image>().color = GuessedColor;
    MyGuessedColor_Text->GetComponentChecked<Text>().text = GuessedColorText;
}

void GuessSlime::ChangeSlimeMaterial() {
    // Runs on every progress step from kRevealFrom up to the full bar, not just once, so anything
    // added here must bear repeating.
    CurrentSlime->GetComponentChecked<Renderer>().material = CircleSlime;
    SlimeDataManager::instance->GuessSlimeColorChangeClicked(AlreadySelectedColor);
}

void GuessSlime::CompareColors() {
    // Each call counts a judgement and, on a match, pays kRightReward, so it must run once per
    // question. GuessSlimeDrag lowers GuessSlimeDargTouchEnabled right after the call to stop
    // further ones.
    ++judgements_;
    CrossButton->SetActive(false);
    ProgressBarObj->SetActive(false);
    HideText(StirToDiscover_Text);
    if (SquaredDistance(GuessedColorSelected, AlreadySelectedColor) < kSameColor) {
        ShowText(GuessedRight_Text);
        SuccessCharacter->SetActive(true);
        YayButton->SetActive(true);
        CoinBar->SetActive(true);
        const Vector3 from = CoinTarget->transform->localPosition;
        CoinAnim::Instance->AddCoin(kRightReward, Vector2{from.x, from.y});
        SoundController::Play(GameSound::RightGuess);
        SoundController::Play(GameSound::CoinsPaid);
        // The celebration waits in its own coroutine, so the verdict, the coins and the sounds do
        // not wait for the particles.
        StartCoroutine(Celebrate());
    } else {
        ShowText(GuessedWrong_Text);
        FailCharacter->SetActive(true);
        OkButton->SetActive(true);
        SoundController::Play(GameSound::WrongGuess);
    }
    HomeButton->SetActive(true);
}

// The particles draw in front of the interface once the canvas renders through their camera.
Coroutine GuessSlime::Celebrate() {
    co_await WaitForSeconds(kParticlesDelaySeconds);
    ParticlesCamera->SetActive(true);
    Canvas& canvas = MyCanvas->GetComponentChecked<Canvas>();
    canvas.renderMode = RenderMode::ScreenSpaceCamera;
    canvas.worldCamera = Ref<Camera>(ParticlesCamera->GetComponent<Camera>());
}

void GuessSlime::AddWhiteColorToSlime() {
    SlimeDataManager::instance->AddWhiteColor();
}

void GuessSlime::UpdateCoins() {
    // The label is optional, and a balance that was never stored shows as 0.
    if (CoinsText_GuessSime)
        CoinsText_GuessSime->GetComponentChecked<Text>().text =
            std::to_string(PlayerPrefs::GetInt(PrefKeys::Coins, 0));
}

void GuessSlime::PlayTransitionSound() {
    SoundController::Play(GameSound::Transition);
}

void GuessSlime::ShowText(const Ref<GameObject>& text) {
    // Activated first, then the "Show" tween restarts. HideText only plays "Hide" and does not
    // deactivate the object itself.
    text->SetActive(true);
    TweenAnimations::Restart(text.get(), "Show");
}

void GuessSlime::HideText(const Ref<GameObject>& text) {
    TweenAnimations::Restart(text.get(), "Hide");
}

void GuessSlime::ShowObject(const Ref<GameObject>& object) {
    ShowText(object);
}

void GuessSlime::HideObject(const Ref<GameObject>& object) {
    HideText(object);
}

void GuessSlime::CrossButtonClicked() {
    QuitPopup->SetActive(true);
}

void GuessSlime::QuitButtonClicked() {
    SceneManager::LoadScene("ModeSelection");
}

void GuessSlime::Quit_NoButtonClicked() {
    QuitPopup->SetActive(false);
}

void GuessSlime::YayButtonClicked() {
    Leave(false, true);
}

void GuessSlime::OkButtonClicked() {
    // A wrong guess never starts Celebrate, so there are no particles to hide. Home appears after
    // either verdict and therefore asks for hiding.
    Leave(false, false);
}

void GuessSlime::HomeButtonClicked() {
    Leave(true, true);
}

void GuessSlime::Leave(bool toHub, bool hideParticles) {
    SoundController::Play(GameSound::Click);
    if (hideParticles && ParticlesCamera->transform->childCount() > 0)
        ParticlesCamera->transform->GetChild(0)->gameObject->SetActive(false);
    // The flags are raised before the transition starts because its callback reads them to choose
    // the scene.
    loading = true;
    (toHub ? MainMenu_loading : GuessSlime_Loading) = true;
    FadeImage->SetActive(true);
    StartCoroutine(LoadingTransition::Run(bb, [this] {
        // The flags are read when the callback runs, not when Leave was called. The hub is tested
        // first, so it wins if both flags are up.
        if (MainMenu_loading) {
            MainMenu_loading = loading = false;
            SceneManager::LoadScene("ModeSelection");
        } else if (GuessSlime_Loading) {
            GuessSlime_Loading = loading = false;
            SceneManager::LoadScene("GuessSlime");
        }
    }));
}
