// Text layout (measure, wrap, align) and text drawn into the frame.

#include <cmath>

#include "platform/render/RenderFixture.h"
#include "platform/render/TextRenderer.h"

class TextRendererTest : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        ASSERT_NE(Font::Default(), nullptr) << "the game's font must be found";
    }
    static TextStyle Style(float size, TextHAlign h = TextHAlign::Left, TextVAlign v = TextVAlign::Top) {
        TextStyle s;
        s.size = size;
        s.horizontal = h;
        s.vertical = v;
        return s;
    }
};

TEST_F(TextRendererTest, MeasureGrowsWithTextAndSizeAndCountsLines) {
    Vector2 a = TextRenderer::Measure("Gloop", 32);
    Vector2 b = TextRenderer::Measure("Gloop Gloop", 32);
    Vector2 c = TextRenderer::Measure("Gloop", 64);
    Vector2 two = TextRenderer::Measure("Gloop\nGloop", 32);
    EXPECT_GT(a.x, 0);
    EXPECT_GT(b.x, a.x * 1.9f);
    EXPECT_NEAR(c.x, a.x * 2, a.x * 0.1f);
    EXPECT_NEAR(two.x, a.x, 0.01f);
    EXPECT_NEAR(two.y, a.y * 2, 0.01f);
    EXPECT_EQ(TextRenderer::Measure("", 32).x, 0);
}

TEST_F(TextRendererTest, WrappingKeepsEveryLineInsideTheBoxAndKeepsAllLetters) {
    const std::string text = "Squish the slime and watch it stretch and wobble back";
    Rect box{0, 0, 120, 400};
    TextLayout layout = TextRenderer::Layout(text, box, Style(20));
    EXPECT_GT(layout.lines.size(), 2u);
    size_t letters = 0;
    for (auto& line : layout.lines) {
        EXPECT_LE(line.width, box.width + 0.01f);
        for (char32_t ch : line.text) letters += ch != U' ';
    }
    size_t expected = 0;
    for (char ch : text) expected += ch != ' ';
    EXPECT_EQ(letters, expected);
    // A single word wider than the box is cut between letters rather than overflowing.
    TextLayout longWord = TextRenderer::Layout("Supercalifragilistic", {0, 0, 60, 400}, Style(20));
    EXPECT_GT(longWord.lines.size(), 1u);
    for (auto& line : longWord.lines) EXPECT_LE(line.width, 60.01f);
}

TEST_F(TextRendererTest, AlignmentPlacesLinesInTheBox) {
    Rect box{10, 20, 180, 100};
    struct Case {
        TextHAlign h;
        TextVAlign v;
    };
    for (auto c : {Case{TextHAlign::Left, TextVAlign::Top}, Case{TextHAlign::Center, TextVAlign::Middle},
                   Case{TextHAlign::Right, TextVAlign::Bottom}}) {
        TextLayout l = TextRenderer::Layout("Hi", box, Style(24, c.h, c.v));
        ASSERT_EQ(l.lines.size(), 1u);
        const TextLine& line = l.lines[0];
        float left = line.origin.x, right = left + line.width;
        float top = line.origin.y - Font::Default()->GetMetrics(24).ascent, bottom = top + l.lineHeight;
        // Free space on each side: none before the aligned edge, equal on both when centred.
        float before = left - box.x, after = box.xMax() - right;
        float above = top - box.y, below = box.yMax() - bottom;
        float hGap = c.h == TextHAlign::Left ? before : c.h == TextHAlign::Right ? after : before - after;
        float vGap = c.v == TextVAlign::Top ? above : c.v == TextVAlign::Bottom ? below : above - below;
        EXPECT_NEAR(hGap, 0.f, 0.01f);
        EXPECT_NEAR(vGap, 0.f, 0.01f);
    }
}

TEST_F(TextRendererTest, DrawnTextColoursPixelsInsideItsBoxOnly) {
    AddCamera();
    TextStyle s = Style(40, TextHAlign::Center, TextVAlign::Middle);
    s.color = {1, 1, 0, 1};
    Rect box{20, 150, 160, 100};
    int id = RenderSystem::AddOverlay(0, [&] { TextRenderer::Draw("Gloop", box, s); });
    auto frame = DrawOneFrame();
    RenderSystem::RemoveOverlay(id);
    int inside = 0, outside = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            Color c = frame->GetPixel(x, y);
            if (c.r > 0.5f && c.g > 0.5f && c.b < 0.3f)
                (box.Contains({float(x), float(y)}) ? inside : outside)++;
        }
    EXPECT_GT(inside, 150);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(Graphics::FrameStats().drawCalls, 1);  // the whole string in one call
}

// Every lit letter pixel of an outlined text has rim right beside it: the letters never touch the
// background, and the rim is drawn under them in the same call.
TEST_F(TextRendererTest, AnOutlineRimsEveryLetterUnderItsFill) {
    AddCamera(4.f, {0.5f, 0.5f, 0.5f, 1});
    TextStyle s = Style(48, TextHAlign::Center, TextVAlign::Middle);
    s.color = {1, 1, 1, 1};
    s.outlineColor = {0, 0, 1, 1};
    s.outlineWidth = 3;
    int id = RenderSystem::AddOverlay(0, [&] { TextRenderer::Draw("Slime", {10, 150, 180, 100}, s); });
    auto frame = DrawOneFrame();
    RenderSystem::RemoveOverlay(id);
    auto grey = [&](int x, int y) {
        Color c = frame->GetPixel(x, y);
        return std::abs(c.r - 0.5f) < 0.05f && std::abs(c.g - 0.5f) < 0.05f && std::abs(c.b - 0.5f) < 0.05f;
    };
    int white = 0, rim = 0, whiteOnGrey = 0;
    for (int y = 1; y + 1 < kHeight; ++y)
        for (int x = 1; x + 1 < kWidth; ++x) {
            Color c = frame->GetPixel(x, y);
            rim += c.b > 0.9f && c.r < 0.1f;
            if (c.r < 0.95f || c.g < 0.95f) continue;
            ++white;
            whiteOnGrey += grey(x - 1, y) || grey(x + 1, y) || grey(x, y - 1) || grey(x, y + 1);
        }
    EXPECT_GT(white, 100);
    EXPECT_GT(rim, white / 2);
    EXPECT_EQ(whiteOnGrey, 0);
    EXPECT_EQ(Graphics::FrameStats().drawCalls, 1);
}

