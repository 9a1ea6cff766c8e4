#include "quest/QuestLevelCatalogue.h"

#include "state/ColorCode.h"
#include "state/SlimePalettes.h"

namespace {

// Levels 1 to 10 carry their colour in the texture itself; 11 to 20 have pale textures tinted with
// the winning colour's own code, so the hint shows exactly the colour the finger will paint (which
// is why the tinted levels avoid the darkest palette entries).
const std::array<QuestLevelEntry, QuestChallengesData::kLevelCount> kEntries = {{
    {"Level 1", "Strawberry Jam", "Quest1", 6, "Strawberry"},
    {"Level 2", "Turtle Pond", "Quest2", 2, "Turtle"},
    {"Level 3", "Unicorn Dream", "Quest3", 18, "Unicorn"},
    {"Level 4", "Bunny Cloud", "Quest4", 5, "Bunny"},
    {"Level 5", "Panda Marble", "Quest5", 10, "Panda"},
    {"Level 6", "Spider Galaxy", "Quest6", 1, "Spider"},
    {"Level 7", "Ladybug Dots", "Quest7", 7, "LadyBug"},
    {"Level 8", "Snowman Frost", "Quest8", 13, "SnowMan"},
    {"Level 9", "Kitty Stripes", "Quest9", 11, "Cat"},
    {"Level 10", "Busy Bee", "Quest10", 12, "Bee"},
    {"Level 11", "Night Owl", "Quest11", 18, "Owl"},
    {"Level 12", "Friendly Ghost", "Quest12", 16, "Ghost"},
    {"Level 13", "Aqua Spider", "Quest13", 19, "Spider"},
    {"Level 14", "Coffee Break", "Quest14", 4, "CoffeeBean"},
    {"Level 15", "Berry Cereal", "Quest15", 6, "Cereal"},
    {"Level 16", "Candy Monster", "Quest16", 17, "OmNom"},
    {"Level 17", "Penguin Splash", "Quest17", 13, "Penguin"},
    {"Level 18", "Duckling Pond", "Quest18", 12, "Duckling"},
    {"Level 19", "Sunny Egg", "Quest19", 14, "FriedEgg"},
    {"Level 20", "Carrot Crunch", "Quest20", 11, "Carrot"},
}};

}  // namespace

namespace QuestLevelCatalogue {

const std::array<QuestLevelEntry, QuestChallengesData::kLevelCount>& Entries() {
    return kEntries;
}

std::string ColorItemID(int paletteIndex) {
    return "Color" + std::to_string(paletteIndex);
}

QuestChallengesData::QuestLevel Record(int level) {
    const QuestLevelEntry& e = kEntries.at(static_cast<size_t>(level) - 1);
    QuestChallengesData::QuestLevel r;
    r.LevelNumber = e.label;
    r.LevelName = e.name;
    r.Slime_ID = ColorItemID(e.colorIndex);
    if (QuestChallengesData::IsTinted(level))
        r.Slime_Color = ColorFromCode(SlimePalettes::kMain.at(e.colorIndex));
    r.Decoration_ID = e.decoration;
    return r;
}

}  // namespace QuestLevelCatalogue
