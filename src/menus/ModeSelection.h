#pragma once
// The hub every mode starts from and returns to: a six-page category pager, three mode panels that
// slide in over it (quest, my slimes, classic), the coin balance, the current quest level, the
// played quest levels opened for free play, the list of the player's own slimes, and the settings
// popup.
//
// Every way out of the hub goes through the shared loading transition: the button plays its click,
// raises `loading` and its one destination flag and shows the loading screen; 10 s later the first
// raised flag, in the fixed order of LoadDestination, picks the scene. Going back from a mode panel
// reloads the hub itself the same way.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "menus/QuestSavedLevelData.h"
#include "menus/SoundSettings.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class BigBannerCalling;
class Image;
class Texture;

class ModeSelection : public Component, public SoundSettings {
  public:
    static inline Ref<ModeSelection> instance;

    // The category pager; carries the tween "MoveOut_ParentModes".
    Ref<GameObject> ParentModes;
    // 0 the quest panel ("MoveIn_QuestMode"), 1 my slimes ("MoveIn_CreateMode"), 2 classic
    // ("MoveIn_ClassicMode").
    std::array<Ref<GameObject>, 3> SlimeLevels_Modes;
    // 0 the quest levels, 1 the classic levels; each carries the tween "ScrollViewItems".
    std::array<Ref<GameObject>, 2> SlimeLevelsMode_Contents;
    // One per quest level, in level order.
    std::vector<QuestSavedLevelData> QuestSavedLevels;
    // Two texts showing the current quest level.
    std::array<Ref<GameObject>, 2> ModeSelection_QuestLevelNumberTexts;
    Ref<GameObject> CoinsText_ModeSelection;
    // The loading screen and its bar (the bar fills itself).
    Ref<GameObject> FadeImage;
    Ref<Image> ProgressBarLoading;
    Ref<BigBannerCalling> bb;
    // The six category tabs in page order: child 0 the normal look, child 1 the highlighted one.
    std::vector<Ref<GameObject>> MainCategories;
    // The six pager pages, filled in by the Slider.
    std::vector<Ref<GameObject>> MyBanners;

    // The created-slime list: the item template, the container, and the items made from it.
    Ref<GameObject> CreatedSlimePrefab;
    Ref<GameObject> MySlimeModeScroll_Content;
    std::vector<Ref<GameObject>> MyCreatedSlimes;
    // Handed in by myDatBase, one entry per slime, newest first.
    std::vector<std::shared_ptr<Texture>> CreatedSlimeTextures;
    std::vector<std::shared_ptr<Texture>> CreatedDecorationTextures;
    std::vector<std::string> CreatedDecoration_PrefabNameID;

    // Shown while the pager is in front / while a mode panel is in front.
    Ref<GameObject> BackButton;
    Ref<GameObject> LevelsBackButton;

    bool loading = false;
    bool QuestModeloading = false;
    bool CreateModeloading = false;
    bool ClassicModeloading = false;
    bool CreatedSlimeClassicModeloading = false;
    bool SlimePainterModeloading = false;
    bool GuessSlimeModeloading = false;
    bool SlimeMyImageModeloading = false;
    bool SlimeLabModeloading = false;
    bool ModeSelection_Loading = false;
    bool MainMenu_Loading = false;

    void Awake() override;
    void Start() override;

    // Open the quest, my-slimes or classic panel over the pager (each starts an ad break).
    void TriviaChallengeClicked();
    void CreateSlimeClicked();
    void ClassicSlimelicked();

    // The ways out of the hub.
    void QuestModeClicked();
    void QuestLevelsButtonClicked(int CurrentLevel);
    void ClassicLevelsButtonClicked(int CurrentLevel);
    void CreatedSlimeButtonClicked();
    void SlimeMakingButtonClicked();
    void GuessSlimeButtonClicked();
    void SlimeImageButtonClicked();
    void SlimeLabButtonClicked();
    void SlimePainterButtonClicked();
    void CrossButtonClicked_Levels();
    void HomeButtonClicked();

    // The one-time entrance of the level lists on the very first run.
    void QuestLevels_MoveScrollViewItems();
    void ClassicLevels_MoveScrollViewItems();

    void RateUsButtonClicked();
    void PlayTransitionSound();
    void PlayTingSound();
    void MySlime_PrefabCreateSound();

    void UpdateCoins();
    void UpdateQuestLevelNumber();
    // Builds one list item per handed-in slime, newest first; only the newest one animates.
    void GenerateCreatedSlimeItems(int ContentLength, GameObject* slimeTemplate);

  private:
    // Plays the pager's move-out and panel `index`'s move-in, swaps the back buttons, stores the
    // hub's ad key and starts an ad break.
    void OpenPanel(int index, const char* moveIn);
    // The shared start of every way out: click sound, flags, loading screen, transition.
    void Leave(int sound, bool& destination);
    // The end of the transition: the first raised flag's scene, or nothing.
    void LoadDestination();
    void ClearDestinationFlags();
    void UnlockPlayedQuestLevels();
    static void StoreAdKey(const char* key);
    static void ShowAdBreak();
};
