/*
 * Checks how slime records kept in PlayerPrefs become the reader's parallel lists of colours,
 * decorations, prefab names and IDs. The tests write records to the store, call ReadRecords and
 * compare the lists, newest record first. Records name their textures, and the reader looks those
 * names up in its two catalogues, so the fixture fills the catalogues before anything is read. The
 * last tests cover a newest number that is huge, negative or at either end of int.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "making/myDatBase.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Texture.h"
#include "state/PrefKeys.h"
#include "support/EngineFixture.h"

namespace {

std::shared_ptr<Texture> Named(const std::string& name) {
    auto t = std::make_shared<Texture>(2, 2);
    t->name = name;
    return t;
}

// A reader with a small colour and decoration catalogue, on an in-memory store.
class myDatBaseTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PlayerPrefs::Open("");
        reader = GameObject::Create("myDatBase")->AddComponent<myDatBase>();
        for (const char* c : {"Pink", "Blue", "Mint"}) reader->allSlimeTextue.push_back(Named(c));
        for (const char* d : {"Bee", "Cat"}) reader->allDexorationTexture.push_back(Named(d));
    }
    void TearDown() override {
        PlayerPrefs::Close();
        EngineFixture::TearDown();
    }
    // Writes the three strings of record n, then makes n the newest number, so the last call
    // decides where reading starts.
    static void Record(int n, const std::string& colour, const std::string& decoration) {
        PlayerPrefs::SetString(PrefKeys::TextureID(n), colour);
        PlayerPrefs::SetString(PrefKeys::DecorationID(n), decoration);
        // The number tells apart records that share a decoration: 0 and 2 both use Bee but give
        // BeePrefab0 and BeePrefab2.
        PlayerPrefs::SetString(PrefKeys::DecorationPrefabName(n), decoration + "Prefab" + std::to_string(n));
        PlayerPrefs::SetInt(PrefKeys::MakeLevel, n);
    }
    std::vector<std::string> Colours() const {
        std::vector<std::string> out;
        for (auto& t : reader->CreatedallSlimeTextue) out.push_back(t->name);
        return out;
    }
    std::vector<std::string> Decorations() const {
        std::vector<std::string> out;
        for (auto& t : reader->CreatedDecorationTextues) out.push_back(t->name);
        return out;
    }
    myDatBase* reader = nullptr;
};

TEST_F(myDatBaseTest, ReadsEveryRecordNewestFirst) {
    Record(0, "Pink", "Bee");
    Record(1, "Blue", "Cat");
    Record(2, "Mint", "Bee");
    reader->ReadRecords();
    EXPECT_EQ(Colours(), (std::vector<std::string>{"Mint", "Blue", "Pink"}));
    EXPECT_EQ(Decorations(), (std::vector<std::string>{"Bee", "Cat", "Bee"}));
    EXPECT_EQ(reader->CreatedDecoration_PrefabNameID,
              (std::vector<std::string>{"BeePrefab2", "CatPrefab1", "BeePrefab0"}));
    EXPECT_EQ(reader->CreatedSlimeIDs, (std::vector<std::string>{"Mint", "Blue", "Pink"}));
}

TEST_F(myDatBaseTest, TheFirstSlimeIsRecordZero) {
    Record(0, "Blue", "Cat");
    reader->ReadRecords();
    EXPECT_EQ(Colours(), (std::vector<std::string>{"Blue"}));
}

// MakeLevel alone decides whether there is anything to read; the keys of record 0 do not count
// without it.
TEST_F(myDatBaseTest, NoMakeLevelReadsNothingEvenWithRecordKeysAround) {
    PlayerPrefs::SetString(PrefKeys::TextureID(0), "Pink");
    PlayerPrefs::SetString(PrefKeys::DecorationID(0), "Bee");
    reader->ReadRecords();
    reader->HandOver();  // and asks no hub for anything
    EXPECT_TRUE(reader->CreatedallSlimeTextue.empty());
    EXPECT_TRUE(reader->CreatedDecoration_PrefabNameID.empty());
    EXPECT_EQ(LoggedCount("hub"), 0);
}

// Every catalogue texture that matches the colour adds an entry, so the decoration and prefab name
// must be added again with it, or an index would no longer mean the same slime in each list.
TEST_F(myDatBaseTest, TwoColourTexturesOfOneNameListTheRecordTwiceWithItsDecorationBesideBoth) {
    reader->allSlimeTextue.push_back(Named("Pink"));
    Record(0, "Pink", "Cat");
    reader->ReadRecords();
    EXPECT_EQ(Colours(), (std::vector<std::string>{"Pink", "Pink"}));
    EXPECT_EQ(Decorations(), (std::vector<std::string>{"Cat", "Cat"}));
    EXPECT_EQ(reader->CreatedDecoration_PrefabNameID, (std::vector<std::string>{"CatPrefab0", "CatPrefab0"}));
    // The names are equal, so only the pointers show that both textures were listed, not one of
    // them twice.
    EXPECT_NE(reader->CreatedallSlimeTextue[0], reader->CreatedallSlimeTextue[1]);
}

// Dropping just the unknown half would shift the lists against each other. Records 1 and 2 leave
// all three lists, so 3 and 0 still line up at indexes 0 and 1.
TEST_F(myDatBaseTest, ARecordWithAnUnknownColourOrDecorationIsLeftOutWhole) {
    Record(0, "Pink", "Bee");
    Record(1, "Gold", "Cat");   // no such colour
    Record(2, "Blue", "Frog");  // no such decoration
    Record(3, "Mint", "Cat");
    reader->ReadRecords();
    EXPECT_EQ(Colours(), (std::vector<std::string>{"Mint", "Pink"}));
    EXPECT_EQ(Decorations(), (std::vector<std::string>{"Cat", "Bee"}));
    EXPECT_EQ(reader->CreatedDecoration_PrefabNameID, (std::vector<std::string>{"CatPrefab3", "BeePrefab0"}));
    EXPECT_EQ(LoggedCount("left out"), 2);
}

TEST_F(myDatBaseTest, AHugeMakeLevelReadsOnlyTheNewestRecords) {
    const int newest = 2'000'000'000;
    Record(newest, "Pink", "Bee");
    Record(newest - 1, "Blue", "Cat");
    // The second Record call lowered MakeLevel to newest - 1, which would hide the newest record,
    // so it is raised again.
    PlayerPrefs::SetInt(PrefKeys::MakeLevel, newest);
    reader->ReadRecords();
    // The newest two resolve; the rest of the window holds no records.
    EXPECT_EQ(Colours(), (std::vector<std::string>{"Pink", "Blue"}));
    // Each number that does not resolve logs one line, so this count pins the window at exactly
    // kMaxRecords numbers.
    EXPECT_EQ(LoggedCount("left out"), myDatBase::kMaxRecords - 2);
    EXPECT_EQ(LoggedCount("only the newest"), 1);
}

// "MakeLevel" at the ends of int: the reader neither overflows nor loops, and reads at most the
// newest kMaxRecords numbers.
struct EndCase {
    const char* name;
    int makeLevel;
    std::vector<std::string> colours;
};
// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

class myDatBaseEndsTest : public myDatBaseTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(myDatBaseEndsTest, ReadsAtMostTheNewestRecords) {
    const EndCase& c = GetParam();
    // Record 0 must not turn up in any case: from 2147483647 it lies far outside the window, and a
    // negative MakeLevel means no records at all.
    Record(0, "Blue", "Cat");
    Record(c.makeLevel, "Pink", "Bee");
    reader->ReadRecords();
    EXPECT_EQ(Colours(), c.colours);
    EXPECT_LE(LoggedCount("left out"), myDatBase::kMaxRecords);
}

INSTANTIATE_TEST_SUITE_P(Ends, myDatBaseEndsTest,
                         ::testing::Values(EndCase{"Top", 2147483647, {"Pink"}},
                                           EndCase{"Bottom", -2147483647 - 1, {}},
                                           EndCase{"MinusOne", -1, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
