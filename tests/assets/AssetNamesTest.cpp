// Every picture, texture, sound and font the game asks for by name must exist in the built assets
// folder and be readable: a missing or broken file would otherwise only show up as a blank sprite
// or a silent button somewhere deep in a scene.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "menus/GameSound.h"

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace fs = std::filesystem;

namespace {
// The folder comes from the build as a macro. The files are opened directly, without the game's
// own loader.
const fs::path kRoot = GLOOP_ASSET_DIR;

// Both ends are included and numbers are not padded: "food", 0, 22 gives the 23 names food0 to
// food22. If from is above to, the list is empty.
std::vector<std::string> Numbered(const std::string& prefix, int from, int to) {
    std::vector<std::string> names;
    for (int i = from; i <= to; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

// The two lists must be different objects, since a vector may not insert a range of its own
// elements.
void Append(std::vector<std::string>& to, const std::vector<std::string>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// Sprites: the decoration pieces the slime wears, the interface art, the preset list's pictures.
std::vector<std::string> SpriteNames() {
    // Kept by hand: a sprite the game starts to use is checked only once its name is added here.
    std::vector<std::string> names = {
        "Strawberry",
        "Turtle",
        "Unicorn",
        "Bunny",
        "Panda",
        "Spider",
        "LadyBug",
        "SnowMan",
        "Cat",
        "Bee",
        "Owl",
        "Ghost",
        "CoffeeBean",
        "Cereal",
        "OmNom",
        "Penguin",
        "Duckling",
        "FriedEgg",
        "Carrot",
        "Lips",
        "MermaidTail",
        "Eye",
        "Sun",
        "Coin",
        "CoinBar",
        "Logo",
        "Hand",
        "Star",
        "StarEmpty",
        "Lock",
        "LevelBubble",
        "PageDot",
        "PageDotActive",
        "Sparkle",
        "Confetti",
        "Heart",
        "Cloud",
        "Check",
        "TickMark",
        "TickMarkEmpty",
        "Right",
        "Wrong",
        "CharacterHappy",
        "CharacterSad",
        "Panel",
        "PanelWide",
        "PanelSmall",
        "Ribbon",
        "ProgressFrame",
        "ProgressFill",
        "Bowl",
        "StirStick",
        "BottleClearGlue",
        "BottleWhiteGlue",
        "BottleWater",
        "BottleActivator",
        "BottleLotion",
        "BgMenu",
        "BgHub",
        "BgTable",
        "BgQuest",
        "ButtonPlay",
        "ButtonHome",
        "ButtonSettings",
        "ButtonMusicOn",
        "ButtonMusicOff",
        "ButtonVibrationOn",
        "ButtonVibrationOff",
        "ButtonClose",
        "ButtonBack",
        "ButtonOk",
        "ButtonNext",
        "ButtonPrev",
        "ButtonShop",
        "ButtonRate",
        "ButtonCamera",
        "ButtonSave",
        "ButtonGallery",
        "ButtonVideo",
        "ButtonRefresh",
        "ButtonRainbow",
        "RoundPink",
        "RoundMint",
        "RoundLavender",
        "RoundYellow",
        "RoundBlue",
        "PillPink",
        "PillMint",
        "PillYellow",
        "PillLavender",
        "PillBlue",
        "ModeClassic",
        "ModeCreate",
        "ModeQuest",
        "ModePainter",
        "ModeGuess",
        "ModePhoto",
        "LabPresets",
        "LabCreate",
        "LabRelax",
        "LabSounds",
        "SoundRain",
        "SoundForest",
        "SoundWaves",
        "SoundFire",
    };
    Append(names, Numbered("img_eff", 0, 9));
    Append(names, Numbered("food", 0, 22));
    return names;
}

std::vector<std::string> TextureNames() {
    std::vector<std::string> names = {"ClearGlue",  "WhiteGlue",    "Water",    "ClearSlime",
                                      "WhiteSlime", "ClassicSlime", "MixSlime", "Painter"};
    Append(names, Numbered("Classic", 1, 30));
    Append(names, Numbered("Quest", 1, 20));
    // The empty prefix makes plain number names, "0" to "22".
    Append(names, Numbered("", 0, 22));
    Append(names, Numbered("effect", 0, 9));
    Append(names, Numbered("Color", 0, 20));
    return names;
}

struct SoundSpec {
    const char* name;
    // In seconds, with both ends allowed.
    float minSeconds, maxSeconds;
};

// Loops carry a length range: long enough not to sound repetitive, short enough to stay small.
const SoundSpec kSounds[] = {
    {"Squish", 1, 6},      {"SquishWater", 1, 6}, {"SquishActivator", 1, 6},  {"SquishLotion", 1, 6},
    {"SquishStir", 1, 6},  {"SquishColor", 1, 6}, {"SquishDecoration", 1, 6}, {"slime", 1, 6},
    {"Music", 20, 60},     {"Rain", 8, 15},       {"Forest", 8, 15},          {"Waves", 8, 15},
    {"Fire", 8, 15},       {"rain", 8, 15},       {"forest", 8, 15},          {"waves", 8, 15},
    {"fire", 8, 15},       {"Ting", 0.05f, 3},    {"Click", 0.02f, 1},        {"Coin", 0.05f, 2},
    {"Win", 0.2f, 4},      {"Error", 0.1f, 2},    {"Right", 0.1f, 2},         {"Wrong", 0.1f, 2},
    {"Shutter", 0.05f, 2}, {"Pop", 0.02f, 1},     {"Whoosh", 0.1f, 2},        {"Start", 0.1f, 3},
    {"Yay", 0.2f, 3},      {"Sparkle", 0.1f, 3},  {"Task1", 0.1f, 3},         {"Task2", 0.1f, 3},
    {"Task3", 0.1f, 3},    {"Task4", 0.1f, 3},    {"Task5", 0.1f, 3},         {"Task6", 0.1f, 3},
};

// A missing or unreadable file gives an empty vector and no error, so callers check the size
// before reading at an offset.
std::vector<unsigned char> ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads four bytes, lowest first, and needs at + 3 to be inside the vector. Bytes 44 AC 00 00 in
// hex give 0xAC44, which is 44100. The top byte is widened to unsigned before its shift, because
// as an int a value of 0x80 or more would run into the sign bit.
uint32_t U32(const std::vector<unsigned char>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
// Same byte order for two bytes: 10 00 in hex gives 16. The caller has to make sure both bytes
// exist.
uint16_t U16(const std::vector<unsigned char>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

// ok turns true only after every check has passed; until then error gives the reason and seconds
// stays 0.
struct Wav {
    bool ok = false;
    std::string error;
    uint32_t rate = 0;
    float seconds = 0;
};

// Reads the canonical 44-byte header our generator writes: RIFF/WAVE, PCM, mono, 16 bits, then data.
Wav ReadWav(const fs::path& p) {
    Wav w;
    const auto b = ReadAll(p);
    // Has to come first, since the checks below read fixed offsets up to byte 43. The comma stores
    // the message and then returns w.
    if (b.size() < 44) return w.error = "shorter than a WAV header", w;
    // Bytes 4 to 7 are left out of the comparison because they hold a size, which is checked
    // further down.
    if (std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVEfmt ", 8) != 0)
        return w.error = "not a RIFF/WAVE file", w;
    // Format, channel count and bits per sample sit at offsets 20, 22 and 34.
    if (U16(b, 20) != 1 || U16(b, 22) != 1 || U16(b, 34) != 16) return w.error = "not 16-bit mono PCM", w;
    // The data chunk has to follow at once. A WAV with another chunk in between is turned down
    // here, even if a player would accept it.
    if (std::memcmp(b.data() + 36, "data", 4) != 0) return w.error = "no data chunk after fmt", w;
    w.rate = U32(b, 24);
    const uint32_t bytes = U32(b, 40);
    // Both stored sizes must agree with the file's length, so a cut-off file or extra bytes at the
    // end fail. With 44100 data bytes the file is 44144 bytes long and the size at offset 4 must
    // be 44136.
    if (bytes == 0 || bytes != b.size() - 44 || U32(b, 4) != b.size() - 8)
        return w.error = "sizes do not match", w;
    if (w.rate != 44100 && w.rate != 22050) return w.error = "unexpected sample rate", w;
    // Each mono sample takes two bytes: 44100 bytes are 22050 samples, or 1 second at a rate of
    // 22050. The check above has already ruled out a rate of 0.
    w.seconds = static_cast<float>(bytes / 2) / w.rate;
    w.ok = true;
    return w;
}
}  // namespace

TEST(AssetNames, EverySpriteAndTextureDecodesAsAPng) {
    struct Group {
        const char* folder;
        std::vector<std::string> names;
        bool square;  // slime textures are square, 256 or 512 pixels
    };
    for (const Group& g : {Group{"Sprites", SpriteNames(), false}, Group{"Textures", TextureNames(), true}}) {
        for (const std::string& name : g.names) {
            const fs::path p = kRoot / g.folder / (name + ".png");
            SCOPED_TRACE(p.string());
            int w = 0, h = 0, ch = 0;
            // Decodes the whole picture, not just its header; the last 0 keeps the file's own
            // channel count. Only PNG support is built in, so another format under a .png name
            // fails too.
            unsigned char* px = stbi_load(p.string().c_str(), &w, &h, &ch, 0);
            // An ASSERT leaves the whole test, so the first broken picture hides any after it. The
            // size checks below only record a failure and go on.
            ASSERT_NE(px, nullptr) << "missing or not a PNG";
            stbi_image_free(px);
            EXPECT_GT(w, 0);
            EXPECT_GT(h, 0);
            if (g.square) {
                EXPECT_EQ(w, h);
                EXPECT_TRUE(w == 256 || w == 512) << w;
            }
        }
    }
}

TEST(AssetNames, EverySoundIsAMonoPcmWavOfAFittingLength) {
    for (const SoundSpec& s : kSounds) {
        // Rain and rain are separate entries, but where file names ignore case both lead to the
        // same file.
        const fs::path p = kRoot / "Sounds" / (std::string(s.name) + ".wav");
        SCOPED_TRACE(p.string());
        const Wav w = ReadWav(p);
        // The length means nothing for an unreadable file, so the test stops here and prints the
        // reader's reason.
        ASSERT_TRUE(w.ok) << w.error;
        EXPECT_GE(w.seconds, s.minSeconds);
        EXPECT_LE(w.seconds, s.maxSeconds);
    }
}

TEST(AssetNames, EveryGameSoundNumberNamesABuiltClip) {
    // The highest number used below is 47, so the table needs at least 48 names before it is
    // indexed.
    ASSERT_GE(kGameSoundCount, 48u);
    for (size_t n = 0; n < kGameSoundCount; ++n) {
        SCOPED_TRACE("game sound " + std::to_string(n) + " = " + kGameSoundNames[n]);
        // Only readability is checked here, not length, so a name missing from kSounds gets no
        // length check.
        EXPECT_TRUE(ReadWav(kRoot / "Sounds" / (std::string(kGameSoundNames[n]) + ".wav")).ok);
    }
    // The numbers copied into the slime's own looping source must be squish loops, not one-shots.
    for (size_t n : {37u, 41u, 42u, 43u, 44u, 45u, 47u})
        EXPECT_EQ(std::string(kGameSoundNames[n]).rfind("Squish", 0), 0u) << "game sound " << n;
}

TEST(AssetNames, TheFontIsBundled) {
    const auto b = ReadAll(kRoot / "Fonts" / "Comfortaa-Bold.ttf");
    // U32 reads four bytes without looking at the size, so a missing font has to stop the test
    // here.
    ASSERT_GE(b.size(), 4u);
    // The file starts with bytes 00 01 00 00, and U32 takes the lowest byte first, so the 1 lands
    // in the second byte and gives 0x100.
    EXPECT_EQ(U32(b, 0), 0x00000100u);  // TrueType version 1.0, stored big-endian
}
