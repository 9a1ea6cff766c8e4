/*
 * Runs the hub: it restores the player's progress on opening, slides the mode panels in, and takes
 * the player to another scene. The ways out go through Leave, which raises one destination flag,
 * shows the loading screen and starts the timed transition; LoadDestination then finds the raised
 * flag and loads its scene. Choices the next scene needs are left in the static fields of
 * GameManager and SlimeDataManager, because this component goes away with its scene. Levels, coins
 * and the ad keys are kept in PlayerPrefs.
 */
#include "menus/ModeSelection.h"

#include <algorithm>
#include <string>

#include "ads/BigBannerCalling.h"
#include "ads/adsManager.h"
#include "making/CreateSlimeType.h"
#include "menus/GameLinks.h"
#include "menus/LoadingTransition.h"
#include "menus/SoundController.h"
#include "platform/core/Errors.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Browser.h"
#include "platform/device/DeviceInfo.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/tween/Animator.h"
#include "platform/tween/TweenAnimations.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "quest/QuestChallengesData.h"
#include "state/GameManager.h"
#include "state/PrefKeys.h"
#include "state/SlimeDataManager.h"

namespace {
constexpr int kLastQuestLevel = 20;
// An item's pictures are one slime image at index 0, followed by this many images that share one
// decoration texture.
constexpr int kDecorationImages = 4;

// "SaveLevel" held to 0 (absent) .. the last level, so a damaged save opens and names only levels
// that exist and never overflows the arithmetic done on it.
int StoredSaveLevel() {
    return std::clamp(PlayerPrefs::GetInt(PrefKeys::SaveLevel), 0, kLastQuestLevel);
}

Text& TextOf(const Ref<GameObject>& holder) {
    Text* t = holder->GetComponent<Text>();
    // Throws with the object's name, so a badly wired scene tells which holder lacks its text.
    if (!t) throw NullReferenceError("'" + holder->name + "' has no text");
    return *t;
}
}  // namespace

void ModeSelection::Awake() {
    // Set in Awake so that other components can reach the hub from their Start; the pager's tab
    // highlighting does nothing until then.
    instance = this;
}

void ModeSelection::Start() {
    // This branch and the one below exclude each other so that a return to the hub shows one ad
    // break, not two: OpenPanel already shows its own.
    if (SlimeDataManager::SlimeCreatedModePlayed) {
        // Back from playing a slime just made: straight to the player's slimes, with that panel's break.
        CreateSlimeClicked();
        SlimeDataManager::SlimeCreatedModePlayed = false;
    } else if (PlayerPrefs::HasKey(PrefKeys::ModeSelectionAd)) {
        ShowAdBreak();
    }
    UpdateQuestLevelNumber();
    UpdateCoins();
    UnlockPlayedQuestLevels();

    // Clears what the last visit chose. This has to come after the SlimeCreatedModePlayed test
    // above, which still needs the old value.
    SlimeDataManager::SlimeCreated_ClassicPlay = false;
    SlimeDataManager::SimpleClassicPlay = false;
    SlimeDataManager::QuestLevelsClassicPlay = false;
    SlimeDataManager::SlimeMakingLetsPlay = false;
    SlimeDataManager::SlimeCreatedModePlayed = false;
    ClearDestinationFlags();
    loading = false;
    SlimeDataManager::ClassicGamePlay = false;

    ApplyStoredMusic();
    SlimeDataManager::QuestMainMenuLoading = false;
}

void ModeSelection::UpdateQuestLevelNumber() {
    const int level = StoredSaveLevel();
    // A saved level 7 is shown as "Level 7" once Launched is set, and as "Level 1" before that.
    // The last level is shown regardless of Launched, and a saved 0 reads as "Level 1".
    const bool showStored = level == kLastQuestLevel || PlayerPrefs::GetInt(PrefKeys::Launched) != 0;
    const std::string label = "Level " + std::to_string(showStored ? std::max(level, 1) : 1);
    for (auto& holder : ModeSelection_QuestLevelNumberTexts) TextOf(holder).text = label;
}

void ModeSelection::UpdateCoins() {
    TextOf(CoinsText_ModeSelection).text = std::to_string(PlayerPrefs::GetInt(PrefKeys::Coins));
}

void ModeSelection::UnlockPlayedQuestLevels() {
    const int level = StoredSaveLevel();
    // The saved level itself stays out of the count, except for the last one, which has no
    // successor. So a saved 7 gives 6 and opens entries 0 to 5, while a saved 20 gives 20.
    QuestChallengesData::CurrentQuestlevelNumber = level == kLastQuestLevel ? level : level - 1;
    if (level < 1) return;
    // A stored level past the catalogue (a damaged save) opens what the hub has, no more.
    const int open =
        std::min(QuestChallengesData::CurrentQuestlevelNumber, static_cast<int>(QuestSavedLevels.size()));
    for (int i = 0; i < open; ++i) {
        QuestSavedLevelData& entry = QuestSavedLevels[static_cast<size_t>(i)];
        // The button and the cover are each optional, so an entry that lacks one still gets the
        // other updated.
        if (Button* b = entry.Level ? entry.Level->GetComponent<Button>() : nullptr) b->SetEnabled(true);
        if (entry.SlimeCover) entry.SlimeCover->SetActive(false);
    }
}

