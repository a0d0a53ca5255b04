/*
 * Keeps entries in a vector and finds them by a linear scan with exact name comparison. Put never
 * adds a name twice, so Find and Remove can stop at the first match.
 */
#include "services/cloudsave/SaveDictionary.h"

#include <algorithm>

void SaveDictionary::Put(std::string_view name, std::vector<uint8_t> bytes) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [name](const Entry& e) { return e.first == name; });
  if (it != entries_.end())
    it->second = std::move(bytes);
  else
    entries_.emplace_back(std::string(name), std::move(bytes));
}

const std::vector<uint8_t>* SaveDictionary::Find(std::string_view name) const {
  auto it = std::find_if(entries_.begin(), entries_.end(), [name](const Entry& e) { return e.first == name; });
  // The pointer leads into the vector, so it must not be used after a later Put or Remove.
  return it == entries_.end() ? nullptr : &it->second;
}

bool SaveDictionary::Remove(std::string_view name) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [name](const Entry& e) { return e.first == name; });
  if (it == entries_.end()) return false;
  entries_.erase(it);
  return true;
}
