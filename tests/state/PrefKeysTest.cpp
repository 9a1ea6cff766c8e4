/*
 * Checks that three key builders each append a record number to their own prefix, with no
 * separator or leading zeros, so 105 gives TextureID105.
 */
#include <gtest/gtest.h>

#include "state/PrefKeys.h"

namespace {

TEST(PrefKeysTest, RecordKeysJoinPrefixAndPlainDecimalNumber) {
    struct Case {
        int n;
        const char *texture, *decoration, *prefab;
    };
    // Zero and numbers of one to three digits would expose padding or a dropped zero.
    const Case cases[] = {
        {0, "TextureID0", "DecorationID0", "DecorationPrefabName0"},
        {7, "TextureID7", "DecorationID7", "DecorationPrefabName7"},
        {12, "TextureID12", "DecorationID12", "DecorationPrefabName12"},
        {105, "TextureID105", "DecorationID105", "DecorationPrefabName105"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrefKeys::TextureID(c.n), c.texture);
        EXPECT_EQ(PrefKeys::DecorationID(c.n), c.decoration);
        EXPECT_EQ(PrefKeys::DecorationPrefabName(c.n), c.prefab);
    }
}

}  // namespace
