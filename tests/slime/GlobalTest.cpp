// The simulator's preset list in the preference store: the first load, the visit count behind the
// rating question, the stored form, and lists that no longer read.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/prefs/PlayerPrefs.h"
#include "slime/Global.h"
#include "state/PrefKeys.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;

namespace {

// Runs the preset list's load, save and salvage against a real JSON preference file in a temporary
// directory, then checks both the list in memory and the text in the store. The loaded list lives
// in a static, so the fixture clears it whenever it opens or closes the store; a list left over
// from an earlier load would otherwise stand in for what the file holds. Tests that need a second
// run of the game save, call Reopen and load again. The broken-list cases feed damaged text
// through the same load and compare what was rescued.
class GlobalTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Process id and test name keep parallel runs apart. In a parameterised test the name
        // contains a slash, so the path gains a level, which create_directories makes.
        dir = fs::temp_directory_path() / ("gloop-presets-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        PlayerPrefs::Open(dir / "prefs.json");
        Global::ResetStatics();
    }
    void TearDown() override {
        PlayerPrefs::Close();
        Global::ResetStatics();
        fs::remove_all(dir);
        EngineFixture::TearDown();
    }
    // A new process on the same save file.
    void Reopen() {
        PlayerPrefs::Close();
        Global::ResetStatics();
        PlayerPrefs::Open(dir / "prefs.json");
    }
    static std::string Stored() { return PlayerPrefs::GetString(PrefKeys::SlimeList); }
    // Dereferences the optional, so a test must have called loadData since the last ResetStatics.
    static const std::vector<SlimeInfo>& List() { return Global::m_slimeData->m_slimeList; }

    fs::path dir;
};

SlimeInfo Own(const std::string& colour, int effect) {
    SlimeInfo s;
    s.m_strColor = colour, s.m_nEffect = effect, s.m_strSound = "rain";
    return s;
}

TEST_F(GlobalTest, FirstLoadCountsTheVisitAndStoresTheBuiltInPresets) {
    EXPECT_FALSE(Global::m_slimeData.has_value());
    Global::loadData();

    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::RateCount), 1);
    ASSERT_EQ(List().size(), 23u);
    EXPECT_FALSE(PlayerPrefs::IsDirty()) << "the list and the count are saved at once";
    // Members by name and in order; floats as short decimals.
    const std::string first =
        R"({"m_slimeList":[{"m_nTexture":0,"m_fRestDistanceScalar":0.95,"m_fVelocityDamping":0.05,)"
        R"("m_fDelay":10.0,"m_strMaterial":"food","m_strColor":"#FFFFFF00","m_nEffect":-1,)"
        R"("m_strSound":"slime","m_strThumb":"food0"},)";
    EXPECT_EQ(Stored().substr(0, first.size()), first);

    const auto stored = nlohmann::json::parse(Stored())["m_slimeList"];
    ASSERT_EQ(stored.size(), 23u);
    // Indexed by the preset's consistency type. Preset 0 has type 1: rest distance 0.95, damping
    // 0.05 and delay 10, as in the text above. Type 2 alone has the short rest distance 0.55 and
    // no delay.
    constexpr float kDamping[] = {0.8f, 0.05f, 0.1f};
    for (int i = 0; i < 23; ++i) {
        const auto& e = stored[static_cast<std::size_t>(i)];
        const int t = Global::m_consitencyType[static_cast<std::size_t>(i)];
        SCOPED_TRACE("preset " + std::to_string(i));
        EXPECT_EQ(e["m_nTexture"], i);
        EXPECT_FLOAT_EQ(e["m_fRestDistanceScalar"].get<float>(), (t == 2 ? 0.55f : 0.95f));
        EXPECT_FLOAT_EQ(e["m_fVelocityDamping"].get<float>(), kDamping[t]);
        EXPECT_FLOAT_EQ(e["m_fDelay"].get<float>(), t == 2 ? 0.f : 10.f);
        EXPECT_EQ(e["m_strThumb"], "food" + std::to_string(i));
    }
}

TEST_F(GlobalTest, LaterLoadsKeepTheStoredListAndCountOn) {
    Global::loadData();
    Global::m_slimeData->m_slimeList.insert(List().begin(), Own("#ED2993FF", 3));
    Global::saveData();
    Reopen();

    Global::loadData();
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::RateCount), 2);
    ASSERT_EQ(List().size(), 24u);
    EXPECT_EQ(List().front(), Own("#ED2993FF", 3));
    EXPECT_EQ(List()[1], Global::BuiltInPreset(0));
}

// The statics are not reset between rounds, so a load on top of loaded data counts as a visit too.
// The visits that qualify leave a remainder of 4 when divided by five: 4, 9 and 14.
TEST_F(GlobalTest, RatingIsOfferedOnTheFourthVisitAndEveryFifthAfter) {
    EXPECT_FALSE(Global::canRate());
    for (int visit = 1; visit <= 15; ++visit) {
        Global::loadData();
        EXPECT_EQ(Global::canRate(), visit == 4 || visit == 9 || visit == 14) << "visit " << visit;
    }
}

