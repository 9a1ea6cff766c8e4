// The card collection: which slimes have a card and which are collected, through the plays that
// collect them, and the Cards page that shows them, flips them in and plays them.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Text.h"
#include "quest/QuestChallengesData.h"
#include "quest/QuestLevelCatalogue.h"
#include "shop/CardCollection.h"
#include "state/GameCatalogue.h"
#include "state/GameManager.h"
#include "state/PrefKeys.h"
#include "state/SlimeDataManager.h"
#include "support/MakingFixture.h"

namespace {

using CardCollection::Card;

// Asks for the cards afresh on each call, so a test can compare the album before and after a
// change. The ids keep the album's order, which the exact list comparisons depend on.
std::vector<std::string> Ids(bool collectedOnly = false) {
    std::vector<std::string> ids;
    for (const Card& card : CardCollection::Cards())
        if (!collectedOnly || card.collected) ids.push_back(card.id);
    return ids;
}

std::vector<std::string> QuestIds() {
    std::vector<std::string> ids;
    // Searching backwards from position 0 can only match at the start, so this is a prefix test:
    // Quest3 passes, Classic7 does not.
    for (const std::string& id : Ids())
        if (id.rfind("Quest", 0) == 0) ids.push_back(id);
    return ids;
}

// Both ends are included. When to is below from the list is empty, so QuestRange(1, 0) stands for
// an album without quest cards.
std::vector<std::string> QuestRange(int from, int to) {
    std::vector<std::string> ids;
    for (int level = from; level <= to; ++level) ids.push_back(CardCollection::QuestId(level));
    return ids;
}

class CardCollectionTest : public GameFixture {
  protected:
    // The level and the play flag are set before the scene is entered, so they are in place when
    // it starts.
    void PlayClassic(int level) {
        GameManager::CurrentClassiclevel = level;
        SlimeDataManager::SimpleClassicPlay = true;
        Enter("ClassicMode");
        TestDriver::RunFrames(5);
    }
    // Needs a scene that holds VectorGrid. A material without a texture gives an empty name rather
    // than a failure.
    static std::string SlimeTexture() {
        auto texture = GameObject::Find("VectorGrid")->GetComponent<Renderer>()->material->mainTexture;
        return texture ? texture->name : "";
    }
};

}  // namespace

TEST_F(CardCollectionTest, AClassicSlimeIsCollectedOnceHoweverOftenItIsPlayed) {
    // The 30 classic cards are in the album from the start, collected or not. Quest and made cards
    // raise the total only when they join.
    EXPECT_EQ(CardCollection::Counter(CardCollection::Cards()), "0 of 30");
    for (int round = 0; round < 3; ++round) PlayClassic(7);
    EXPECT_EQ(Ids(true), std::vector<std::string>{"Classic7"});
    PlayClassic(12);
    Restart();  // kept in the store
    EXPECT_EQ(Ids(true), (std::vector<std::string>{"Classic7", "Classic12"}));
    EXPECT_EQ(CardCollection::Counter(CardCollection::Cards()), "2 of 30");
}

// One state of quest progress and the cards it must give. The stored level is the one reached, not
// yet passed, so 5 gives 4 cards. After level 20 the number cannot show a pass, hence the separate
// flag.
struct QuestCase {
    const char* name;
    int saveLevel;      // the stored progress
    bool lastLevelWon;  // level 20 was passed: the progress stays at 20
    int cards;          // quest cards 1..cards are in the album
};

class QuestCardsTest : public CardCollectionTest, public ::testing::WithParamInterface<QuestCase> {};

TEST_P(QuestCardsTest, AQuestSlimeJoinsOnlyOnceItsLevelIsPassed) {
    const QuestCase& c = GetParam();
    PlayerPrefs::SetInt(PrefKeys::SaveLevel, c.saveLevel);
    if (c.lastLevelWon) {
        // The call reports no advance because the progress stays at 20, yet it must still record
        // the win: that alone lifts the album from 19 quest cards to 20.
        QuestChallengesData::CurrentQuestlevelNumber = 20;
        EXPECT_FALSE(QuestChallengesData::AdvanceSaveLevel());
    }
    EXPECT_EQ(QuestIds(), QuestRange(1, c.cards));
    EXPECT_EQ(static_cast<int>(Ids(true).size()), c.cards);  // every quest card in the album is collected
}

