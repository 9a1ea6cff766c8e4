/*
 * Checks the easing functions as pure calculations, with no engine or frames involved. A table
 * pins each curve at three points, and a symmetry check samples some of the in-out curves between
 * those points. The remaining tests cover input at the edges: times outside the range, and names
 * that do or do not belong to a curve. Names and enum values must map to each other both ways.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/tween/Easing.h"

namespace {

// One curve and its values at times 0, 0.5 and 1. For easeInQuad the middle is 0.5 * 0.5 = 0.25,
// and for easeOutQuad it is 1 - 0.25 = 0.75.
struct CurveCase {
    EaseType type;
    // These values may leave the range 0 to 1: easeInBack dips below 0, easeOutBack passes 1, and
    // punch ends at 0 because it returns to its start.
    float at0, atHalf, at1;
};

// Known values of the standard curves at the start, the middle and the end.
const CurveCase kCurves[] = {
    {EaseType::linear, 0, 0.5f, 1},
    {EaseType::easeInQuad, 0, 0.25f, 1},
    {EaseType::easeOutQuad, 0, 0.75f, 1},
    {EaseType::easeInOutQuad, 0, 0.5f, 1},
    {EaseType::easeInCubic, 0, 0.125f, 1},
    {EaseType::easeOutCubic, 0, 0.875f, 1},
    {EaseType::easeInOutCubic, 0, 0.5f, 1},
    {EaseType::easeInQuart, 0, 0.0625f, 1},
    {EaseType::easeOutQuart, 0, 0.9375f, 1},
    {EaseType::easeInOutQuart, 0, 0.5f, 1},
    {EaseType::easeInQuint, 0, 0.03125f, 1},
    {EaseType::easeOutQuint, 0, 0.96875f, 1},
    {EaseType::easeInOutQuint, 0, 0.5f, 1},
    {EaseType::easeInSine, 0, 0.29289322f, 1},
    {EaseType::easeOutSine, 0, 0.70710677f, 1},
    {EaseType::easeInOutSine, 0, 0.5f, 1},
    {EaseType::easeInExpo, 0, 0.03125f, 1},
    {EaseType::easeOutExpo, 0, 0.96875f, 1},
    {EaseType::easeInOutExpo, 0, 0.5f, 1},
    {EaseType::easeInCirc, 0, 0.13397460f, 1},
    {EaseType::easeOutCirc, 0, 0.86602540f, 1},
    {EaseType::easeInOutCirc, 0, 0.5f, 1},
    {EaseType::spring, 0, 1.0510158f, 1},
    {EaseType::easeInBounce, 0, 0.234375f, 1},
    {EaseType::easeOutBounce, 0, 0.765625f, 1},
    {EaseType::easeInOutBounce, 0, 0.5f, 1},
    {EaseType::easeInBack, 0, -0.0876975f, 1},
    {EaseType::easeOutBack, 0, 1.0876975f, 1},
    {EaseType::easeInOutBack, 0, 0.5f, 1},
    {EaseType::easeInElastic, 0, -0.015625f, 1},
    {EaseType::easeOutElastic, 0, 1.015625f, 1},
    {EaseType::easeInOutElastic, 0, 0.5f, 1},
    {EaseType::punch, 0, -0.027063294f, 0},
};

TEST(EasingTest, CurvesHaveTheirKnownValuesAtStartMiddleAndEnd) {
    // A new curve without a row fails here. The order of the rows does not matter, since each one
    // carries its type.
    ASSERT_EQ(std::size(kCurves), static_cast<size_t>(Easing::kCount)) << "every curve is in the table";
    for (const CurveCase& c : kCurves) {
        SCOPED_TRACE(Easing::Name(c.type));
        EXPECT_NEAR(Easing::Evaluate(c.type, 0.f), c.at0, 1e-6f);
        EXPECT_NEAR(Easing::Evaluate(c.type, 0.5f), c.atHalf, 1e-6f);
        EXPECT_NEAR(Easing::Evaluate(c.type, 1.f), c.at1, 1e-6f);
    }
}

TEST(EasingTest, InOutCurvesAreMirroredAboutTheMiddle) {
    const EaseType inOut[] = {EaseType::easeInOutQuad, EaseType::easeInOutCubic, EaseType::easeInOutSine,
                              EaseType::easeInOutExpo, EaseType::easeInOutCirc,  EaseType::easeInOutBounce,
                              EaseType::easeInOutBack};
    // The sampled times lie below 0.5, so 1 - t falls in the other half of the curve. For
    // easeInOutQuad at 0.3 the two values are 0.18 and 0.82, which add up to 1.
    for (EaseType e : inOut)
        for (float t : {0.1f, 0.3f, 0.45f}) {
            SCOPED_TRACE(std::string(Easing::Name(e)) + " at " + std::to_string(t));
            EXPECT_NEAR(Easing::Evaluate(e, t) + Easing::Evaluate(e, 1 - t), 1.f, 1e-5f);
        }
}

TEST(EasingTest, TimeOutsideZeroToOneIsClamped) {
    EXPECT_EQ(Easing::Evaluate(EaseType::easeOutBack, -3.f), 0.f);
    EXPECT_EQ(Easing::Evaluate(EaseType::easeInElastic, 7.f), 1.f);
    // NaN compares false with every bound, so it needs an answer of its own, which is the start of
    // the curve.
    EXPECT_EQ(Easing::Evaluate(EaseType::linear, std::nanf("")), 0.f);
}

TEST(EasingTest, NamesParseIgnoringCaseAndRoundTrip) {
    EaseType e = EaseType::linear;
    EXPECT_TRUE(Easing::Parse("easeInOutExpo", e));
    EXPECT_EQ(e, EaseType::easeInOutExpo);
    EXPECT_TRUE(Easing::Parse("EASEOUTBOUNCE", e));
    EXPECT_EQ(e, EaseType::easeOutBounce);
    // The cast from a running index relies on the enum values being contiguous from 0 up to kCount
    // - 1.
    for (int i = 0; i < Easing::kCount; ++i) {
        auto type = static_cast<EaseType>(i);
        ASSERT_TRUE(Easing::Parse(Easing::Name(type), e));
        EXPECT_EQ(e, type);
    }
    // A known value is put in first, so the last check can show that failed parses leave the
    // output untouched.
    e = EaseType::spring;
    EXPECT_FALSE(Easing::Parse("easeInOutWobble", e));
    EXPECT_FALSE(Easing::Parse("easeIn", e));  // a prefix of a real name is not a name
    EXPECT_FALSE(Easing::Parse("", e));
    EXPECT_EQ(e, EaseType::spring);
}

}  // namespace
