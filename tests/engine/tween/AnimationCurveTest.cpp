/*
 * Evaluates curves made of keyframes, written as time, value, in tangent and out tangent, and
 * compares them with values worked out by hand. Between two keys the curve is a cubic shaped by
 * the first key's out tangent and the second key's in tangent. The last tests fill a curve from
 * JSON through a FieldReader.
 */
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/tween/AnimationCurve.h"

using engine::AnimationCurve;
using engine::DataError;
using engine::FieldReader;
using engine::Keyframe;

namespace {

TEST(AnimationCurve, StraightTangentsGiveAStraightLine) {
  AnimationCurve line({{0, 0, 1, 1}, {1, 1, 1, 1}});
  EXPECT_NEAR(line.Evaluate(0.25f), 0.25f, 1e-6f);
  EXPECT_NEAR(line.Evaluate(0.8f), 0.8f, 1e-6f);
}

TEST(AnimationCurve, FlatTangentsEaseInAndOut) {
  AnimationCurve curve({{0, 0, 0, 0}, {2, 4, 0, 0}});
  EXPECT_NEAR(curve.Evaluate(1), 2, 1e-6f);
  // Time 0.5 of 2 gives s = 0.25, and 0.1875 - 0.03125 = 0.15625 of the height 4 is 0.625.
  EXPECT_NEAR(curve.Evaluate(0.5f), 4 * 0.15625f, 1e-6f);  // 3s^2 - 2s^3 at s = 1/4
}

TEST(AnimationCurve, TangentsScaleWithTheSegmentLength) {
  // Over a segment of length 2, slopes of 1 at both ends are a straight line too.
  AnimationCurve curve({{0, 0, 1, 1}, {2, 2, 1, 1}});
  // Slopes are per unit of time, so they must be multiplied by the length 2. Without that the
  // result would be 0.40625.
  EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-6f);
}

TEST(AnimationCurve, OvershootsWithSteepTangents) {
  // An elastic-looking pop: past 1 and back.
  AnimationCurve curve({{0, 0, 0, 5}, {0.6f, 1.1f, 0, 0}, {1, 1, 0, 0}});
  EXPECT_NEAR(curve.Evaluate(0.6f), 1.1f, 1e-6f);
  // Two thirds into the first segment the value is about 1.04.
  EXPECT_GT(curve.Evaluate(0.4f), 1);
  EXPECT_NEAR(curve.Evaluate(1), 1, 1e-6f);
}

TEST(AnimationCurve, HoldsItsEndValuesOutsideItsKeys) {
  AnimationCurve curve({{1, 3, 0, 0}, {2, 5, 0, 0}});
  EXPECT_EQ(curve.Evaluate(-10), 3);
  EXPECT_EQ(curve.Evaluate(10), 5);
  // A single key holds its value at any time, and a curve without keys gives 0.
  EXPECT_EQ(AnimationCurve({{1, 7, 0, 0}}).Evaluate(3), 7);
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
}

TEST(AnimationCurve, InfiniteTangentHoldsTheValueToTheNextKey) {
  float step = std::numeric_limits<float>::infinity();
  AnimationCurve curve({{0, 1, 0, step}, {1, 2, step, 0}});
  // Holds right up to the next key, whose own time already yields the new value.
  EXPECT_EQ(curve.Evaluate(0.99f), 1);
  EXPECT_EQ(curve.Evaluate(1), 2);
}

TEST(AnimationCurve, KeysAreSortedByTime) {
  AnimationCurve curve({{1, 1, 1, 1}, {0, 0, 1, 1}});
  EXPECT_EQ(curve.keys().front().time, 0);
  EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-6f);
  // The keys span 0 to 1, so fraction and time coincide.
  EXPECT_NEAR(curve.EvaluateFraction(0.5f), 0.5f, 1e-6f);
}

TEST(AnimationCurve, ReadsKeysFromData) {
  auto json = nlohmann::json::parse(
      R"({"keys": [{"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}, {"time": 0, "value": 0,
      "outTangent": 1}]})");
  AnimationCurve curve;
  curve.ReadFields(FieldReader(json, "AppConfig.elasticEase"));
  ASSERT_EQ(curve.keys().size(), 2u);
  EXPECT_EQ(curve.keys()[0].inTangent, 0);  // absent tangents are flat
  EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 0.2f);
}

TEST(AnimationCurve, KeyWithoutATimeIsADataError) {
  auto json = nlohmann::json::parse(R"({"keys": [{"value": 1}]})");
  AnimationCurve curve;
  try {
    curve.ReadFields(FieldReader(json, "AppConfig.elasticEase"));
    FAIL() << "expected a DataError";
  } catch (const DataError& error) {
    EXPECT_NE(std::string(error.what()).find("keys[0].time"), std::string::npos) << error.what();
  }
  // A failed read leaves no half-read key behind.
  EXPECT_TRUE(curve.IsEmpty());
}

}  // namespace
