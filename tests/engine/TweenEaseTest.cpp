/*
 * Checks the easing functions, which map progress from 0 to 1 onto a curve, and the numeric codes
 * that select them. Fixed points from a table pin the shape of the curves, while sweeps over the
 * codes and the InOut curves check properties they share: exact ends and symmetry. The tests are
 * independent of one another and keep no state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"
#include "support/LogCapture.h"

using engine::Ease;
using engine::EaseFromCode;
using engine::EaseName;
using engine::EaseValue;

namespace {

// One sample of a curve: progress t goes in and the eased value should come out. Back and Elastic
// curves leave the range 0 to 1, so expected may be negative or above 1.
struct CurvePoint {
    Ease ease;
    float t;
    float expected;
};

// Reference values of the standard curves at a few inner points.
const CurvePoint curvePoints[] = {
    {Ease::Linear, 0.25f, 0.25f},
    {Ease::InSine, 0.5f, 1 - std::cos(0.25f * 3.14159265f)},  // 0.29289
    {Ease::OutSine, 0.5f, 0.70710678f},
    {Ease::InOutSine, 0.25f, 0.14644661f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.25f, 0.03125f},
    {Ease::InOutQuart, 0.75f, 0.96875f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.25f, 0.015625f},
    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InCirc, 0.5f, 0.13397460f},
    {Ease::OutCirc, 0.5f, 0.86602540f},
    {Ease::InOutCirc, 0.25f, 0.0669873f},
    {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.25f, -0.0996818f},
    {Ease::InElastic, 0.5f, -0.015625f},
    {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::OutElastic, 0.075f, 1.0f},  // 2^(-0.75) * sin(0) + 1: the first crossing of the end value
    {Ease::InOutElastic, 0.25f, 0.0119694f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.2f, 7.5625f * 0.04f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
};

TEST(TweenEaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The codes run without gaps from 0 to 31, so a curve added after the last one needs a higher
    // limit here.
    for (int code = 0; code <= 31; ++code) {
        Ease ease = static_cast<Ease>(code);
        // The ends are compared exactly. The plain exponential formula gives 2^-10, about 0.001,
        // at zero, so curves built on it need their ends handled separately.
        EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f) << EaseName(ease);
        EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f) << EaseName(ease);
        // Just inside the ends every curve is close to its end value.
        EXPECT_NEAR(EaseValue(ease, 1e-5f), 0.0f, 0.01f) << EaseName(ease);
        // The tolerance must be loose because some curves are steep at an end: a circular one has
        // already moved by sqrt(2 * 1e-5), about 0.0045.
        EXPECT_NEAR(EaseValue(ease, 1 - 1e-5f), 1.0f, 0.01f) << EaseName(ease);
    }
}

TEST(TweenEaseTest, InnerPointsMatchTheStandardCurves) {
    for (const CurvePoint& p : curvePoints) {
        // The margin covers float rounding and the rounded table values. For example, InOutQuad at
        // 0.25 is 2 * 0.25^2 = 0.125, and OutBounce at 0.2 is still on its first arc, 7.5625 *
        // 0.2^2 = 0.3025.
        EXPECT_NEAR(EaseValue(p.ease, p.t), p.expected, 2e-5f) << EaseName(p.ease) << " at " << p.t;
    }
}

TEST(TweenEaseTest, InOutCurvesAreSymmetricAboutTheMiddle) {
    for (Ease ease : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                      Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce}) {
        EXPECT_NEAR(EaseValue(ease, 0.5f), 0.5f, 1e-5f) << EaseName(ease);
        for (float t : {0.1f, 0.3f, 0.45f})
            EXPECT_NEAR(EaseValue(ease, t) + EaseValue(ease, 1 - t), 1.0f, 1e-4f) << EaseName(ease) << " at " << t;
    }
}

TEST(TweenEaseTest, StoredCodesNameTheCurvesOfTheCommonEnumeration) {
    // After Linear the checked codes follow a pattern of three, In, Out, InOut: Sine takes 2 to 4
    // and Back 26 to 28. Reordering the enumeration would make stored numbers select other curves.
    EXPECT_EQ(EaseFromCode(1), Ease::Linear);
    EXPECT_EQ(EaseFromCode(2), Ease::InSine);
    EXPECT_EQ(EaseFromCode(3), Ease::OutSine);
    EXPECT_EQ(EaseFromCode(4), Ease::InOutSine);
    EXPECT_EQ(EaseFromCode(5), Ease::InQuad);
    EXPECT_EQ(EaseFromCode(6), Ease::OutQuad);
    EXPECT_EQ(EaseFromCode(13), Ease::InOutQuart);
    EXPECT_EQ(EaseFromCode(26), Ease::InBack);
    EXPECT_EQ(EaseFromCode(27), Ease::OutBack);
    EXPECT_EQ(EaseFromCode(28), Ease::InOutBack);
    EXPECT_EQ(EaseFromCode(31), Ease::InOutBounce);
}

TEST(TweenEaseTest, AnUnknownCodeIsLoggedAndGivesTheDefaultCurve) {
    // Must exist before the calls, so that it is there to catch what they log.
    testsupport::LogCapture log;
    EXPECT_EQ(EaseFromCode(99), engine::DefaultEase);
    EXPECT_EQ(EaseFromCode(-1), engine::DefaultEase);
    // The message spells out the default curve, so changing DefaultEase means changing these texts
    // too. The two codes lie on either side of the valid range.
    EXPECT_TRUE(log.HasError("Unknown easing code 99, using OutQuad"));
    EXPECT_TRUE(log.HasError("Unknown easing code -1, using OutQuad"));
}

}  // namespace
