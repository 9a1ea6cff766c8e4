// Every text style of the kit must read against what it is drawn on: 4.5:1 below 24 reference
// pixels, 3:1 from there up. Light letters on a candy pill or ribbon stand against their ink rim;
// dark letters stand against the picture itself.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/render/Resources.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenekit/Popup.h"
#include "scenekit/Widgets.h"
#include "support/EngineFixture.h"

using namespace SceneKit;

namespace {

// One text style of the kit. The background is looked at only when the built text has no rim.
struct StyleCase {
    const char* what;
    const char* background;  // the sprite behind the text
    // A function and not a finished text, because the list of cases is made before any fixture has
    // set up the engine. It builds the widget on the test's canvas and returns the text to judge.
    std::function<Text*(Transform*)> build;
};

// Lets the test framework print the case by name instead of dumping its bytes.
void PrintTo(const StyleCase& c, std::ostream* os) {
    *os << c.what;
}

// The child must exist and carry a Text; neither is checked here.
Text* TextIn(Transform* holder, const std::string& name) {
    return holder->Find(name)->gameObject->GetComponent<Text>();
}

// Word and size are the same for each pill, so only the sprite differs between these cases. At the
// pill's own size the label is 112 * 0.42, about 47 pixels, which falls under the 3:1 limit.
Text* ButtonLabel(Transform* canvas, const char* pill) {
    Button* b = LabelButton(canvas, "Button", "Play", {}, {300, 112}, pill, nullptr);
    return TextIn(b->transform, "Label");
}

// The least contrast between `ink` and any opaque pixel in the middle of the sprite, where the
// letters sit.
float LeastContrastOn(const std::string& sprite, Color ink) {
    auto picture = Resources::LoadSprite(sprite);
    EXPECT_NE(picture, nullptr) << sprite;
    // A function that returns a value cannot use ASSERT, so it returns 0 itself, a contrast too
    // low for any limit.
    if (!picture) return 0;
    const Texture& t = *picture->texture;
    // 21:1 is the highest contrast there is, black against white, so any real pixel can only lower
    // it. It stays 21 if no pixel is opaque.
    float least = 21;
    // For a sprite of 100 by 100 this covers rows 30 to 69 and columns 25 to 74. Multiplying
    // before dividing keeps the whole-number arithmetic from losing the fraction.
    for (int y = t.height() * 3 / 10; y < t.height() * 7 / 10; ++y)
        for (int x = t.width() / 4; x < t.width() * 3 / 4; ++x) {
            Color c = t.GetPixel(x, y);
            // Nearly clear pixels are left out, since what shows through them is not the colour
            // stored in the sprite.
            if (c.a > 0.9f) least = std::min(least, ContrastRatio(ink, c));
        }
    return least;
}

class LabelContrastTest : public EngineFixture, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(LabelContrastTest, TheTextReadsAgainstWhatIsBehindIt) {
    Transform* canvas = UIFactory::CreateCanvas("Canvas")->transform;
    Text* text = GetParam().build(canvas);
    ASSERT_NE(text, nullptr);
    // Taken from the size the widget really chose: a label shrunk below 24 pixels has to meet the
    // stricter limit.
    const float needed = NeededContrast(text->fontSize);
    // A rim needs both a width and a visible colour to count. With one, the letters are measured
    // against the rim and the sprite plays no part.
    const bool outlined = text->outlineWidth > 0 && text->outlineColor.a > 0;
    if (outlined) {
        EXPECT_GE(ContrastRatio(text->color, text->outlineColor), needed);
        EXPECT_GE(text->outlineWidth, 2.f) << "a rim thinner than two pixels does not carry the letters";
    } else {
        EXPECT_GE(LeastContrastOn(GetParam().background, text->color), needed);
    }
}

// The last argument names each test after its `what`, so those names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    KitStyles, LabelContrastTest,
    ::testing::Values(
        StyleCase{"PinkPill", "PillPink", [](Transform* c) { return ButtonLabel(c, "PillPink"); }},
        StyleCase{"MintPill", "PillMint", [](Transform* c) { return ButtonLabel(c, "PillMint"); }},
        StyleCase{"BluePill", "PillBlue", [](Transform* c) { return ButtonLabel(c, "PillBlue"); }},
        StyleCase{"LavenderPill", "PillLavender",
                  [](Transform* c) { return ButtonLabel(c, "PillLavender"); }},
        StyleCase{"YellowPill", "PillYellow", [](Transform* c) { return ButtonLabel(c, "PillYellow"); }},
        StyleCase{
            "RibbonHeading", "Ribbon",
            [](Transform* c) {
                return TextIn(RibbonPanel(c, "Panel", "Shop", {}, {600, 700})->Find("Ribbon"), "Heading");
            }},
        StyleCase{"LevelBadge", "RoundPink",
                  [](Transform* c) {
                      return TextIn(NumberBadge(c, 12, {}, 62, "RoundPink")->transform, "Digits");
                  }},
        StyleCase{"CardCaption", "Panel",
                  [](Transform* c) {
                      return TextIn(
                          ModeCard(c, "Card", "ModeClassic", "Classic", {}, 180, nullptr)->transform,
                          "Caption");
                  }},
        StyleCase{"InkOnPanel", "Panel",
                  [](Transform* c) {
                      // At 20 pixels this falls under the 4.5:1 limit, in the label's default
                      // colour.
                      return Label(c, "Small", "Tap a slime", {}, {400, 40}, 20);
                  }},
        StyleCase{"LightSmallPrint", "PillLavender",
                  [](Transform* c) {
                      // The hardest pairing here, white at 18 pixels: too small for the 3:1 limit.
                      return Label(c, "Small", "New", {}, {100, 30}, 18, Color::white());
                  }}),
    [](const auto& info) { return std::string(info.param.what); });

// A ribbon's heading is set smaller rather than run past the ribbon.
class RibbonHeadingTest : public EngineFixture {};

TEST_F(RibbonHeadingTest, ALongHeadingIsSetSmallerToFitItsRibbon) {
    Transform* canvas = UIFactory::CreateCanvas("Canvas")->transform;
    for (const char* heading : {"Shop", "Slime from a photo", "Guess the colour of the slime"}) {
        SCOPED_TRACE(heading);
        Text* text = TextIn(RibbonPanel(canvas, "Panel", heading, {}, {600, 700})->Find("Ribbon"), "Heading");
        const float box = text->rectTransform()->rect().width;
        // Measured at the size finally chosen; the half pixel allows for rounding.
        EXPECT_LE(TextRenderer::Measure(heading, text->fontSize).x, box + 0.5f);
    }
    // All three panels have the same name, and this lookup is meant to reach the first, the one
    // headed "Shop".
    EXPECT_EQ(TextIn(canvas->Find("Panel")->Find("Ribbon"), "Heading")->fontSize,
              50.f);  // a short one keeps its size
}

}  // namespace
