#pragma once
// The files waiting to be written, each with the whole image of its latest save, in units: a unit
// is one file, or the files of a save group, written together. A file is in one unit at most: one
// saved again before its write starts keeps its place and takes the newer image, so it is written
// once, and a group that shares a file with queued units takes them in, at the earliest place.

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

using SaveQueueUnit = std::vector<SaveQueueElement>;

class SaveQueue {
 public:
  static constexpr size_t MAX_SAVE_QUEUE_SIZE = 50;

  // Replaces the queued image of `name`, or appends it; a further unit beyond the limit is dropped.
  void Save(std::string_view name, std::vector<uint8_t> data);
  // Queues the files as one unit, merged with every queued unit holding one of them; these images
  // are the newer ones.
  void SaveTogether(SaveQueueUnit files);
  // Puts back a unit whose write failed: merged like SaveTogether, but images queued since are
  // newer and are kept.
  void Requeue(SaveQueueUnit files);
  std::optional<SaveQueueUnit> TakeFirst();

  bool IsEmpty() const { return units_.empty(); }
  size_t Size() const { return units_.size(); }
  const SaveQueueElement* Find(std::string_view name) const;
  const std::deque<SaveQueueUnit>& units() const { return units_; }

 private:
  void Merge(SaveQueueUnit files, bool filesAreNewer);

  std::deque<SaveQueueUnit> units_;
};
