#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "quest/QuestChallengesData.h"
#include "quest/QuestItemRows.h"
#include "state/SlimeDataManager.h"
#include "support/QuestFixture.h"

namespace {

class QuestChallengeTest : public QuestFixture {
  protected:
    // How many decoration pieces ride on the slime, and which pictures they show.
    static int Pieces(std::set<std::string>* names = nullptr) {
        GameObject* holder = GameObject::Find("Effect");
        if (!holder) return 0;
        int n = 0;
        for (Transform* child : holder->transform->children()) {
            auto* r = child->gameObject->GetComponentInChildren<SpriteRenderer>(true);
            if (!r) continue;
            ++n;
            if (names && r->sprite) names->insert(r->sprite->name);
        }
        return n;
    }
    static std::string SpriteOf(const Ref<GameObject>& o) {
        auto& s = o->GetComponentChecked<Image>().sprite;
        return s ? s->name : "";
    }
};

TEST_F(QuestChallengeTest, RubbingBeforeAColourIsPickedMovesNothing) {
    EnterChallenge(4);
    EXPECT_TRUE(Shown("AddColor_Text"));
    EXPECT_FALSE(Shown("QuestProgressBar"));
    Rub(3.f);
    EXPECT_EQ(Bar(), 0.f);
    EXPECT_FALSE(Shown("DecorationRow") && Shown("AddDecoration_Text"));
}

// The bar needs a pick, a press that began on the bowl, a first movement of that press, and the
// pointer over the bowl; then it keeps filling while the finger rests.
TEST_F(QuestChallengeTest, TheBarFillsOnlyWhileAPressThatHasMovedIsHeldOnTheBowl) {
    EnterChallenge(4);
    ASSERT_TRUE(PickColour(Entry(4).colorIndex));
    EXPECT_TRUE(Shown("QuestProgressBar"));
    EXPECT_TRUE(Shown("imagePointing"));
    EXPECT_FALSE(Shown("AddColor_Text"));

    // Each step scripts a finger event and then lets the frames run with the finger where it is.
    InputScript& s = Script();
    auto then = [](int frames) {
        TestDriver::RunScript();
        TestDriver::RunFrames(frames);
    };
    s.Press(0, kBowl);
    then(30);
    EXPECT_EQ(Bar(), 0.f) << "a finger that has not moved yet";
    EXPECT_TRUE(Shown("imagePointing"));

    s.Move(0, kBowl + Vector2{20, 0});
    then(60);                         // resting after the one movement
    EXPECT_NEAR(Bar(), 0.3f, 0.02f);  // 0.3 a second
    EXPECT_FALSE(Shown("imagePointing"));

    s.Move(0, kTable);
    then(60);
    const float off = Bar();
    EXPECT_NEAR(off, 0.3f, 0.02f) << "the pointer left the bowl";

    s.Move(0, kBowl);
    then(60);
    EXPECT_NEAR(Bar(), off + 0.3f, 0.02f) << "back on the bowl";

    s.Release(0);
    then(10);
    const float released = Bar();
    s.Press(0, kTable);  // a press that began off the bowl never counts
    s.Move(0, kBowl);
    then(60);
    s.Release(0);
    then(2);
    EXPECT_FLOAT_EQ(Bar(), released);
}

TEST_F(QuestChallengeTest, AFullBarBringsInTheDecorationRowOnce) {
    EnterChallenge(9);
    ASSERT_TRUE(PickColour(Entry(9).colorIndex));
    Rub(4.f);
    EXPECT_EQ(Bar(), 1.f);
    EXPECT_FALSE(Shown("QuestProgressBar"));
    EXPECT_TRUE(Shown("AddDecoration_Text"));
    EXPECT_FALSE(SlimeDataManager::QuestLevel_StartColoring);
    Rub(1.f);  // rubbing on changes nothing more
    EXPECT_TRUE(Shown("AddDecoration_Text"));
}

TEST_F(QuestChallengeTest, TheHintIsTintedFromLevelElevenOnly) {
    struct Case {
        int level;
        bool tinted;
    } cases[] = {{15, true}, {5, false}, {11, true}, {10, false}, {20, true}, {1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Restart();
        SlimeDataManager::ResetAllFlags();
        EnterChallenge(c.level);
        QuestChallengeGameplay& play = *QuestChallengeGameplay::instance;
        const Color tint = play.HintSlime->GetComponentChecked<Image>().color;
        if (c.tinted)
            EXPECT_EQ(tint, QuestChallengesData::instance->QuestLevelData[c.level - 1].Slime_Color);
        else
            EXPECT_EQ(tint, Color::white());
        EXPECT_EQ(SpriteOf(play.HintSlime), "QuestBlob" + std::to_string(c.level));
        for (const auto& d : play.HintSlime_Decoration) EXPECT_EQ(SpriteOf(d), Entry(c.level).decoration);
    }
}

TEST_F(QuestChallengeTest, EveryRowOffersItsWinnerAmongAtLeastTwoWrongItems) {
    std::set<std::string> knownDecorations;
    for (const QuestLevelEntry& e : QuestLevelCatalogue::Entries()) knownDecorations.insert(e.decoration);
    for (int level = 1; level <= QuestChallengesData::kLevelCount; ++level) {
        SCOPED_TRACE(level);
        const QuestItemRow row = QuestItemRows::ForLevel(level);
        const std::set<int> colours(row.colors.begin(), row.colors.end());
        const std::set<std::string> decorations(row.decorations.begin(), row.decorations.end());
        EXPECT_EQ(colours.size(), row.colors.size()) << "no colour offered twice";
        EXPECT_EQ(decorations.size(), row.decorations.size());
        EXPECT_GE(colours.size(), 3u);
        EXPECT_GE(decorations.size(), 3u);
        EXPECT_EQ(colours.count(Entry(level).colorIndex), 1u);
        EXPECT_EQ(decorations.count(Entry(level).decoration), 1u);
        for (int c : colours) EXPECT_TRUE(c >= 1 && c <= 19) << c;
        for (const std::string& d : decorations) EXPECT_EQ(knownDecorations.count(d), 1u) << d;
    }
    EXPECT_TRUE(QuestItemRows::ForLevel(0).colors.empty());
    EXPECT_TRUE(QuestItemRows::ForLevel(21).decorations.empty());
}

TEST_F(QuestChallengeTest, ADecorationPickScattersAHundredPiecesAndOpensThePanelThreeSecondsLater) {
    EnterChallenge(2);
    ASSERT_TRUE(PickColour(Entry(2).colorIndex));
    Rub(4.f);
    TestDriver::RunFrames(kFps);
    ASSERT_TRUE(PickDecoration("Turtle"));
    EXPECT_FALSE(Shown("AddDecoration_Text"));
    std::set<std::string> names;
    const int pieces = Pieces(&names);
    EXPECT_GT(pieces, 80);  // 100 tries; a try that finds its cell taken is lost
    EXPECT_LE(pieces, 100);
    EXPECT_EQ(names, (std::set<std::string>{"Turtle"}));
    TestDriver::RunFrames(3 * kFps - 5);
    EXPECT_FALSE(PanelShown());
    TestDriver::RunFrames(10);
    EXPECT_TRUE(PanelShown());
}

// The second pick replaces the first decoration and starts a second timer; the panel opens when
// the first timer ends, judges the second pick, and is not judged again by the second timer.
TEST_F(QuestChallengeTest, ASecondPickBeforeThePanelIsTheOneJudgedAndThePanelStartsOnce) {
    const int level = 3;
    EnterChallenge(level);
    ASSERT_TRUE(PickColour(Entry(level).colorIndex));
    Rub(4.f);
    TestDriver::RunFrames(kFps);
    const QuestItemRow row = QuestItemRows::ForLevel(level);
    const std::string wrong = row.decorations[0] == "Unicorn" ? row.decorations[1] : row.decorations[0];
    ASSERT_TRUE(PickDecoration(wrong));
    TestDriver::RunFrames(10);  // the row is still on its way out
    ASSERT_TRUE(PickDecoration("Unicorn"));
    std::set<std::string> names;
    Pieces(&names);
    EXPECT_EQ(names, (std::set<std::string>{"Unicorn"}));
    TestDriver::RunFrames(3 * kFps - 5);  // past the first timer, before the second
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(Panel().won());
    Panel().WinUi->SetActive(false);  // a second start would show it again
    TestDriver::RunFrames(30);
    EXPECT_FALSE(Panel().WinUi->activeSelf());
}

TEST_F(QuestChallengeTest, QuitAsksFirst) {
    EnterChallenge(6);
    ASSERT_TRUE(TestDriver::TapObject("CrossButton"));
    EXPECT_TRUE(Shown("QuitGamePopup"));
    ASSERT_TRUE(TestDriver::TapObject("NoButton"));
    EXPECT_FALSE(Shown("QuitGamePopup"));
    ASSERT_TRUE(TestDriver::TapObject("CrossButton"));
    ASSERT_TRUE(TestDriver::TapObject("QuitButton"));
    TestDriver::RunFrames(2);
    EXPECT_EQ(ActiveScene(), "ModeSelection");
}

TEST_F(QuestChallengeTest, ALevelOutsideTheQuestOffersNothing) {
    EnterChallenge(0);
    QuestChallengeGameplay& play = *QuestChallengeGameplay::instance;
    EXPECT_TRUE(play.SlimeColor_ScrollContent->transform->children().empty());
    EXPECT_TRUE(play.SlimeDecoration_ScrollContent->transform->children().empty());
}

}  // namespace
