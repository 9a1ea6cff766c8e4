/*
 * Picks the slime's look from static route flags that outlive a scene load, and shows the saved
 * coins. Start passes each flag that is set to its Play method, which puts a texture on the grid
 * of CurrentSlime and may add a decoration. The scene's builder must therefore have filled the
 * object references and both level lists before Start runs. Leaving goes through
 * HomeButtonClicked, which loads the hub at the end of the transition.
 */
#include "classic/SlimeClassicGamePlay.h"

#include "ads/BigBannerCalling.h"
#include "classic/CreatedSlimeClassicPlay.h"
#include "making/MySlimeCreated.h"
#include "menus/LoadingTransition.h"
#include "platform/core/Errors.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "quest/QuestChallengesData.h"
#include "quest/QuestLevelCatalogue.h"
#include "shop/CardCollection.h"
#include "slime/VectorGrid.h"
#include "state/GameCatalogue.h"
#include "state/GameManager.h"
#include "state/PrefKeys.h"
#include "state/SlimeDataManager.h"

const char* SlimeClassicGamePlay::ClassicDecorationOf(int level) {
    return GameCatalogue::ClassicDecorationOf(level);
}

// Levels count from 1 and entries from 0, so level 20 reads entry 19; a level outside the range
// gives null.
const char* SlimeClassicGamePlay::QuestDecorationOf(int level) {
    if (level < 1 || level > QuestChallengesData::kLevelCount) return nullptr;
    return QuestLevelCatalogue::Entries()[static_cast<size_t>(level - 1)].decoration;
}

// Each new scene's object takes over the instance, unlike the holders that keep the first one.
void SlimeClassicGamePlay::Awake() {
    instance = this;
}

// Each route flag that is set is handled and then cleared, in this order, so a reload without a
// new route shows the scene's own slime.
void SlimeClassicGamePlay::Start() {
    // The tests are not exclusive: with two flags set, both routes run and the later one's texture
    // stays.
    if (SlimeDataManager::SlimeMakingLetsPlay) {
        SlimeDataManager::SlimeMakingLetsPlay = false;
        PlayJustMade();
    }
    if (SlimeDataManager::SlimeCreated_ClassicPlay) {
        SlimeDataManager::SlimeCreated_ClassicPlay = false;
        PlaySavedCreated();
    }
    if (SlimeDataManager::SimpleClassicPlay) {
        SlimeDataManager::SimpleClassicPlay = false;
        PlayClassicLevel(GameManager::CurrentClassiclevel);
    }
    if (SlimeDataManager::QuestLevelsClassicPlay) {
        SlimeDataManager::QuestLevelsClassicPlay = false;
        PlayQuestSlime(GameManager::CurrentSavedQuestlevel);
    }
    loading = false;
    UpdateCoins();
}

VectorGrid& SlimeClassicGamePlay::Grid() const {
    return CurrentSlime->GetComponentChecked<VectorGrid>();
}

void SlimeClassicGamePlay::SetSlimeTexture(const std::shared_ptr<Texture>& texture) {
    Grid().SetTexture(texture);
}

void SlimeClassicGamePlay::PlayJustMade() {
    // Dereferenced without a test, so the holder must exist by now; the scene's builder creates
    // one before this component.
    MySlimeCreated& made = *MySlimeCreated::instance;
    SetSlimeTexture(made.CurrentCreatedSlime_Texture);
    Grid().SetSlimeDecorationEffect(1, made.CurrentDecorationCreated_PrfabName,
                                    made.CurrentDecorationCreated_Texture != nullptr);
}

void SlimeClassicGamePlay::PlaySavedCreated() {
    CreatedSlimeClassicPlay& picked = *CreatedSlimeClassicPlay::instance;
    SetSlimeTexture(picked.CurrentSlimeTexture);
    Grid().SetSlimeDecorationEffect(1, picked.CurrentDecoration_PrefabName,
                                    picked.CurrentDecorationTexture != nullptr);
}

// A level out of range returns before anything is touched, leaving the slime the scene was built
// with.
void SlimeClassicGamePlay::PlayClassicLevel(int level) {
    if (level < 1 || level > GameCatalogue::kClassicLevelCount) return;
    CardCollection::MeetClassic(level);  // its card is collected the first time it is played
    SetSlimeTexture(At(ClassicLevelData, level - 1));
    if (const char* decoration = ClassicDecorationOf(level))
        Grid().SetCurrentSlimeDecorationEffect(QuestChallengesData::CurrentQuestlevelNumber, decoration,
                                               GameCatalogue::kDecorationsOnClassicLevels, false);
}

void SlimeClassicGamePlay::PlayQuestSlime(int level) {
    if (level < 1 || level > QuestChallengesData::kLevelCount) return;
    const QuestPlayedLevel& record = At(QuestPlayedLevelData, level - 1);
    SetSlimeTexture(record.SlimeTexture);
    // Levels 1 to 10 keep the material's present colour; from 11 on the record's colour is set as
    // well as its texture.
    if (level >= 11) Grid().SlimeMaterial()->color = record.Slime_Color;
    Grid().SetSlimeDecorationEffect(QuestChallengesData::CurrentQuestlevelNumber, QuestDecorationOf(level),
                                    false);
}

// Reads the stored total anew on each call, so call it after the saved coins change; a player with
// none saved sees 0.
void SlimeClassicGamePlay::UpdateCoins() {
    CoinsText_Classic->GetComponentChecked<Text>().text =
        std::to_string(PlayerPrefs::GetInt(PrefKeys::Coins, 0));
}

void SlimeClassicGamePlay::HomeButtonClicked() {
    FadeImage->SetActive(true);
    // Hidden at once, so a second tap cannot start another transition.
    HomeButton->SetActive(false);
    ProgressBarClassic->SetActive(false);
    loading = true;
    StartCoroutine(LoadingTransition::Run(bb, [this] {
        // Cleared just before the load, so `loading` stays true for the whole transition.
        loading = false;
        SceneManager::LoadScene("ModeSelection");
    }));
}
