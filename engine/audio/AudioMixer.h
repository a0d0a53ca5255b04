#pragma once
// The mixer's groups. Each group's volume is a named parameter in decibels: a source playing
// into the group is scaled by 10^(dB/20), and −80 dB or less is silence.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer {
 public:
  static constexpr float SILENCE_DB = -80;

  static float DecibelsToGain(float decibels);

  // The group of that name, added at full volume when it is new.
  int Group(std::string_view name, std::string_view volumeParameter);
  // Sets every group whose volume parameter has that name; false when none has.
  bool SetFloat(std::string_view parameter, float decibels);
  float Gain(int group) const;

 private:
  struct Entry {
    std::string name;
    std::string volumeParameter;
    float decibels = 0;
  };
  std::vector<Entry> groups_;
};

}  // namespace engine
