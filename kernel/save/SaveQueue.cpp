/*
 * Keeps pending writes in order of arrival and joins units that have a file in common. Both ways
 * in, saving and requeueing, end in Merge and differ in whose image wins. TakeFirst hands the
 * oldest unit to the caller and forgets it, so a failed write must be given back through Requeue.
 */
#include "kernel/save/SaveQueue.h"

#include <algorithm>
#include <iterator>

namespace {

SaveQueueElement* FindIn(SaveQueueUnit& unit, std::string_view name) {
  for (SaveQueueElement& element : unit)
    if (element.name == name) return &element;
  return nullptr;
}

bool Shares(SaveQueueUnit& unit, const SaveQueueUnit& files) {
  return std::ranges::any_of(files, [&unit](const SaveQueueElement& file) { return FindIn(unit, file.name); });
}

}  // namespace

void SaveQueue::Save(std::string_view name, std::vector<uint8_t> data) {
  SaveTogether({{std::string(name), std::move(data)}});
}

void SaveQueue::SaveTogether(SaveQueueUnit files) { Merge(std::move(files), true); }
void SaveQueue::Requeue(SaveQueueUnit files) { Merge(std::move(files), false); }

void SaveQueue::Merge(SaveQueueUnit files, bool filesAreNewer) {
  if (files.empty()) return;
  size_t first = 0;
  while (first < units_.size() && !Shares(units_[first], files)) ++first;
  if (first == units_.size()) {
    // The limit applies to a new unit alone: files that match a queued unit are still merged when
    // the queue is full.
    if (units_.size() >= MAX_SAVE_QUEUE_SIZE) return;
    units_.push_back(std::move(files));
    return;
  }
  // Since a file is in one unit only, the later units taken in hold none of the first one's files.
  for (size_t later = first + 1; later < units_.size();) {
    // With units [A], [B], [C], saving {A, C} leaves [A, C], [B]. The index stays put after an
    // erase because the next unit moves into that place.
    if (!Shares(units_[later], files)) {
      ++later;
      continue;
    }
    std::ranges::move(units_[later], std::back_inserter(units_[first]));
    units_.erase(units_.begin() + static_cast<long>(later));
  }
  // Bound after the loop, since erasing from a deque invalidates references to its elements.
  SaveQueueUnit& unit = units_[first];
  for (SaveQueueElement& file : files) {
    SaveQueueElement* queued = FindIn(unit, file.name);
    if (!queued)
      unit.push_back(std::move(file));
    else if (filesAreNewer)
      queued->data = std::move(file.data);
  }
}

std::optional<SaveQueueUnit> SaveQueue::TakeFirst() {
  if (units_.empty()) return std::nullopt;
  SaveQueueUnit first = std::move(units_.front());
  units_.pop_front();
  return first;
}

const SaveQueueElement* SaveQueue::Find(std::string_view name) const {
  for (const SaveQueueUnit& unit : units_)
    for (const SaveQueueElement& element : unit)
      if (element.name == name) return &element;
  return nullptr;
}
