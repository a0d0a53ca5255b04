#pragma once
// Screen capture: the pixels of the bound framebuffer, and PNG files of them.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/AtomicFile.h"

namespace engine {

struct ScreenImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // rows from the top, 4 bytes per pixel

  // Pixel at (x, y) counted from the top-left; {0,0,0,0} outside the image.
  std::array<uint8_t, 4> At(int x, int y) const;
};

namespace Screenshot {
// Reads the currently bound framebuffer (the window's after a frame). A negative size is refused
// with a logged error and gives an empty image.
ScreenImage Capture(int width, int height);
// Writes a PNG whole or not at all (through a temporary file in the same folder); false (and a
// logged error) when the image is empty or the file cannot be written.
bool WritePng(const ScreenImage& image, const std::string& path);
// The same without logging, for a worker thread; the result says why it failed.
FileResult SavePng(const ScreenImage& image, const std::string& path);
}  // namespace Screenshot

}  // namespace engine
