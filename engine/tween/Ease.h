#pragma once
// The easing curves of the tween library. The numeric codes are the ones level files store, so
// they never change. Every curve maps a time fraction in [0, 1] to a progress that starts at 0 and
// (except for an even number of flashes) ends at 1; elastic, back and flash curves take a shape
// parameter (amplitude, overshoot or flash count) and elastic curves a period.

#include <cstdint>
#include <optional>

namespace engine {

enum class Ease : uint8_t {
  Unset = 0,  // the tween manager's default ease
  Linear = 1,
  InSine = 2,
  OutSine = 3,
  InOutSine = 4,
  InQuad = 5,
  OutQuad = 6,
  InOutQuad = 7,
  InCubic = 8,
  OutCubic = 9,
  InOutCubic = 10,
  InQuart = 11,
  OutQuart = 12,
  InOutQuart = 13,
  InQuint = 14,
  OutQuint = 15,
  InOutQuint = 16,
  InExpo = 17,
  OutExpo = 18,
  InOutExpo = 19,
  InCirc = 20,
  OutCirc = 21,
  InOutCirc = 22,
  InElastic = 23,
  OutElastic = 24,
  InOutElastic = 25,
  InBack = 26,
  OutBack = 27,
  InOutBack = 28,
  InBounce = 29,
  OutBounce = 30,
  InOutBounce = 31,
  Flash = 32,
  InFlash = 33,
  OutFlash = 34,
  InOutFlash = 35,
};

// Shape parameters when a tween sets none.
constexpr float DEFAULT_BACK_OVERSHOOT = 1.70158f;
constexpr float DEFAULT_ELASTIC_AMPLITUDE = 1.0f;
constexpr float DEFAULT_ELASTIC_PERIOD = 0.3f;          // in fractions of the tween's duration
constexpr float DEFAULT_IN_OUT_ELASTIC_PERIOD = 0.45f;  // the same period spread over both halves
constexpr float DEFAULT_FLASH_COUNT = 3.0f;             // there, back and there again

// The ease of a stored code; nothing for codes outside 0 to 35.
std::optional<Ease> EaseFromCode(int code);

// Progress at time fraction `t` (clamped to [0, 1]). `amplitude` is the elastic amplitude, the back
// overshoot or the flash count (rounded, at least 1), each with its default when absent; `period`
// is the elastic period as a fraction of the duration, 0 for the default. Unset reads as linear:
// the tween manager resolves it to its default ease before calling this.
float EvaluateEase(Ease ease, float t, std::optional<float> amplitude = {}, float period = 0);

}  // namespace engine