INSTANTIATE_TEST_SUITE_P(Progress, QuestCardsTest,
                         ::testing::Values(QuestCase{"NewGame", 1, false, 0},
                                           QuestCase{"FourPassed", 5, false, 4},
                                           QuestCase{"LastLevelReached", 20, false, 19},
                                           QuestCase{"LastLevelWon", 20, true, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardCollectionTest, PassingALevelAddsItsSlimeInTheSameStoreWriteAsTheProgress) {
    PlayerPrefs::SetInt(PrefKeys::SaveLevel, 3);
    QuestChallengesData::CurrentQuestlevelNumber = 3;
    EXPECT_EQ(QuestIds(), QuestRange(1, 2));
    ASSERT_TRUE(QuestChallengesData::AdvanceSaveLevel());
    // Restarting straight after the advance leaves only what the store kept, so progress 4 and the
    // card for level 3 must both have been written by then.
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::SaveLevel), 4);
    EXPECT_EQ(QuestIds(), QuestRange(1, 3));
}

using MadeCardTest = MakingFixture;

TEST_F(MadeCardTest, AMadeSlimeJoinsCollectedOnceItIsMade) {
    ChooseKind("Classic");
    PourIngredients();
    Tap("Colour7");
    // The counter is read between colouring and decorating, so a card that joined as soon as the
    // colour was mixed in would be caught here.
    ASSERT_GT(Pour([] { return !SDM::MySlimeModeColoring; }), 0);
    EXPECT_EQ(CardCollection::Counter(CardCollection::Cards()), "0 of 30");  // not made yet
    Tap("DecorationBee");
    ASSERT_GT(Pour([] { return !SDM::DecoreButtonClicked; }), 0);
    TestDriver::RunFrames(2);
    const std::vector<Card> cards = CardCollection::Cards();
    // The 30 classic cards plus the made one. It is last in the album and collected at once, which
    // gives 1 of 31.
    ASSERT_EQ(cards.size(), 31u);
    EXPECT_EQ(cards.back().id, "Made0");
    EXPECT_EQ(cards.back().texture, "Color7");
    EXPECT_EQ(cards.back().decoration, "Bee");
    EXPECT_EQ(CardCollection::Counter(cards), "1 of 31");
}

namespace {

// The store and texture steps are functions so that they run inside the test, once the fixture is
// set up, and not when the list of cases is built.
struct PlayCase {
    const char* name;
    std::function<void()> store;  // what the player has met
    const char* card;
    std::function<std::string()> texture;  // the slime classic play then shows
};

class CardsPageTest : public CardCollectionTest, public ::testing::WithParamInterface<PlayCase> {
  protected:
    void OpenCards() {
        PlayerPrefs::SetInt(PrefKeys::Launched, 1);
        Enter("ModeSelection");
        TestDriver::RunFrames(3);
        ASSERT_TRUE(TestDriver::TapObject("TabCards"));
    }
};

}  // namespace

TEST_P(CardsPageTest, TappingACardPlaysItsSlimeInClassicMode) {
    GetParam().store();
    OpenCards();
    // The cards turn over one after another. The page test below finds the twelfth flat 100 frames
    // after the tab is tapped, so 150 leaves some margin before a card is tapped.
    TestDriver::RunFrames(150);
    if (!GameObject::Find(GetParam().card)) {  // the quest and made cards follow the classic ones
        ASSERT_TRUE(TestDriver::TapObject("CardsPrevious"));
        TestDriver::RunFrames(60);
    }
    ASSERT_TRUE(TestDriver::TapObject(GetParam().card));
    // Steps one frame at a time so that the texture is read soon after the scene changes. After
    // 900 frames without a change the next check fails.
    for (int i = 0; i < 900 && ActiveScene() != "ClassicMode"; ++i) TestDriver::RunFrames(1);
    ASSERT_EQ(ActiveScene(), "ClassicMode");
    TestDriver::RunFrames(2);
    EXPECT_EQ(SlimeTexture(), GetParam().texture());
}

