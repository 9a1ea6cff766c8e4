#pragma once
// The quest map: the entrance to the quest. On the first visit since the hub it plays the intro
// panel for four seconds, covers the change with the overlay, and after eight more seconds shows
// the level preview (the label and a live slime dressed as the level's target); every later visit
// in the same stay (Try again, Continue) opens straight on the preview. Go starts the challenge.

#include <array>

#include "menus/SoundSettings.h"
#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class BigBannerCalling;

class QuestMainMenu : public Component, public SoundSettings {
  public:
    static constexpr float kIntroDelaySeconds = 3.f;
    static constexpr float kIntroTweenSeconds = 1.f;
    static constexpr float kOverlayBeforePreviewSeconds = 8.f;
    static constexpr float kOverlayAfterPreviewSeconds = 2.f;

    static inline Ref<QuestMainMenu> instance;

    Ref<GameObject> MainMenu;            // the intro panel
    Ref<GameObject> FadeImage;           // the overlay over the change from intro to preview
    Ref<GameObject> Quest_LevelPreview;  // label, slime and Go
    Ref<GameObject> QuitGamePopup;
    Ref<GameObject> QuestLevelNumber_Text;
    Ref<GameObject> CurrentSlime;  // renderer material and slime grid
    Ref<GameObject> CoinsText_QuestLevel;
    Ref<BigBannerCalling> bb;
    // An empty object whose tween serves as the intro's timer.
    Ref<GameObject> IntroTimer;

    void Awake() override;
    void Start() override;

    void GoButtonClicked();
    void CrossButtonClicked();
    void QuitButtonClicked();
    void NoButtonClicked();
    void PlayTingSound();
    void PlayTransitionSound();
    void PlayBgMusic();
    // The label = "Level " and the stored "SaveLevel".
    void UpdateQuestLevelNumber();
    // Label, texture, tint (levels 11 to 20) and decorations of the level to be played next.
    void SetQuestLevelPreview();
    // The intro timer's completion: overlay on, then the preview.
    void ShowQuestMainMenu();

  private:
    void StartIntroTimer();
    Coroutine IntroToPreview();
    void SetLabel(const std::string& text);
};
