#pragma once
// The level-end panel of the quest challenge. When it first shows it puts the level's target slime
// beside the one the player made, marks the colour and the decoration right or wrong (exact,
// case-sensitive identifiers), and shows the won view (both right) or the lost view. A won level
// turns the celebration camera on 2.5 s later and pays 100 coins. Try again replays the level;
// Continue stores the next level (or keeps 20) and goes back to the map (or, after 20, the hub).

#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class Canvas;

class LevelEndPanel : public Component {
  public:
    static constexpr float kRewardDelaySeconds = 2.5f;
    static constexpr int kReward = 100;

    // 0: the target slime picture, 1..4: the target decoration pictures.
    std::array<Ref<GameObject>, 5> ChellengSlimeItems;
    // 0: the chosen colour's picture, 1..4: the chosen decoration's icon.
    std::array<Ref<GameObject>, 5> YourSlimeItems;
    // 0: colour verdict, 1: decoration verdict; child 0 the right mark, child 1 the wrong mark.
    std::vector<Ref<GameObject>> SlimeCheckObjects;
    Ref<GameObject> WinUi, LoseUi;
    Ref<GameObject> PerfectText, NotRightText;
    Ref<GameObject> CoinTarget;  // its local position is where the reward's coins start
    Ref<Canvas> MyCanvas;
    Ref<GameObject> ParticlesCamera;
    Ref<GameObject> CoinsText_Quest;

    void Start() override;

    void TryAgainButtonClicked();
    void ContinueButtonClicked();
    void PlayAd();
    void WinSound();
    void CorrectSound();
    void ErrorSound();
    void UpdateCoins();

    // The judgement of the last opening: true when both picks were right.
    bool won() const { return won_; }

  private:
    void SetSlimeWorking();
    void SetYourSlime();
    void Judge(const std::string& colourId, const std::string& decorationId);
    static bool ShowVerdict(GameObject& verdict, bool right);
    Coroutine Reward();

    bool won_ = false;
};
