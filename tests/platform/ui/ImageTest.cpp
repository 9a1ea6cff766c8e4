/*
 * Checks how a filled image turns its fill amount into geometry. The fixture makes one 200 x 100
 * image centred on its own origin, and the tests set its fill fields, ask for the outline points
 * and compare their bounds or area with the expected share of the rectangle. The last test goes
 * through the real drawing path and counts triangles instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/input/InputFixture.h"
#include "platform/render/Graphics.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UISystem.h"

namespace {

// Area of a fan (first point shared by all triangles).
float FanArea(const std::vector<Vector2>& p) {
    float a = 0;
    // Takes the absolute area of each triangle, so the winding does not matter and clockwise and
    // anticlockwise fills can share it. Fewer than three points give 0, and writing i + 1 < size
    // keeps the unsigned compare right for an empty list.
    for (size_t i = 1; i + 1 < p.size(); ++i)
        a +=
            std::fabs((p[i].x - p[0].x) * (p[i + 1].y - p[0].y) - (p[i + 1].x - p[0].x) * (p[i].y - p[0].y)) /
            2;
    return a;
}

class ImageTest : public InputFixture {
  protected:
    void SetUp() override {
        InputFixture::SetUp();
        Canvas* canvas = UIFactory::CreateCanvas("Canvas");
        image = UIFactory::CreateImage("Bar", canvas->transform, {0, 0}, {200, 100});
        // Set here because the fill method, origin and amount are what these tests are about.
        image->type = Image::Type::Filled;
    }
    // Gives the outline in the image's local space. The texture coordinates are built along with
    // it and dropped.
    std::vector<Vector2> Shape() const {
        std::vector<Vector2> pts, uvs;
        image->BuildShape(pts, uvs);
        return pts;
    }
    Image* image = nullptr;
};

TEST_F(ImageTest, FillAmountIsClampedOnEveryWrite) {
    struct Case {
        // NaN compares false with everything, so it needs its own answer, here 0. Infinity is
        // clamped like any value that is too large.
        float write, read;
    } cases[] = {{0.3f, 0.3f},
                 {1.5f, 1.f},
                 {-0.2f, 0.f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.f},
                 {std::numeric_limits<float>::infinity(), 1.f}};
    for (auto c : cases) {
        image->fillAmount = c.write;
        EXPECT_EQ(static_cast<float>(image->fillAmount), c.read) << c.write;
    }
    image->fillAmount = 0.9f;
    // The compound assignment is a write as well: 0.9 + 0.5 = 1.4 must be stored as 1.
    image->fillAmount += 0.5f;  // a progress bar filled by plain addition stops at full
    EXPECT_EQ(static_cast<float>(image->fillAmount), 1.f);
}

TEST_F(ImageTest, BarFillsGrowFromTheirOrigin) {
    struct Case {
        Image::FillMethod method;
        int origin;
        float xMin, xMax, yMin, yMax;  // expected bounds in the 200 x 100 rect centred on 0
    } cases[] = {
        {Image::FillMethod::Horizontal, Image::Left, -100, -50, -50, 50},
        {Image::FillMethod::Horizontal, Image::Right, 50, 100, -50, 50},
        {Image::FillMethod::Vertical, Image::Bottom, -100, 100, -50, -25},
        {Image::FillMethod::Vertical, Image::Top, -100, 100, 25, 50},
    };
    // A quarter of the width is 50 and a quarter of the height is 25. The other axis keeps its
    // full extent.
    image->fillAmount = 0.25f;
    for (auto c : cases) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        auto pts = Shape();
        ASSERT_EQ(pts.size(), 4u);
        // The limits start the wrong way round, so the first point replaces all four.
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (auto p : pts)
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        EXPECT_FLOAT_EQ(x0, c.xMin);
        EXPECT_FLOAT_EQ(x1, c.xMax);
        EXPECT_FLOAT_EQ(y0, c.yMin);
        EXPECT_FLOAT_EQ(y1, c.yMax);
    }
}

TEST_F(ImageTest, RadialFillCoversItsShareOfTheRectangle) {
    image->fillMethod = Image::FillMethod::Radial360;
    image->GetComponent<RectTransform>()->sizeDelta = {
        100, 100};  // a square: area grows with the angle at every eighth
    for (int origin = 0; origin < 4; ++origin)
        for (bool clockwise : {true, false})
            for (float amount : {0.125f, 0.25f, 0.5f, 0.625f, 0.875f}) {
                image->fillOrigin = origin;
                image->fillClockwise = clockwise;
                image->fillAmount = amount;
                // The square's area is 10000. An eighth of a turn from the middle of a side cuts
                // off a triangle of 50 x 50 / 2 = 1250, which is exactly an eighth of it.
                EXPECT_NEAR(FanArea(Shape()), amount * 10000.f, 0.5f) << origin << clockwise << amount;
            }
    // An empty fill gives no points at all, not a shape of zero area.
    image->fillAmount = 0;
    EXPECT_TRUE(Shape().empty());
}

TEST_F(ImageTest, RadialFillFromTheTopClockwiseStartsOnTheRight) {
    image->fillMethod = Image::FillMethod::Radial360;
    image->fillOrigin = Image::RadialTop;
    // The direction is not set, so this also relies on clockwise being the default. Going the
    // other way, the quarter would lie at negative x.
    image->fillAmount = 0.25f;
    for (Vector2 p : Shape()) EXPECT_GE(p.x, -1e-3f);  // the first quarter lies right of the centre line
}

TEST_F(ImageTest, OnlyVisibleImagesAreDrawn) {
    Graphics::BeginFrame(Color::black());
    UISystem::DrawAll();
    int full = Graphics::FrameStats().triangles;
    // A full bar is one rectangle, made of two triangles.
    EXPECT_EQ(full, 2);
    image->fillAmount = 0;
    Graphics::BeginFrame(Color::black());
    UISystem::DrawAll();
    EXPECT_EQ(Graphics::FrameStats().triangles, 0);
    // Filled again first, so that the inactive object is the only reason left for drawing nothing.
    image->fillAmount = 1;
    image->gameObject->SetActive(false);
    Graphics::BeginFrame(Color::black());
    UISystem::DrawAll();
    EXPECT_EQ(Graphics::FrameStats().triangles, 0);
}

}  // namespace