// The face-down case stores nothing: a card not yet collected can still be played. For the quest
// case, progress 2 means level 1 is passed, and its entry is at index 0.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CardsPageTest,
    ::testing::Values(PlayCase{"Classic", [] { PlayerPrefs::SetInt(PrefKeys::CardMet("Classic7"), 1); },
                               "CardClassic7", [] { return GameCatalogue::ClassicTexture(7); }},
                      PlayCase{"FaceDownClassic", [] {}, "CardClassic2",
                               [] { return GameCatalogue::ClassicTexture(2); }},
                      PlayCase{"Quest", [] { PlayerPrefs::SetInt(PrefKeys::SaveLevel, 2); }, "CardQuest1",
                               [] { return std::string(QuestLevelCatalogue::Entries()[0].texture); }},
                      PlayCase{"Made",
                               [] {
                                   // MakeLevel 0 goes with one made slime, whose keys and card
                                   // both carry index 0.
                                   PlayerPrefs::SetInt(PrefKeys::MakeLevel, 0);
                                   PlayerPrefs::SetString(PrefKeys::TextureID(0), "Color12");
                                   PlayerPrefs::SetString(PrefKeys::DecorationID(0), "Bee");
                                   PlayerPrefs::SetString(PrefKeys::DecorationPrefabName(0), "Bee");
                               },
                               "CardMade0", [] { return std::string("Color12"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardCollectionTest, ThePageCountsFlipsTheCardsInWhenShownAndTurnsItsSheets) {
    // Classic3 and the quest cards 1 to 3, from progress 4, make four collected cards. The total
    // is 30 classic plus 3 quest cards, so the counter reads 4 of 33.
    PlayerPrefs::SetInt(PrefKeys::CardMet("Classic3"), 1);
    PlayerPrefs::SetInt(PrefKeys::SaveLevel, 4);
    PlayerPrefs::SetInt(PrefKeys::Launched, 1);
    Enter("ModeSelection");
    TestDriver::RunFrames(30);
    // Filled off screen, the page waits to be seen before its cards turn over.
    EXPECT_EQ(GameObject::Find("CardClassic1"), nullptr);
    EXPECT_EQ(GameObject::Find("CardsCounter")->GetComponent<Text>()->text, "4 of 33");
    ASSERT_TRUE(TestDriver::TapObject("TabCards"));
    TestDriver::RunFrames(40);
    GameObject* first = GameObject::Find("CardClassic1");
    ASSERT_NE(first, nullptr);
    // The horizontal scale shows how far a card has turned. The first is past half while the
    // twelfth has not begun, so the cards start in turn.
    EXPECT_GT(first->transform->localScale.x, 0.5f);
    EXPECT_EQ(GameObject::Find("CardClassic12"), nullptr);  // still face down on the pile
    TestDriver::RunFrames(60);
    ASSERT_NE(GameObject::Find("CardClassic12"), nullptr);
    EXPECT_FLOAT_EQ(GameObject::Find("CardClassic12")->transform->localScale.x, 1.f);
    // The Slime child tells the two faces apart: Classic3 was met and has one, Classic2 was not
    // and has none.
    EXPECT_NE(GameObject::Find("CardClassic3")->transform->Find("Slime"), nullptr);  // collected: face up
    EXPECT_EQ(GameObject::Find("CardClassic2")->transform->Find("Slime"), nullptr);

    ASSERT_TRUE(TestDriver::TapObject("CardsPrevious"));  // wraps round to the last sheet
    TestDriver::RunFrames(60);
    EXPECT_EQ(GameObject::Find("CardsSheetNumber")->GetComponent<Text>()->text, "3 / 3");
    EXPECT_NE(GameObject::Find("CardQuest3"), nullptr);
    EXPECT_EQ(GameObject::Find("CardClassic1"), nullptr);
}
