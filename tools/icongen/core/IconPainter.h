#pragma once
// The game's icons, painted from shapes at build time: the notification icons (a small white
// silhouette for the status bar, a large coloured one beside the text) and the picture sent with a
// share. Same output on every run.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace icongen {

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // rows top to bottom

  const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// A rolling ball with speed lines, white on transparent: the platform tints it.
RgbaImage PaintSmallIcon(int size);
// The same ball, shaded, on a rounded square in the game's warm colours.
RgbaImage PaintLargeIcon(int size);

// The large icon on white, with no transparency: the picture shared with the game's link.
RgbaImage PaintShareIcon(int size);

// Writes "notifications/icon_small.png", "notifications/icon_large.png" and the share picture
// "Icon.jpg" under `assetDir`.
bool WriteIcons(const std::filesystem::path& assetDir);

}  // namespace icongen
