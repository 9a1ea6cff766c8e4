#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/render/Resources.h"
#include "quest/QuestLevelCatalogue.h"
#include "state/GameCatalogue.h"
#include "support/EngineFixture.h"

namespace {

bool IsCatalogued(const char* decoration) {
    return std::any_of(GameCatalogue::kDecorations.begin(), GameCatalogue::kDecorations.end(),
                       [decoration](const char* d) { return std::string(d) == decoration; });
}

using GameCatalogueTest = EngineFixture;

// Every name the catalogue hands out resolves to a built picture, so no scene shows a hole.
TEST_F(GameCatalogueTest, EveryCataloguedPictureIsBuilt) {
    for (const char* decoration : GameCatalogue::kDecorations)
        EXPECT_NE(Resources::LoadSprite(decoration), nullptr) << decoration;
    for (int level = 1; level <= GameCatalogue::kClassicLevelCount; ++level) {
        EXPECT_NE(Resources::LoadTexture(GameCatalogue::ClassicTexture(level)), nullptr)
            << "classic " << level;
        auto thumb = Resources::LoadTexture(GameCatalogue::ClassicThumb(level));
        ASSERT_NE(thumb, nullptr) << "classic thumbnail " << level;
        EXPECT_LE(thumb->width(), 256) << "a thumbnail is small";
    }
    for (int index = 0; index < GameCatalogue::kSlimeColorCount; ++index)
        EXPECT_NE(Resources::LoadTexture(GameCatalogue::ColorTexture(index)), nullptr) << "colour " << index;
    EXPECT_EQ(LoggedCount("missing"), 0);
}

// The decorations that levels wear are pieces of the catalogue, so the hub's catalogue and the
// making rows can offer each one.
TEST_F(GameCatalogueTest, LevelDecorationsArePiecesOfTheCatalogue) {
    int decorated = 0;
    for (int level = 0; level <= GameCatalogue::kClassicLevelCount + 1; ++level)
        if (const char* d = GameCatalogue::ClassicDecorationOf(level)) {
            EXPECT_TRUE(IsCatalogued(d)) << "classic " << level << ": " << d;
            EXPECT_GE(level, 1);
            EXPECT_LE(level, GameCatalogue::kClassicLevelCount);
            ++decorated;
        }
    EXPECT_EQ(decorated, 4);
    for (const QuestLevelEntry& e : QuestLevelCatalogue::Entries())
        EXPECT_TRUE(IsCatalogued(e.decoration)) << e.label << ": " << e.decoration;
}

}  // namespace