// Has to cover each flag in LoadDestination's table: one left raised could send the player to the
// wrong scene on the next exit.
void ModeSelection::ClearDestinationFlags() {
    QuestModeloading = CreateModeloading = ClassicModeloading = CreatedSlimeClassicModeloading = false;
    SlimePainterModeloading = GuessSlimeModeloading = SlimeMyImageModeloading = SlimeLabModeloading = false;
    ModeSelection_Loading = MainMenu_Loading = false;
}

// --- Mode panels ---

void ModeSelection::TriviaChallengeClicked() {
    // The index is the panel's place in SlimeLevels_Modes: 0 quest, 1 create, 2 classic. It must
    // agree with the animation name passed beside it.
    OpenPanel(0, "MoveIn_QuestMode");
}
void ModeSelection::CreateSlimeClicked() {
    OpenPanel(1, "MoveIn_CreateMode");
}
void ModeSelection::ClassicSlimelicked() {
    OpenPanel(2, "MoveIn_ClassicMode");
}

void ModeSelection::OpenPanel(int index, const char* moveIn) {
    TweenAnimations::Play(ParentModes.get(), "MoveOut_ParentModes");
    TweenAnimations::Play(At(SlimeLevels_Modes, index).get(), moveIn);
    // With a panel open, the hub's own back button gives way to the one for the levels.
    BackButton->SetActive(false);
    LevelsBackButton->SetActive(true);
    // From now on the key exists, so later openings of the hub start with an ad break as well.
    StoreAdKey(PrefKeys::ModeSelectionAd);
    ShowAdBreak();
}

void ModeSelection::QuestLevels_MoveScrollViewItems() {
    // The flag is static, so the scroll animation plays once and is not repeated when the hub
    // scene is loaded again, unless other code raises the flag.
    if (!GameManager::QuestLevel_ScrollContentOnce) return;
    TweenAnimations::Play(SlimeLevelsMode_Contents[0].get(), "ScrollViewItems");
    GameManager::QuestLevel_ScrollContentOnce = false;
}

void ModeSelection::ClassicLevels_MoveScrollViewItems() {
    if (!GameManager::ClassicLevel_ScrollContentOnce) return;
    // This list has its own numbering: the classic content is 1 here, although the classic panel
    // is 2 in OpenPanel.
    TweenAnimations::Play(SlimeLevelsMode_Contents[1].get(), "ScrollViewItems");
    GameManager::ClassicLevel_ScrollContentOnce = false;
}

// --- Ways out ---

void ModeSelection::QuestModeClicked() {
    Leave(GameSound::Click, QuestModeloading);
}

void ModeSelection::SlimeMakingButtonClicked() {
    StoreAdKey(PrefKeys::ModeSelectionAd);
    Leave(GameSound::ModeStart, CreateModeloading);
}

void ModeSelection::ClassicLevelsButtonClicked(int CurrentLevel) {
    // Stored before Leave, since the classic scene can learn the chosen level only from static
    // state.
    GameManager::CurrentClassiclevel = CurrentLevel;
    SlimeDataManager::SimpleClassicPlay = true;
    Leave(GameSound::Click, ClassicModeloading);
}

void ModeSelection::QuestLevelsButtonClicked(int CurrentLevel) {
    GameManager::CurrentSavedQuestlevel = CurrentLevel;
    // Quest levels replayed from the hub run in the same scene as classic ones; this flag, in
    // place of SimpleClassicPlay, tells the two apart.
    SlimeDataManager::QuestLevelsClassicPlay = true;
    Leave(GameSound::Click, ClassicModeloading);
}

void ModeSelection::CreatedSlimeButtonClicked() {
    Leave(GameSound::Click, CreatedSlimeClassicModeloading);
}

void ModeSelection::SlimePainterButtonClicked() {
    StoreAdKey(PrefKeys::ModeSelectionAd);
    Leave(GameSound::ModeStart, SlimePainterModeloading);
}

void ModeSelection::GuessSlimeButtonClicked() {
    StoreAdKey(PrefKeys::ModeSelectionAd);
    Leave(GameSound::ModeStart, GuessSlimeModeloading);
}

void ModeSelection::SlimeImageButtonClicked() {
    StoreAdKey(PrefKeys::ModeSelectionAd);
    Leave(GameSound::ModeStart, SlimeMyImageModeloading);
}

void ModeSelection::SlimeLabButtonClicked() {
    StoreAdKey(PrefKeys::ModeSelectionAd);
    Leave(GameSound::ModeStart, SlimeLabModeloading);
}

