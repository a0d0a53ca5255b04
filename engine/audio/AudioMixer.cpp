/*
 * Keeps the groups in a list they are never removed from, so an index stays valid as a group's id.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

namespace engine {

float AudioMixer::DecibelsToGain(float decibels) {
  // Above the limit, 0 dB gives 1 and −20 dB gives 0.1.
  if (!(decibels > SILENCE_DB)) return 0;  // NaN is silence too
  return std::pow(10.0f, decibels / 20.0f);
}

int AudioMixer::Group(std::string_view name, std::string_view volumeParameter) {
  // A known name keeps its first volume parameter; the one passed now is ignored.
  for (size_t i = 0; i < groups_.size(); ++i)
    if (groups_[i].name == name) return static_cast<int>(i);
  groups_.push_back({std::string(name), std::string(volumeParameter), 0});
  return static_cast<int>(groups_.size() - 1);
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  bool found = false;
  for (Entry& group : groups_) {
    if (group.volumeParameter != parameter) continue;
    group.decibels = decibels;
    found = true;
  }
  return found;
}

float AudioMixer::Gain(int group) const {
  // An unknown group, such as −1, leaves the source unscaled.
  if (group < 0 || group >= static_cast<int>(groups_.size())) return 1;
  return DecibelsToGain(groups_[static_cast<size_t>(group)].decibels);
}

}  // namespace engine
