#include "Catalog.h"

#include <array>
#include <cstdlib>

#include "Pieces.h"

namespace {
struct Look {
    Style style;
    unsigned base, accent, accent2;
    float density = 1.f;
};

using S = Style;

// The thirty ready-made slimes of classic play: one of each look first, then colour variations.
const std::array<Look, 30> kClassic = {{
    {S::Jelly, 0xFFC2DD, 0xFF8FBF, 0xFFFFFF},    {S::Glitter, 0xCDB8F5, 0xFFD1F0, 0xB8F2FF},
    {S::Pearl, 0xF7F1FF, 0xFFD6EC, 0xC9F2FF},    {S::Swirl, 0xFFB6D5, 0xA8F0D1, 0xFFF3A8},
    {S::Dots, 0xFFF3A8, 0xFF9EC7, 0x9EDCFF},     {S::Stripes, 0xC8F5E4, 0xFFFFFF, 0xFF9EC7},
    {S::Galaxy, 0x8E7CD8, 0x5FA8E0, 0xF38FD0},   {S::Marble, 0xFBF6FF, 0xC9A8F0, 0x9EDCFF},
    {S::Cloud, 0xAEE2FF, 0xFFFFFF, 0xFFFFFF},    {S::Beads, 0xFFE0C2, 0xFFB3C7, 0xB8E8FF},
    {S::Metallic, 0xE4D4FF, 0xFFD1F0, 0xFFFFFF}, {S::Sprinkles, 0xFFF0F6, 0xFF7FB0, 0x8FD3FF},
    {S::Jelly, 0xB8F2E6, 0x7FE0C8, 0xFFFFFF},    {S::Glitter, 0xFFE58A, 0xFFB36B, 0xFFF7D6},
    {S::Pearl, 0xFFE6F2, 0xFFC2DD, 0xD9C2FF},    {S::Swirl, 0xAEE2FF, 0xD9C2FF, 0xFFFFFF},
    {S::Dots, 0xE8D9FF, 0xFFFFFF, 0xFFB6D5},     {S::Stripes, 0xFFD1E6, 0xFFF7FB, 0xC9A8F0},
    {S::Galaxy, 0x6F86D8, 0xB07CD8, 0x7FE0E0},   {S::Marble, 0xFFF5E6, 0xFFB36B, 0xFF8FBF},
    {S::Cloud, 0xFFC2DD, 0xFFFFFF, 0xFFFFFF},    {S::Beads, 0xDFF7E8, 0xA8F0D1, 0xFFE58A},
    {S::Metallic, 0xFFE7A8, 0xFFF3D6, 0xFFFFFF}, {S::Sprinkles, 0xD6F0FF, 0xFF9EC7, 0xC9A8F0},
    {S::Seeds, 0xFF9FB8, 0xFFF0A0, 0xFFFFFF},    {S::Swirl, 0xFFF3A8, 0xFFB6D5, 0xAEE2FF},
    {S::Glitter, 0xB8F2E6, 0xAEE2FF, 0xFFE0F0},  {S::Cream, 0xFFF1E3, 0xFFC9A8, 0xFFFFFF},
    {S::Ripple, 0xBFE9FF, 0xFFFFFF, 0xFFFFFF},   {S::Pearl, 0xE3FFF4, 0xB8F2E6, 0xFFE58A},
}};

// The twenty quest slimes. Levels 1 to 10 carry the colour of their winning colour item (the panda
// a dark marble for its black); 11 to 20 are tinted by their level colour in the game, so they are
// pale, with the detail carried by lightness rather than hue.
const std::array<Look, 20> kQuest = {{
    {S::Seeds, 0xFF9FB8, 0xFFF0A0, 0xFFFFFF},     {S::Dots, 0x7FE37A, 0x3FBF3E, 0xDFFFD6},
    {S::Swirl, 0xFFD1F0, 0xC9E8FF, 0xFFF3A8},     {S::Cloud, 0xFFE0EE, 0xFFFFFF, 0xFFFFFF},
    {S::Marble, 0x3C3842, 0xF2F2F6, 0x6C6874},    {S::Galaxy, 0xA08CD8, 0x7C6CC0, 0xE0A0E0},
    {S::Dots, 0xF25A5A, 0x4A2B4F, 0xF25A5A},      {S::Glitter, 0xEAF6FF, 0xBFE4FF, 0xFFFFFF},
    {S::Stripes, 0xFFA46E, 0xFFE6D2, 0xFF7F3F},   {S::Stripes, 0xFFE066, 0xFFF6C2, 0xC98A3A},
    {S::Pearl, 0xF6F2EC, 0xE8DCCB, 0xFFFFFF},     {S::Jelly, 0xF4F6FA, 0xDCE2EC, 0xFFFFFF},
    {S::Galaxy, 0xE4E0EE, 0xC8C0DC, 0xF4ECF4},    {S::Cream, 0xF3E8DC, 0xD8C2AA, 0xFFFFFF},
    {S::Sprinkles, 0xFAF6EE, 0xE8C89A, 0xF0D8E8}, {S::Beads, 0xF0F6EC, 0xDDEBD4, 0xFFFFFF},
    {S::Metallic, 0xEEF0F6, 0xD6DCEA, 0xFFFFFF},  {S::Cloud, 0xF6F4E6, 0xFFFFFF, 0xFFFFFF},
    {S::Marble, 0xFFFDF6, 0xF0D8A8, 0xF6E8CC},    {S::Glitter, 0xF8F2EA, 0xF0E0CC, 0xFFFFFF},
}};

// The 23 built-in preset slimes of the simulator screens, named "0".."22".
const std::array<Look, 23> kPreset = {{
    {S::Jelly, 0xF2F8FF, 0xDDEBFF, 0xFFFFFF},     {S::Cream, 0xFFF4EA, 0xFFD6B8, 0xFFFFFF},
    {S::Glitter, 0xFFD6EA, 0xFFB6D5, 0xD9C2FF},   {S::Pearl, 0xF0FFF8, 0xB8F2E6, 0xFFE0F0},
    {S::Beads, 0xFFF0D6, 0xFFB3C7, 0xA8F0D1},     {S::Swirl, 0xD9C2FF, 0xAEE2FF, 0xFFD6EA},
    {S::Cloud, 0xCDEBFF, 0xFFFFFF, 0xFFFFFF},     {S::Dots, 0xFFF6C2, 0xFFA8A0, 0xA8D8FF},
    {S::Stripes, 0xE6FFF2, 0xFFFFFF, 0xFFB6D5},   {S::Metallic, 0xFFE0B8, 0xFFF3D6, 0xFFFFFF},
    {S::Galaxy, 0x9C8CE0, 0x6FA8E8, 0xF0A0D8},    {S::Marble, 0xFFFAF2, 0xFF9EC7, 0xAEE2FF},
    {S::Sprinkles, 0xFFF7FB, 0xFF8FBF, 0x9EDCFF}, {S::Seeds, 0xFFC0A0, 0xFFF6D0, 0xFFFFFF},
    {S::Ripple, 0xC6ECFF, 0xFFFFFF, 0xFFFFFF},    {S::Jelly, 0xFFD6E8, 0xFFB6D5, 0xFFFFFF},
    {S::Glitter, 0xD6FFF0, 0xA8F0D1, 0xFFF3A8},   {S::Pearl, 0xFFF2DC, 0xFFD6A8, 0xFFE0F0},
    {S::Beads, 0xE8F0FF, 0xC9D6FF, 0xFFD6EA},     {S::Swirl, 0xFFE8B8, 0xFFB6D5, 0xFFFFFF},
    {S::Cloud, 0xE8D9FF, 0xFFFFFF, 0xFFFFFF},     {S::Metallic, 0xD8F0FF, 0xE8D9FF, 0xFFFFFF},
    {S::Galaxy, 0x7FA0E0, 0xB08CE0, 0x8FE8E0},
}};

// The colour items' palette (index 1..19; 0 and 20 show white). Kept in step with the game's
// own palette table so an item's texture matches the colour its finger paints.
const std::array<unsigned, 21> kColorItems = {
    0xFFFFFF, 0x6F00F8, 0x02E201, 0x0007F8, 0x602A00, 0xFFFFFF, 0xFFA2C0,
    0xF30000, 0x1D3A00, 0x410C05, 0x000000, 0xFF4300, 0xF0FF00, 0x45B6F8,
    0xF6FFD7, 0x230448, 0x6DB1C5, 0x6DC596, 0xB08ECC, 0x00FFF0, 0xFFFFFF,
};

struct Named {
    const char* name;
    Look look;
};

// The making ingredients and the slimes they turn into, and the painter's blank slime.
const std::array<Named, 8> kMaking = {{
    {"ClearGlue", {S::Jelly, 0xEEF5FA, 0xDDE8F0, 0xFFFFFF, 1.6f}},
    {"WhiteGlue", {S::Cream, 0xFBFBFB, 0xE6E6EE, 0xFFFFFF}},
    {"Water", {S::Ripple, 0xB8E4FF, 0xFFFFFF, 0xFFFFFF}},
    {"ClearSlime", {S::Jelly, 0xE6F4FA, 0xCFE6F2, 0xFFFFFF, 0.8f}},
    {"WhiteSlime", {S::Pearl, 0xFBF8FF, 0xF0E6FA, 0xFFFFFF}},
    {"ClassicSlime", {S::Glitter, 0xE9DDFF, 0xFFC2E0, 0xB8F2FF, 0.7f}},
    {"MixSlime", {S::Marble, 0xFFFBF8, 0xFFB6D5, 0xAEE2FF}},
    {"Painter", {S::Plain, 0xF7F7FC, 0xFFFFFF, 0xFFFFFF}},
}};

Entry SlimeEntry(const Look& l, uint32_t seed) {
    Entry e;
    e.recipe = {l.style, FromHex(l.base), FromHex(l.accent), FromHex(l.accent2), seed, l.density};
    return e;
}

// "Classic12" -> 12 when `name` is `prefix` + a number in [lo, hi]; -1 otherwise.
int Numbered(const std::string& name, const std::string& prefix, int lo, int hi) {
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return -1;
    const std::string digits = name.substr(prefix.size());
    if (digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
    if (digits.size() > 1 && digits[0] == '0') return -1;
    const int n = std::atoi(digits.c_str());
    return n >= lo && n <= hi ? n : -1;
}

Entry AsBlob(Entry e) {
    e.kind = Kind::Blob;
    e.size = 256;
    return e;
}
}  // namespace

std::optional<Entry> Lookup(const std::string& name) {
    // The classic slimes as the hub's level buttons show them: a small picture instead of the
    // 512-pixel texture, so the list of thirty costs the game little memory.
    if (int n = Numbered(name, "ClassicThumb", 1, 30); n > 0) {
        Entry e = SlimeEntry(kClassic[n - 1], 100 + n);
        e.kind = Kind::Thumb;
        e.size = kThumbSize;
        return e;
    }
    if (int n = Numbered(name, "Classic", 1, 30); n > 0) return SlimeEntry(kClassic[n - 1], 100 + n);
    // The quest's pictures of slimes: each quest slime and each colour item as a round blob.
    if (int n = Numbered(name, "QuestBlob", 1, 20); n > 0) return AsBlob(SlimeEntry(kQuest[n - 1], 200 + n));
    if (int n = Numbered(name, "ColorBlob", 0, 20); n >= 0)
        return AsBlob(*Lookup("Color" + std::to_string(n)));
    if (int n = Numbered(name, "Quest", 1, 20); n > 0) return SlimeEntry(kQuest[n - 1], 200 + n);
    if (int n = Numbered(name, "Color", 0, 20); n >= 0) {
        // Softened a touch towards white, so even the strongest palette colours read as jelly.
        Entry e = SlimeEntry({S::Jelly, kColorItems[n], kColorItems[n], 0xFFFFFF, 0.8f}, 300 + n);
        e.recipe.base = Lighten(e.recipe.base, 0.12f);
        return e;
    }
    if (int n = Numbered(name, "", 0, 22); n >= 0) return SlimeEntry(kPreset[n], 400 + n);
    if (int n = Numbered(name, "effect", 0, kEffectCount - 1); n >= 0) {
        Entry e;
        e.kind = Kind::Effect;
        e.index = n;
        e.size = 256;
        return e;
    }
    if (int n = Numbered(name, "food", 0, 22); n >= 0) {
        Entry e = SlimeEntry(kPreset[n], 400 + n);
        e.kind = Kind::Food;
        e.index = n;
        e.size = 256;
        return e;
    }
    for (const Named& m : kMaking)
        if (name == m.name) return SlimeEntry(m.look, 500 + static_cast<uint32_t>(&m - kMaking.data()));
    return std::nullopt;
}

std::vector<std::string> AllNames() {
    std::vector<std::string> names;
    for (int i = 1; i <= 30; ++i) names.push_back("Classic" + std::to_string(i));
    for (int i = 1; i <= 30; ++i) names.push_back("ClassicThumb" + std::to_string(i));
    for (int i = 1; i <= 20; ++i) names.push_back("Quest" + std::to_string(i));
    for (const Named& m : kMaking) names.push_back(m.name);
    for (int i = 0; i <= 22; ++i) names.push_back(std::to_string(i));
    for (int i = 0; i < kEffectCount; ++i) names.push_back("effect" + std::to_string(i));
    for (int i = 0; i <= 20; ++i) names.push_back("Color" + std::to_string(i));
    for (int i = 0; i <= 22; ++i) names.push_back("food" + std::to_string(i));
    for (int i = 1; i <= 20; ++i) names.push_back("QuestBlob" + std::to_string(i));
    for (int i = 0; i <= 20; ++i) names.push_back("ColorBlob" + std::to_string(i));
    return names;
}
