#pragma once
// Encodes pictures painted in RGBA into an MP4 file, bit-exact, so the same recipe always gives
// the same bytes. The game plays MPEG-4 Part 2 ("mpeg4"); other encoders serve tests.

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace videogen {

struct VideoSpec {
  int width = 256;
  int height = 256;
  int framesPerSecond = 24;
  int frameCount = 72;
  std::string encoder = "mpeg4";
  int64_t bitRate = 600'000;
};

// Paints picture `frame` (0-based) into `rgba`: width * height * 4 bytes, top row first.
using Painter = std::function<void(int frame, std::span<uint8_t> rgba)>;

bool WriteVideo(const std::string& path, const VideoSpec& spec, const Painter& paint, std::string& error);

}  // namespace videogen
