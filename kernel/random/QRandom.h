#pragma once
// The one place the game draws random numbers. Unseeded operations share one generator, seeded
// from the clock unless a seed is set (a replayed run then draws the same numbers again); seeded
// operations build their own generator from the seed for that call, so a seed and an input give
// the same result on every machine. Integer ranges exclude their upper end.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "kernel/random/QCollection.h"
#include "kernel/random/SubtractiveGenerator.h"

namespace Utils {

class QRandom {
 public:
  using Generator = SubtractiveGenerator;

  // A {min, max} range kept as a constant by its users.
  template <class T>
  struct Domain {
    Domain(T min, T max) : min(min), max(max) {}
    const T min;
    const T max;
  };

  // The shared generator, created at first use.
  static Generator& R();
  // Restarts the shared generator from `seed`: every unseeded draw after it is repeatable.
  static void SetSeed(int32_t seed);

  static int32_t Range(int32_t min, int32_t max) { return R().Next(min, max); }
  static int32_t Range(int32_t min, int32_t max, int32_t seed) { return Generator(seed).Next(min, max); }
  // May return max itself when the draw rounds up in single precision.
  static float Range(float min, float max) { return (max - min) * static_cast<float>(R().NextDouble()) + min; }
  // Uniform in [0, 1); never 1, unlike Range(0.0f, 1.0f).
  static float Value();
  static int32_t Range(const Domain<int32_t>& domain) { return Range(domain.min, domain.max); }
  static float Range(const Domain<float>& domain) { return Range(domain.min, domain.max); }

  static int32_t Index(int32_t size) { return R().Next(size); }
  // Weighted picks: -1 when there is nothing to pick (no weights, or none above 0).
  static int32_t Index(std::span<const int32_t> probabilities);
  static int32_t Index(std::span<const float> probabilities);
  static int32_t Index(std::span<const float> probabilities, int32_t seed);
  // Without replacement: skips the entries marked in chosenObjects and marks the one picked;
  // -1 and nothing marked when the two lengths differ.
  static int32_t Index(std::span<const float> probabilities, std::vector<bool>& chosenObjects);

  // A uniform pick; none (logged) from an empty list.
  template <class T>
  static const T* Random(std::span<const T> items) {
    if (items.empty()) {
      LogEmptyPick();
      return nullptr;
    }
    return &items[static_cast<size_t>(Index(static_cast<int32_t>(items.size())))];
  }
  template <class T>
  static const T* Random(const std::vector<T>& list) {
    return Random(std::span<const T>(list));
  }

  // `count` different elements in draw order; nothing when count exceeds the list's length.
  template <class T>
  static std::optional<std::vector<T>> Randoms(const std::vector<T>& list, int32_t count, int32_t seed) {
    Generator r(seed);
    return Randoms(list, count, r);
  }
  template <class T>
  static std::optional<std::vector<T>> Randoms(const std::vector<T>& list, int32_t count, Generator& r);

  template <class T>
  static void Shuffle(std::span<T> items, int32_t seed) {
    Generator r(seed);
    Shuffle(items, r);
  }
  template <class T>
  static void Shuffle(std::vector<T>& list, int32_t seed) {
    Shuffle(std::span<T>(list), seed);
  }
  template <class T>
  static void Shuffle(std::vector<T>& list, Generator& r) {
    Shuffle(std::span<T>(list), r);
  }
  // Each step sends a drawn element to the last unsettled place.
  template <class T>
  static void Shuffle(std::span<T> items, Generator& r) {
    for (int32_t m = static_cast<int32_t>(items.size()); m > 1;) {
      int32_t k = r.Next(m);
      --m;
      QCollection::Swap(items, k, m);
    }
  }

 private:
  static void LogEmptyPick();
  static int32_t WeightedPick(std::span<const float> weights, std::vector<bool>* chosen, Generator& r);
};

template <class T>
std::optional<std::vector<T>> QRandom::Randoms(const std::vector<T>& list, int32_t count, Generator& r) {
  if (count > static_cast<int32_t>(list.size())) return std::nullopt;
  std::vector<T> remaining = list;
  std::vector<T> drawn;
  for (int32_t i = 0; i < count; ++i) {
    auto k = static_cast<size_t>(r.Next(static_cast<int32_t>(remaining.size())));
    drawn.push_back(remaining[k]);
    remaining.erase(remaining.begin() + static_cast<long>(k));
  }
  return drawn;
}

}  // namespace Utils