TEST_F(TextRendererTest, BrokenUtf8AndUnknownLettersDrawAsPlaceholders) {
    std::u32string decoded = TextRenderer::Decode(
        "a\xC3\xA9\xFF"
        "b\xE2\x80\xA6");
    EXPECT_EQ(decoded, (std::u32string{U'a', U'\u00E9', 0xFFFD, U'b', U'\u2026'}));
    EXPECT_EQ(TextRenderer::Decode("\xE2\x80"), (std::u32string{0xFFFD, 0xFFFD}));  // cut short
    Vector2 unknown = TextRenderer::Measure("\xE4\xB8\xAD", 30), question = TextRenderer::Measure("?", 30);
    EXPECT_NEAR(unknown.x, question.x, 0.01f);
}

// A fading outlined label looks like the whole label laid over the background at that alpha:
// letters pale evenly with their rim instead of darkening over outline copies piled under them.
TEST_F(TextRendererTest, AnOutlinedLabelFadesAsAWhole) {
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    AddCamera(4.f, grey);
    auto draw = [&](float alpha) {
        TextStyle s = Style(48, TextHAlign::Center, TextVAlign::Middle);
        s.color = {1, 1, 1, alpha};
        s.outlineColor = {0, 0, 1, alpha};
        s.outlineWidth = 3;
        int id = RenderSystem::AddOverlay(0, [&] { TextRenderer::Draw("Slime", {10, 150, 180, 100}, s); });
        auto frame = DrawOneFrame();
        RenderSystem::RemoveOverlay(id);
        return frame;
    };
    auto full = draw(1.f);
    for (float alpha : {0.25f, 0.5f, 0.75f}) {
        auto faded = draw(alpha);
        int letters = 0, off = 0;
        double error = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                Color l = full->GetPixel(x, y), f = faded->GetPixel(x, y);
                auto expected = [&](float label, float back) { return alpha * label + (1 - alpha) * back; };
                float miss =
                    std::max({std::abs(f.r - expected(l.r, grey.r)), std::abs(f.g - expected(l.g, grey.g)),
                              std::abs(f.b - expected(l.b, grey.b))});
                error += miss;
                if (l.r < 0.95f) continue;  // the letters' own pixels, where the pile-up showed
                ++letters;
                off += miss > 0.05f;
            }
        EXPECT_GT(letters, 100) << alpha;
        EXPECT_EQ(off, 0) << "letter pixels that fade darker or lighter than the label at alpha " << alpha;
        EXPECT_LT(error / (kWidth * kHeight), 0.01) << alpha;
    }
}

// An atlas holds printable ASCII at first and is cut to the rows its glyphs fill; a letter beyond
// ASCII joins it when a text needs it, and the labels drawn earlier in that frame with the atlas it
// replaced still show. Plain and outlined alike.
class TextAtlasGrowthTest : public TextRendererTest, public ::testing::WithParamInterface<float> {};

TEST_P(TextAtlasGrowthTest, ALetterBeyondAsciiJoinsTheAtlasAndEarlierLabelsStillDraw) {
    AddCamera(4.f, Color::black());
    TextStyle s = Style(36, TextHAlign::Center, TextVAlign::Middle);
    s.color = {1, 1, 0, 1};
    s.outlineWidth = GetParam();
    s.outlineColor = {0, 0, 1, 1};
    const Rect first{0, 0, 200, 100}, second{0, 200, 200, 100};
    int id = RenderSystem::AddOverlay(0, [&] {
        TextRenderer::Draw("Gloop", first, s);                      // with the ASCII atlas
        TextRenderer::Draw("\xC3\xA9\xC3\xA9\xC3\xA9", second, s);  // "ééé": the atlas grows
    });
    auto frame = DrawOneFrame();
    RenderSystem::RemoveOverlay(id);
    auto yellowIn = [&](Rect box) {
        int n = 0;
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.yMax()); ++y)
            for (int x = 0; x < kWidth; ++x) {
                Color c = frame->GetPixel(x, y);
                n += c.r > 0.5f && c.g > 0.5f && c.b < 0.3f;
            }
        return n;
    };
    EXPECT_GT(yellowIn(first), 150);
    EXPECT_GT(yellowIn(second), 100);

    const Texture* atlas = nullptr;
    const Font::Glyph e = Font::Default()->GetGlyph(U'\u00E9', 36, &atlas);
    const Font::Glyph unknown = Font::Default()->GetGlyph('?', 36, &atlas);
    EXPECT_NE(e.u0, unknown.u0);  // its own glyph, not the placeholder
    ASSERT_NE(atlas, nullptr);
    EXPECT_LT(atlas->height(), atlas->width());  // cut to its rows
}

INSTANTIATE_TEST_SUITE_P(PlainAndOutlined, TextAtlasGrowthTest, ::testing::Values(0.f, 3.f));