void ModeSelection::CrossButtonClicked_Levels() {
    // The destination is the hub itself: reloading the scene closes the open panel and runs Start
    // afresh.
    Leave(GameSound::Click, ModeSelection_Loading);
}

void ModeSelection::HomeButtonClicked() {
    // Makes the main menu open with an ad break, as its Start looks for this key.
    StoreAdKey(PrefKeys::MainMenuAd);
    Leave(GameSound::Click, MainMenu_Loading);
}

// `destination` must be one of the flags listed in LoadDestination. It is taken by reference, so
// raising it here changes the member that is read when the transition ends about ten seconds
// later.
void ModeSelection::Leave(int sound, bool& destination) {
    SoundController::Play(sound);
    loading = true;
    destination = true;
    FadeImage->SetActive(true);
    StartCoroutine(LoadingTransition::Run(bb, [this] { LoadDestination(); }));
}

void ModeSelection::LoadDestination() {
    struct Way {
        // A reference rather than a copy, so clearing `way.flag` below clears the hub's own
        // member.
        bool& flag;
        const char* scene;
    };
    const Way ways[] = {
        {QuestModeloading, "QuestMainMenu"},         {CreateModeloading, "MySlimeMode"},
        {ClassicModeloading, "ClassicMode"},         {CreatedSlimeClassicModeloading, "ClassicMode"},
        {SlimePainterModeloading, "SlimePainter"},   {GuessSlimeModeloading, "GuessSlime"},
        {SlimeMyImageModeloading, "SlimeImageMode"}, {SlimeLabModeloading, "SlimeSimulator"},
        {ModeSelection_Loading, "ModeSelection"},    {MainMenu_Loading, "MainMenu"},
    };
    // The first raised flag in table order wins and the rest are not looked at. With none raised,
    // no scene is loaded and the loading screen stays up.
    for (const Way& way : ways) {
        if (!way.flag) continue;
        loading = false;
        // Lowered before the load, so the flags are already in order when the scene changes.
        way.flag = false;
        SceneManager::LoadScene(way.scene);
        return;
    }
}

// --- Small actions bound in the scene ---

void ModeSelection::RateUsButtonClicked() {
    Browser::OpenURL(GameLinks::kStoreDetailsPage + DeviceInfo::ApplicationIdentifier());
}

void ModeSelection::PlayTransitionSound() {
    SoundController::Play(GameSound::Transition);
}
void ModeSelection::PlayTingSound() {
    SoundController::Play(GameSound::Ting);
}
void ModeSelection::MySlime_PrefabCreateSound() {
    SoundController::Play(GameSound::Ting);
}

void ModeSelection::StoreAdKey(const char* key) {
    // The 1 is just a marker: the menus test whether the key exists, not what it holds.
    PlayerPrefs::SetInt(key, 1);
}

void ModeSelection::ShowAdBreak() {
    // A scene run without an ads manager simply goes on without a break.
    if (adsManager::instance) adsManager::instance->showAds();
}

// --- The player's slimes ---

void ModeSelection::GenerateCreatedSlimeItems(int ContentLength, GameObject* slimeTemplate) {
    // Besides skipping needless work, this guards the `front()` call below, which needs at least
    // one item in the list.
    if (ContentLength <= 0) return;
    if (!slimeTemplate) throw NullReferenceError("no created-slime item template");
    for (int i = 0; i < ContentLength; ++i) {
        GameObject* item = Instantiate(slimeTemplate, MySlimeModeScroll_Content->transform);
        item->name = "CreatedSlime" + std::to_string(i);
        // The template may be kept inactive in the scene, and a clone takes over that state.
        item->SetActive(true);
        // Relies on the template's layout: the item's first child is the face, and the face's
        // first child holds the pictures.
        Transform* face = item->transform->GetChild(0);
        std::vector<RawImage*> pictures =
            face->GetChild(0)->gameObject->GetComponentsInChildren<RawImage>(true);
        // Index `i` selects the slime, its decoration texture and its decoration name from three
        // parallel lists, so each needs at least ContentLength entries in the same order.
        At(pictures, 0)->texture = At(CreatedSlimeTextures, i);
        for (int d = 1; d <= kDecorationImages; ++d)
            At(pictures, d)->texture = At(CreatedDecorationTextures, i);
        if (auto* pick = face->gameObject->GetComponent<CreateSlimeType>())
            pick->CurrentDecorationPrefabName = At(CreatedDecoration_PrefabNameID, i);
        // Appended in index order, so the slime at index 0 ends up at the front; that is the one
        // treated as newest below.
        MyCreatedSlimes.push_back(item);
    }
    // Only the newest slime bounces, so the eye goes to it.
    if (auto* animator =
            MyCreatedSlimes.front()->transform->GetChild(0)->gameObject->GetComponent<Animator>())
        animator->SetEnabled(true);
    // Played once for the whole batch rather than once per item.
    MySlime_PrefabCreateSound();
}
