#pragma once
// The files waiting to be written, each with the whole image of its latest save. A file saved
// again before its write starts keeps its place and takes the newer image, so it is written once.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SaveQueueElement {
  std::string name;
  std::vector<uint8_t> data;
};

class SaveQueue {
 public:
  static constexpr size_t MAX_SAVE_QUEUE_SIZE = 50;

  // Replaces the queued image of `name`, or appends it; a further file beyond the limit is dropped.
  void Save(std::string_view name, std::vector<uint8_t> data);
  std::optional<SaveQueueElement> TakeFirst();

  bool IsEmpty() const { return elements_.empty(); }
  size_t Size() const { return elements_.size(); }
  const SaveQueueElement* Find(std::string_view name) const;
  const std::deque<SaveQueueElement>& elements() const { return elements_; }

 private:
  std::deque<SaveQueueElement> elements_;
};
