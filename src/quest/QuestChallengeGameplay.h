#pragma once
// The quest challenge: the player makes the current level's slime. A hint card shows the target
// (its look, tinted from level 11, and its decoration). The colour row slides in; a colour pick
// sets the finger's paint and starts the rubbing step; rubbing the slime fills the bar (see Drag);
// a full bar slides the decoration row in; a decoration pick scatters 100 pieces over the slime and,
// three seconds later, opens the level-end panel, which judges the picks.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "menus/SoundSettings.h"
#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

class QuestChallengeGameplay : public Component, public SoundSettings {
  public:
    static constexpr float kEndPanelDelaySeconds = 3.f;

    struct QuestLevelHint {
        std::string LevelName;
        std::shared_ptr<Sprite> HintSlimeTexture;
        std::shared_ptr<Sprite> HintSlime_DecorationTexture;
    };
    struct Challenges {
        std::string LevelName;
        std::vector<Prefab> SlimeColor_Prefabs;  // in row order
        std::vector<Prefab> SlimeType_Prefabs;
        std::vector<Prefab> SlimeDecoration_Prefabs;
    };

    static inline Ref<QuestChallengeGameplay> instance;

    Ref<GameObject> AddColor_Text, AddDecoration_Text;
    Ref<GameObject> imagePointing;
    Ref<GameObject> QuestProgressBar;
    Ref<GameObject> HintSlime;
    std::array<Ref<GameObject>, 2> HintSlime_Decoration;
    std::vector<QuestLevelHint> QuestLevelHintData;  // level N at N - 1
    std::vector<Challenges> QuestChallenges;         // level N at N - 1
    std::shared_ptr<Texture> DefaultSlime;
    Ref<GameObject> CurrentSlime;
    Ref<GameObject> Background, SlimeBowl;
    // 0: the colour row panel, 1: the decoration row panel; each has the animations "In" and "Out".
    std::vector<Ref<GameObject>> SlimeScrollTypes;
    Ref<GameObject> SlimeColor_ScrollContent, SlimeDecoration_ScrollContent;
    Ref<GameObject> LevelEndPanel;
    std::array<Ref<GameObject>, 2> Particles;
    Ref<GameObject> QuitGamePopup;
    Ref<GameObject> FadeBg;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // From the shared holder after a pick.
    void QuestSlimeColorClicked();
    void QuestDecorationIconClicked();
    // From the rubbing area when the bar is full.
    void MoveDecoration_SlimeScroll();

    void ShowFadeBackground();
    void PlayTransitionSound();
    void PlayParticles1();
    void PlayParticles2();
    // Starts the end timer: the level-end panel shows three seconds later.
    void SetActiveEndLevelPanel();
    void CrossButtonClicked();
    void NoButtonClicked();
    void QuitButtonClicked();

    void SetCurrentChallenge();
    void MoveIn_SlimeScroll(GameObject* panel);
    void MoveOut_SlimeScroll(GameObject* panel);

  private:
    void ShowHint(int level);
    void FillRow(const std::vector<Prefab>& items, GameObject* content);
    Coroutine EndTimer();
};
