#pragma once
// dynamic_cast from a component to a type, with the answer remembered per dynamic type. Finding a
// component by type asks every component of an object, thousands of times while a level is built,
// and a cast that fails walks the class tree comparing type names at each step.

#include <typeinfo>
#include <unordered_map>

namespace engine {

template <class T, class From>
T* ComponentCast(From* component) {
  // Keyed by the address of the dynamic type's type_info: a type with two of them is only asked
  // about twice. Whether it can be a T is all that is kept; the cast itself stays dynamic_cast.
  static std::unordered_map<const std::type_info*, bool> canBe;
  const std::type_info* type = &typeid(*component);
  auto found = canBe.find(type);
  if (found == canBe.end()) {
    T* cast = dynamic_cast<T*>(component);
    canBe.emplace(type, cast != nullptr);
    return cast;
  }
  return found->second ? dynamic_cast<T*>(component) : nullptr;
}

}  // namespace engine
