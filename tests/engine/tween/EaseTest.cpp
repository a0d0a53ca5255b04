/*
 * Checks the ease functions against a table of known values and then checks the parameters that
 * reshape some of them. The table rows pair a stored integer code with its enumerator and three
 * sample values, and the three EaseTable tests run on all the rows. The EaseShape tests pass the
 * optional arguments: the first means amplitude for elastic, overshoot for back and number of
 * strokes for flash, and the second is the elastic period.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/tween/Ease.h"

using engine::Ease;
using engine::EaseFromCode;
using engine::EvaluateEase;

namespace {

// Progress of every stored ease code at a quarter, half and three quarters of the time, from the
// textbook formulas (flashes: three strokes by default).
struct EaseCase {
  const char* name;
  // Stored data refers to eases by this number, so renumbering the enumerators would change the
  // meaning of existing data.
  int code;
  Ease ease;
  // Progress at times 0.25, 0.5 and 0.75, in that order. Values may leave the range 0 to 1, as the
  // back and elastic rows do.
  std::array<float, 3> values;
};

void PrintTo(const EaseCase& c, std::ostream* os) { *os << c.name; }

class EaseTable : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTable, StoredCodeNamesTheCurve) {
  EXPECT_EQ(EaseFromCode(GetParam().code), GetParam().ease);
  // Checks the opposite direction too, so that the enumerator's numeric value and the lookup
  // cannot drift apart.
  EXPECT_EQ(static_cast<int>(GetParam().ease), GetParam().code);
}

TEST_P(EaseTable, ValuesAtFixedPoints) {
  const EaseCase& c = GetParam();
  EXPECT_NEAR(EvaluateEase(c.ease, 0.25f), c.values[0], 1e-5f);
  EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.values[1], 1e-5f);
  EXPECT_NEAR(EvaluateEase(c.ease, 0.75f), c.values[2], 1e-5f);
}

TEST_P(EaseTable, StartsAtZeroAndEndsAtOne) {
  // The ends need exact handling in some curves: the plain formula of InExpo gives 2^-10, about
  // 0.001, at time 0, which this tolerance would reject.
  EXPECT_NEAR(EvaluateEase(GetParam().ease, 0), 0, 1e-6f);
  EXPECT_NEAR(EvaluateEase(GetParam().ease, 1), 1, 1e-6f);
  // Out of range times clamp to the ends.
  EXPECT_NEAR(EvaluateEase(GetParam().ease, -0.5f), 0, 1e-6f);
  EXPECT_NEAR(EvaluateEase(GetParam().ease, 1.5f), 1, 1e-6f);
}

// An Out row mirrors its In row, out(t) = 1 - in(1 - t): InCubic is 0.421875 at 0.75, so OutCubic
// is 0.578125 at 0.25. The flashes run three strokes, up, down and up. At 0.25 the time is 0.75 of
// the first stroke, which InFlash squares to 0.5625; at 0.5 it is half way down the second, giving
// 1 - 0.25 = 0.75.
INSTANTIATE_TEST_SUITE_P(
    Codes, EaseTable,
    ::testing::Values(
        EaseCase{"Linear", 1, Ease::Linear, {0.250000f, 0.500000f, 0.750000f}},
        EaseCase{"InSine", 2, Ease::InSine, {0.076120f, 0.292893f, 0.617317f}},
        EaseCase{"OutSine", 3, Ease::OutSine, {0.382683f, 0.707107f, 0.923880f}},
        EaseCase{"InOutSine", 4, Ease::InOutSine, {0.146447f, 0.500000f, 0.853553f}},
        EaseCase{"InQuad", 5, Ease::InQuad, {0.062500f, 0.250000f, 0.562500f}},
        EaseCase{"OutQuad", 6, Ease::OutQuad, {0.437500f, 0.750000f, 0.937500f}},
        EaseCase{"InOutQuad", 7, Ease::InOutQuad, {0.125000f, 0.500000f, 0.875000f}},
        EaseCase{"InCubic", 8, Ease::InCubic, {0.015625f, 0.125000f, 0.421875f}},
        EaseCase{"OutCubic", 9, Ease::OutCubic, {0.578125f, 0.875000f, 0.984375f}},
        EaseCase{"InOutCubic", 10, Ease::InOutCubic, {0.062500f, 0.500000f, 0.937500f}},
        EaseCase{"InQuart", 11, Ease::InQuart, {0.003906f, 0.062500f, 0.316406f}},
        EaseCase{"OutQuart", 12, Ease::OutQuart, {0.683594f, 0.937500f, 0.996094f}},
        EaseCase{"InOutQuart", 13, Ease::InOutQuart, {0.031250f, 0.500000f, 0.968750f}},
        EaseCase{"InQuint", 14, Ease::InQuint, {0.000977f, 0.031250f, 0.237305f}},
        EaseCase{"OutQuint", 15, Ease::OutQuint, {0.762695f, 0.968750f, 0.999023f}},
        EaseCase{"InOutQuint", 16, Ease::InOutQuint, {0.015625f, 0.500000f, 0.984375f}},
        EaseCase{"InExpo", 17, Ease::InExpo, {0.005524f, 0.031250f, 0.176777f}},
        EaseCase{"OutExpo", 18, Ease::OutExpo, {0.823223f, 0.968750f, 0.994476f}},
        EaseCase{"InOutExpo", 19, Ease::InOutExpo, {0.015625f, 0.500000f, 0.984375f}},
        EaseCase{"InCirc", 20, Ease::InCirc, {0.031754f, 0.133975f, 0.338562f}},
        EaseCase{"OutCirc", 21, Ease::OutCirc, {0.661438f, 0.866025f, 0.968246f}},
        EaseCase{"InOutCirc", 22, Ease::InOutCirc, {0.066987f, 0.500000f, 0.933013f}},
        EaseCase{"InElastic", 23, Ease::InElastic, {-0.005524f, -0.015625f, 0.088388f}},
        EaseCase{"OutElastic", 24, Ease::OutElastic, {0.911612f, 1.015625f, 1.005524f}},
        EaseCase{"InOutElastic", 25, Ease::InOutElastic, {0.011969f, 0.500000f, 0.988031f}},
        EaseCase{"InBack", 26, Ease::InBack, {-0.064137f, -0.087698f, 0.182590f}},
        EaseCase{"OutBack", 27, Ease::OutBack, {0.817410f, 1.087697f, 1.064137f}},
        EaseCase{"InOutBack", 28, Ease::InOutBack, {-0.099682f, 0.500000f, 1.099682f}},
        EaseCase{"InBounce", 29, Ease::InBounce, {0.027344f, 0.234375f, 0.527344f}},
        EaseCase{"OutBounce", 30, Ease::OutBounce, {0.472656f, 0.765625f, 0.972656f}},
        EaseCase{"InOutBounce", 31, Ease::InOutBounce, {0.117188f, 0.500000f, 0.882812f}},
        EaseCase{"Flash", 32, Ease::Flash, {0.75f, 0.5f, 0.25f}},
        EaseCase{"InFlash", 33, Ease::InFlash, {0.5625f, 0.75f, 0.0625f}},
        EaseCase{"OutFlash", 34, Ease::OutFlash, {0.9375f, 0.25f, 0.4375f}},
        EaseCase{"InOutFlash", 35, Ease::InOutFlash, {0.875f, 0.5f, 0.125f}}
        ),
    [](const ::testing::TestParamInfo<EaseCase>& info) { return std::string(info.param.name); });

TEST(EaseCodes, UnsetIsCodeZeroAndCodesPastTheTableAreRejected) {
  // Zero is accepted and means Unset, whereas the codes below give a result that tests as false.
  // The last valid code is 35.
  EXPECT_EQ(EaseFromCode(0), Ease::Unset);
  EXPECT_FALSE(EaseFromCode(36));
  EXPECT_FALSE(EaseFromCode(37));
  EXPECT_FALSE(EaseFromCode(-1));
  EXPECT_FALSE(EaseFromCode(255));
}

TEST(EaseShape, ElasticAmplitudeAboveOneSwingsFurther) {
  // a * 2^(-10t) * sin((t - s) * 2pi / p) + 1 with s = p / (2 pi) * asin(1 / a).
  float a = 1.075f;
  // The shift s keeps the curve starting at 0. It needs an amplitude of at least 1, because asin(1
  // / a) is undefined below that.
  float s = 0.3f / (2 * 3.14159265f) * std::asin(1 / a);
  float expected = a * std::exp2(-10 * 0.1f) * std::sin((0.1f - s) * 2 * 3.14159265f / 0.3f) + 1;
  EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.1f, a), expected, 1e-5f);
  // At time 0.1 the amplitude 1.075 gives about 1.42, against 1.25 for the default of 1.
  EXPECT_GT(EvaluateEase(Ease::OutElastic, 0.1f, a), EvaluateEase(Ease::OutElastic, 0.1f));
}

TEST(EaseShape, ElasticPeriodSetsTheWaveLength) {
  // With a period of 0.5 the first crest after the start lies a period later than the zero crossing.
  float s = 0.5f / 4;
  float t = s + 0.5f / 4;  // a quarter wave after the shift: sin = 1
  // At t = 0.25 the sine is 1, which leaves the decay alone: 2^-2.5 + 1, about 1.177.
  EXPECT_NEAR(EvaluateEase(Ease::OutElastic, t, 1.0f, 0.5f), std::exp2(-10 * t) + 1, 1e-5f);
}

TEST(EaseShape, BackOvershootIsTheAmplitude) {
  // Zero must count as a real overshoot here and not as a request for the default, which would
  // give about -0.088.
  EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6f);  // no overshoot: a cubic
  // An overshoot of 3 dips to 0.25 * (4 * 0.5 - 3) = -0.25.
  EXPECT_LT(EvaluateEase(Ease::InBack, 0.5f, 3.0f), EvaluateEase(Ease::InBack, 0.5f));
}

TEST(EaseShape, FlashCountDecidesWhereItEnds) {
  // An even number of strokes ends back at 0, an odd number at 1.
  EXPECT_NEAR(EvaluateEase(Ease::Flash, 1, 2.0f), 0, 1e-6f);  // there and back
  // Half the time is exactly one of the two strokes, so this is the peak.
  EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.5f, 2.0f), 1, 1e-6f);
  EXPECT_NEAR(EvaluateEase(Ease::Flash, 1, 5.0f), 1, 1e-6f);
  EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.5f, 1.0f), 0.5f, 1e-6f);  // one stroke is linear
}

}  // namespace
