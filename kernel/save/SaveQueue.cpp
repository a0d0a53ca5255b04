#include "kernel/save/SaveQueue.h"

void SaveQueue::Save(std::string_view name, std::vector<uint8_t> data) {
  for (SaveQueueElement& element : elements_) {
    if (element.name == name) {
      element.data = std::move(data);
      return;
    }
  }
  if (elements_.size() >= MAX_SAVE_QUEUE_SIZE) return;
  elements_.push_back({std::string(name), std::move(data)});
}

std::optional<SaveQueueElement> SaveQueue::TakeFirst() {
  if (elements_.empty()) return std::nullopt;
  SaveQueueElement first = std::move(elements_.front());
  elements_.pop_front();
  return first;
}

const SaveQueueElement* SaveQueue::Find(std::string_view name) const {
  for (const SaveQueueElement& element : elements_)
    if (element.name == name) return &element;
  return nullptr;
}
