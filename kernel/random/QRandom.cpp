/*
 * Draws random values and weighted indexes from one shared generator, or from a seeded one for a
 * single call. The Index overloads all end in WeightedPick, which checks its input before drawing.
 * A result of -1 from its checks means that nothing could be picked.
 */
#include "kernel/random/QRandom.h"

#include <cmath>

#include "engine/core/Log.h"
#include "kernel/random/WeightedPick.h"

namespace Utils {

QRandom::Generator& QRandom::R() {
  // Created from the clock on first use; SetSeed assigns a new state to this same object.
  static Generator shared = Generator::FromClock();
  return shared;
}

void QRandom::SetSeed(int32_t seed) { R() = Generator(seed); }

float QRandom::Value() {
  // A double just below 1 rounds up to 1 in single precision.
  float u = static_cast<float>(R().NextDouble());
  return u < 1.0f ? u : std::nextafter(1.0f, 0.0f);
}

void QRandom::LogEmptyPick() { engine::Log::Error("Random pick from an empty list: nothing picked", "QRandom"); }

int32_t QRandom::Index(std::span<const int32_t> probabilities) {
  std::vector<float> weights(probabilities.begin(), probabilities.end());
  return WeightedPick(weights, nullptr, R());
}

int32_t QRandom::Index(std::span<const float> probabilities) { return WeightedPick(probabilities, nullptr, R()); }

int32_t QRandom::Index(std::span<const float> probabilities, int32_t seed) {
  // A local generator leaves the shared sequence where it was.
  Generator r(seed);
  return WeightedPick(probabilities, nullptr, r);
}

int32_t QRandom::Index(std::span<const float> probabilities, std::vector<bool>& chosenObjects) {
  return WeightedPick(probabilities, &chosenObjects, R());
}

int32_t QRandom::WeightedPick(std::span<const float> weights, std::vector<bool>* chosen, Generator& r) {
  // Nothing is drawn when there is nothing to pick.
  if (weights.empty() || (chosen && chosen->size() != weights.size())) return -1;
  float sum = 0;
  // Entries already chosen do not count: weights 2, 3 and 5 with the second chosen sum to 7.
  for (size_t i = 0; i < weights.size(); ++i)
    if (!chosen || !(*chosen)[i]) sum += weights[i];
  // Reached when everything is chosen or all weights are zero; returning here leaves the generator
  // unadvanced.
  if (sum <= 0) return -1;
  return PickWeighted(weights, chosen, static_cast<float>(r.NextDouble()));
}

}  // namespace Utils
