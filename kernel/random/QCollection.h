#pragma once
// Element swaps for arrays and lists alike.

#include <span>
#include <utility>

namespace Utils {

class QCollection {
 public:
  template <class T>
  static void Swap(std::span<T> items, int index1, int index2) {
    std::swap(items[static_cast<size_t>(index1)], items[static_cast<size_t>(index2)]);
  }
};

}  // namespace Utils