TEST_F(GlobalTest, AnEmptyOrMemberlessListGetsTheBuiltInsWithoutComplaint) {
    for (const char* text : {"{}", R"({"m_slimeList":[]})", R"({"other":1})"}) {
        // Without this the list loaded for the previous text would still be in memory.
        Global::ResetStatics();
        PlayerPrefs::SetString(PrefKeys::SlimeList, text);
        Global::loadData();
        EXPECT_EQ(List(), Global::BuiltInPresets()) << text;
    }
    EXPECT_FALSE(PlayerPrefs::HasKey(Global::kBrokenListKey));
    EXPECT_EQ(LoggedCount("slime list"), 0);
}

// The optional is still empty here, and writing it out as an empty list would overwrite the
// player's presets.
TEST_F(GlobalTest, SavingBeforeALoadStoresNothing) {
    Global::saveData();
    EXPECT_FALSE(PlayerPrefs::HasKey(PrefKeys::SlimeList));
}

// ---- lists that no longer read ----

struct BrokenCase {
    const char* name;
    std::string text;
    std::vector<SlimeInfo> ownKept;  // the player's presets that still read, in order
};

// Serialises a list of one and cuts out what stands between the list's own brackets. The first '['
// precedes the element and the last ']' follows it, so brackets inside the preset's strings do no
// harm. In {"m_slimeList":[X]} the '[' is at index 15 and X starts at 16.
std::string Element(const SlimeInfo& s) {
    SlimeInfoList one{{s}};
    const std::string all = one.ToJson();
    return all.substr(all.find('[') + 1, all.rfind(']') - all.find('[') - 1);
}

// Called while the suite is being instantiated, before a SetUp has run, so it may use nothing that
// needs the engine or an open store. A built-in preset that still reads is left out of ownKept,
// since the full set is appended anyway: ElementOfTheWrongShape expects pink alone. With a root
// that is no object nothing is rescued, although pink itself would read.
std::vector<BrokenCase> BrokenCases() {
    const SlimeInfo pink = Own("#ED2993FF", 3), blue = Own("#5C8ECBFF", -1);
    const std::string pinkJson = Element(pink), blueJson = Element(blue);
    const std::string builtIn = Element(Global::BuiltInPreset(0));
    return {
        {"NotJson", "slime!", {}},
        {"CutOffMidway",
         R"({"m_slimeList":[)" + pinkJson + "," + blueJson + "," + builtIn.substr(0, 40),
         {pink, blue}},
        {"MangledElementInTheMiddle",
         R"({"m_slimeList":[)" + pinkJson + R"(,{"m_nTexture":oops},)" + blueJson + "]}",
         {pink, blue}},
        {"ElementOfTheWrongShape",
         R"({"m_slimeList":[)" + pinkJson + R"(,{"m_nTexture":"zero"},7,)" + builtIn + "]}",
         {pink}},
        {"ListIsNoArray", R"({"m_slimeList":"everything"})", {}},
        {"RootIsNoObject", "[" + pinkJson + "]", {}},
    };
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BrokenCase.
void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

class BrokenListTest : public GlobalTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenListTest, KeepsTheTextAsideAndTheReadablePresetsAheadOfTheBuiltIns) {
    const BrokenCase& c = GetParam();
    PlayerPrefs::SetString(PrefKeys::SlimeList, c.text);
    Global::loadData();

    std::vector<SlimeInfo> expected = c.ownKept;
    for (const SlimeInfo& s : Global::BuiltInPresets()) expected.push_back(s);
    EXPECT_EQ(List(), expected);
    EXPECT_EQ(PlayerPrefs::GetString(Global::kBrokenListKey), c.text);
    EXPECT_EQ(LoggedCount("slime list did not read"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::RateCount), 1);

    // The mended list is what the store now holds: the next run reads it quietly.
    Reopen();
    Global::loadData();
    EXPECT_EQ(List(), expected);
    // The count covers the whole test, so still 1 means that the second load logged nothing new.
    EXPECT_EQ(LoggedCount("slime list did not read"), 1);
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Presets, BrokenListTest, ::testing::ValuesIn(BrokenCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SlimeInfoListTest, TextsWithQuotesBracesAndEscapesSurviveTheRoundTripAndASalvage) {
    SlimeInfo odd;
    odd.m_strSound = R"(a "quoted" {brace} ] \ back)";
    odd.m_strThumb = "caf\xC3\xA9";
    odd.m_fDelay = 2.5f, odd.m_nEffect = 9;
    const SlimeInfoList list{{odd, Global::BuiltInPreset(22)}};
    const std::string text = list.ToJson();

    const auto reading = SlimeInfoList::FromJson(text);
    ASSERT_TRUE(reading.intact());
    EXPECT_EQ(reading.list->m_slimeList, list.m_slimeList);
    // Cut inside the second element: the first still reads, braces in its strings notwithstanding.
    const auto salvaged = SlimeInfoList::Salvage(text.substr(0, text.size() - 20));
    ASSERT_EQ(salvaged.size(), 1u);
    EXPECT_EQ(salvaged[0], odd);
}

}  // namespace
