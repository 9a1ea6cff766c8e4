#pragma once
// Guess the slime colour: a one-question game. Two named colours are offered and one of them is
// secretly the slime's. The player taps a guess, then stirs; the bar fills while they stir, the
// slime blends into the secret colour, and a full bar judges the guess: right pays 100 coins with
// a celebration, wrong shows the sad character. Yay / Ok load a new question (the scene again).

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "menus/SoundSettings.h"
#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class BigBannerCalling;
class Material;

class GuessSlime : public Component, public SoundSettings {
  public:
    struct SlimeColorType {
        std::string ColorName;
        Color SlimeColor;
    };
    static constexpr int kColorCount = 12;
    static constexpr int kRightReward = 100;
    static constexpr float kParticlesDelaySeconds = 1.7f;

    static inline Ref<GuessSlime> instance;

    std::vector<SlimeColorType> SlimeColorsData;
    std::array<int, 2> Colors{0, 1};  // left, right
    std::array<Color, 2> RandomlyGenerated_SlimeColors;
    Color AlreadySelectedColor;
    Color GuessedColorSelected;
    std::string GuessedColorSelected_Text;

    Ref<GameObject> ColorSelectionObj, LeftColorObj, RightColorObj, LeftColorText, RightColorText, FadeBg;
    Ref<GameObject> GuessColorObj, MyGuessedColor, MyGuessedColor_Text, imagePointing, ProgressBarObj,
        ProgressBar;
    Ref<GameObject> GuessSlimeColor_Text, StirToDiscover_Text, GuessedWrong_Text, GuessedRight_Text;
    Ref<GameObject> SuccessCharacter, FailCharacter, YayButton, OkButton, HomeButton, CrossButton, QuitPopup;
    Ref<GameObject> CoinBar, CoinTarget, CoinsText_GuessSime;
    Ref<GameObject> CurrentSlime;
    std::shared_ptr<Material> CircleSlime;
    Ref<GameObject> MyCanvas;
    Ref<GameObject> ParticlesCamera;
    Ref<GameObject> FadeImage;
    Ref<BigBannerCalling> bb;
    // The scene puts the secret colour into the slime's blend and reveal pictures.
    std::function<void(Color)> ShowSecretIn;
    bool loading = false;
    bool MainMenu_loading = false;
    bool GuessSlime_Loading = false;

    void Awake() override;
    void Start() override;

    void ColorGuessed(Color GuessedColor, const std::string& GuessedColorText);
    void CompareColors();
    void ChangeSlimeMaterial();
    void AddWhiteColorToSlime();
    void UpdateCoins();
    void PlayTransitionSound();
    static void ShowText(const Ref<GameObject>& text);
    static void HideText(const Ref<GameObject>& text);
    static void ShowObject(const Ref<GameObject>& object);
    static void HideObject(const Ref<GameObject>& object);

    void CrossButtonClicked();
    void QuitButtonClicked();
    void Quit_NoButtonClicked();
    void OkButtonClicked();
    void YayButtonClicked();
    void HomeButtonClicked();

    // The question's draw (slots of Colors, the offer, the secret), run at scene start.
    void DrawQuestion();
    // How many times this question was judged (once at most).
    int Judgements() const { return judgements_; }

  private:
    Coroutine Celebrate();
    void Leave(bool toHub, bool hideParticles);
    void SetColorSlot(const Ref<GameObject>& image, const Ref<GameObject>& text, int index);
    int judgements_ = 0;
};
