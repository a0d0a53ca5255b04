#pragma once
// Whole save-file images by file name, kept in the order their names were first added.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class SaveDictionary {
 public:
  using Entry = std::pair<std::string, std::vector<uint8_t>>;

  // Replaces the bytes of `name` in place, or adds it at the end.
  void Put(std::string_view name, std::vector<uint8_t> bytes);
  // The bytes of `name`, or null.
  const std::vector<uint8_t>* Find(std::string_view name) const;
  bool Remove(std::string_view name);

  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }
  const std::vector<Entry>& entries() const { return entries_; }
  bool operator==(const SaveDictionary&) const = default;

 private:
  std::vector<Entry> entries_;
};
