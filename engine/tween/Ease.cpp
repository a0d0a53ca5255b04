/*
 * Maps a time fraction to eased progress. EvaluateEase clamps the time and picks the formula:
 * simple powers, sines and circles are written in place, while bounce, elastic, back and flash
 * curves go to helpers that take the shape parameters. Nothing here holds state, so the same
 * arguments give the same progress.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float TWO_PI = 2 * PI;

// Four pieces of one parabola, shifted so that neighbours meet at height 1, where the bounce hits.
// For t = 0.5 the second piece applies: t becomes about -0.045 and the result is 0.765625.
float OutBounce(float t) {
  constexpr float N = 7.5625f;
  constexpr float D = 2.75f;
  if (t < 1 / D) return N * t * t;
  if (t < 2 / D) {
    t -= 1.5f / D;
    return N * t * t + 0.75f;
  }
  if (t < 2.5f / D) {
    t -= 2.25f / D;
    return N * t * t + 0.9375f;
  }
  t -= 2.625f / D;
  return N * t * t + 0.984375f;
}

// The phase shift that makes an elastic curve of amplitude `a` pass through its end points.
struct ElasticShape {
  float amplitude;
  float period;
  float shift;
};
// The shift makes the sine equal -1 / amplitude at phase zero, so that OutElastic's formula starts
// at 0. An amplitude of 2 gives a twelfth of the period. Below 1 the arcsine has no value, so the
// amplitude is raised to 1, whose shift is a quarter period.
ElasticShape MakeElastic(std::optional<float> amplitude, float period, float defaultPeriod) {
  ElasticShape shape{amplitude.value_or(DEFAULT_ELASTIC_AMPLITUDE), period > 0 ? period : defaultPeriod, 0};
  if (shape.amplitude < 1) {
    shape.amplitude = 1;
    shape.shift = shape.period / 4;
  } else {
    shape.shift = shape.period / TWO_PI * std::asin(1 / shape.amplitude);
  }
  return shape;
}

float InElastic(float t, const ElasticShape& e) {
  // The end points are returned directly because the decaying factor is still 2^-10 at the far
  // end, not 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  t -= 1;
  return -(e.amplitude * std::exp2(10 * t) * std::sin((t - e.shift) * TWO_PI / e.period));
}

float OutElastic(float t, const ElasticShape& e) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return e.amplitude * std::exp2(-10 * t) * std::sin((t - e.shift) * TWO_PI / e.period) + 1;
}

float InOutElastic(float t, const ElasticShape& e) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // Time now runs from -1 to 1. At 0 the wave is -1, so both halves meet at 0.5.
  t = t * 2 - 1;
  float wave = e.amplitude * std::sin((t - e.shift) * TWO_PI / e.period);
  if (t < 0) return -0.5f * std::exp2(10 * t) * wave;
  return 0.5f * std::exp2(-10 * t) * wave + 1;
}

// Negative while t is below s / (s + 1), about 0.63 for the default overshoot; this is the pull
// back before the move.
float InBack(float t, float s) { return t * t * ((s + 1) * t - s); }
float OutBack(float t, float s) {
  t -= 1;
  return t * t * ((s + 1) * t + s) + 1;
}
float InOutBack(float t, float s) {
  // Each half is drawn at half height, which would shrink the overshoot. The larger s makes up for
  // it: by default the curve still dips about 0.1 below 0, as InBack does.
  s *= 1.525f;
  t *= 2;
  if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
  t -= 2;
  return 0.5f * (t * t * ((s + 1) * t + s) + 2);
}

float InOutQuad(float t) { return t < 0.5f ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2; }

// Flashes run between start and end `count` times, each stroke shaped by the variant's curve:
// an odd count ends at the end value, an even one back at the start.
float FlashCurve(Ease variant, float t, std::optional<float> amplitude) {
  int count = std::max(1, static_cast<int>(std::lround(amplitude.value_or(DEFAULT_FLASH_COUNT))));
  float scaled = t * static_cast<float>(count);
  // Without the cap, t = 1 would begin a stroke past the last one. With a count of 3 it stays in
  // stroke 2 with local = 1.
  int stroke = std::min(static_cast<int>(scaled), count - 1);
  float local = scaled - static_cast<float>(stroke);
  float shaped = local;
  if (variant == Ease::InFlash) shaped = local * local;
  if (variant == Ease::OutFlash) shaped = 1 - (1 - local) * (1 - local);
  if (variant == Ease::InOutFlash) shaped = InOutQuad(local);
  // Odd strokes run backwards. With a count of 3, t = 0.5 is halfway through stroke 1.
  return stroke % 2 == 0 ? shaped : 1 - shaped;
}

}  // namespace

std::optional<Ease> EaseFromCode(int code) {
  // Relies on the codes having no gaps and on InOutFlash being the last; an ease added after it
  // must move this bound.
  if (code < 0 || code > static_cast<int>(Ease::InOutFlash)) return std::nullopt;
  return static_cast<Ease>(code);
}

float EvaluateEase(Ease ease, float t, std::optional<float> amplitude, float period) {
  t = std::clamp(t, 0.0f, 1.0f);
  // The time left. Out curves are the In curves mirrored through it.
  float u = 1 - t;
  switch (ease) {
    case Ease::Unset:
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * PI / 2);
    case Ease::OutSine: return std::sin(t * PI / 2);
    case Ease::InOutSine: return -(std::cos(PI * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - u * u;
    case Ease::InOutQuad: return InOutQuad(t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - u * u * u;
    // The factor 4, like 8 and 16 for the higher powers, makes both halves reach 0.5 at the
    // middle.
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * u * u * u;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1 - u * u * u * u;
    case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - 8 * u * u * u * u;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: return 1 - u * u * u * u * u;
    case Ease::InOutQuint: return t < 0.5f ? 16 * t * t * t * t * t : 1 - 16 * u * u * u * u * u;
    // 2^-10 is not 0, so the start needs its own case; OutExpo has the same at its end.
    case Ease::InExpo: return t <= 0 ? 0 : std::exp2(10 * t - 10);
    case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
    case Ease::InOutExpo:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(10 - 20 * t)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - u * u);
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - 4 * u * u) + 1) / 2;
    case Ease::InElastic: return InElastic(t, MakeElastic(amplitude, period, DEFAULT_ELASTIC_PERIOD));
    case Ease::OutElastic: return OutElastic(t, MakeElastic(amplitude, period, DEFAULT_ELASTIC_PERIOD));
    case Ease::InOutElastic:
      return InOutElastic(t, MakeElastic(amplitude, period, DEFAULT_IN_OUT_ELASTIC_PERIOD));
    case Ease::InBack: return InBack(t, amplitude.value_or(DEFAULT_BACK_OVERSHOOT));
    case Ease::OutBack: return OutBack(t, amplitude.value_or(DEFAULT_BACK_OVERSHOOT));
    case Ease::InOutBack: return InOutBack(t, amplitude.value_or(DEFAULT_BACK_OVERSHOOT));
    case Ease::InBounce: return 1 - OutBounce(u);
    case Ease::OutBounce: return OutBounce(t);
    // Two half-height bounces, the first mirrored: t = 0.25 gives (1 - 0.765625) / 2, about 0.117.
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash: return FlashCurve(ease, t, amplitude);
  }
  // Reached only by a value that is no enumerator, which eases linearly.
  return t;
}

}  // namespace engine
