/*
 * Paints short animations frame by frame and hands them to WriteVideo, one file per recipe. Each
 * painter works out its picture from the frame number alone and starts by filling the whole
 * canvas, so no state passes between frames. The painters assume 256 by 256 pixels, while the
 * recipes set just the frame count, so the default size in VideoSpec has to match.
 */
#include "tools/videogen/core/VideoRecipes.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <numbers>
#include <span>

namespace videogen {

namespace {

struct Rgb {
  uint8_t r, g, b;
};

// Paints in one picture of a recipe's size.
class Canvas {
 public:
  // Keeps a view of the caller's pixels, not a copy; it must hold width * height * 4 bytes.
  Canvas(std::span<uint8_t> rgba, int width, int height) : rgba_(rgba), width_(width), height_(height) {}

  void Fill(Rgb colour) { Rect(0, 0, width_, height_, colour); }

  // The right and bottom edges are exclusive, and parts outside the picture are clipped, so shapes
  // may start at negative positions.
  void Rect(int x0, int y0, int x1, int y1, Rgb colour) {
    for (int y = std::max(0, y0); y < std::min(height_, y1); ++y)
      for (int x = std::max(0, x0); x < std::min(width_, x1); ++x) Put(x, y, colour);
  }

  void Disc(double cx, double cy, double radius, Rgb colour) {
    for (int y = static_cast<int>(cy - radius); y <= static_cast<int>(cy + radius); ++y)
      for (int x = static_cast<int>(cx - radius); x <= static_cast<int>(cx + radius); ++x)
        if (x >= 0 && y >= 0 && x < width_ && y < height_ && (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius)
          Put(x, y, colour);
  }

  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void Put(int x, int y, Rgb colour) {
    // Does no bounds check of its own, so callers clip first. Rows follow each other at 4 bytes a
    // pixel: (10, 2) at width 256 starts at byte 2088.
    uint8_t* pixel = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
    pixel[0] = colour.r, pixel[1] = colour.g, pixel[2] = colour.b, pixel[3] = 255;
  }

  std::span<uint8_t> rgba_;
  int width_;
  int height_;
};

constexpr double PI = std::numbers::pi;

// A ball hopping from pier to pier over the harbour.
void PaintHarbourHop(int frame, std::span<uint8_t> rgba) {
  Canvas c(rgba, 256, 256);
  c.Fill({74, 168, 232});
  c.Rect(0, 176, 256, 256, {26, 78, 138});
  for (int pier = 0; pier < 4; ++pier) c.Rect(pier * 72 + 8, 160, pier * 72 + 48, 176, {140, 94, 52});
  const double t = frame / 24.0;
  // One unit of t moves the ball 72 pixels, the pier spacing, so at t = 0, 1, 2 and 3 it is over
  // the pier centres 28, 100, 172 and 244.
  const double x = std::fmod(28 + t * 72, 256.0);
  // Zero at whole t, when the ball's lower edge, 144 + 16, touches the pier tops at 160.
  const double hop = std::abs(std::sin(t * PI));
  c.Disc(x, 144 - hop * 90, 16, {242, 140, 40});
}

// Crates dropping onto a growing stack in the orchard.
void PaintOrchardStack(int frame, std::span<uint8_t> rgba) {
  Canvas c(rgba, 256, 256);
  c.Fill({62, 158, 74});
  c.Rect(0, 224, 256, 256, {101, 67, 33});
  // Seven stages of 12 frames fill the recipe's 84 frames, so a replay starts again from an empty
  // stack.
  const int stacked = (frame / 12) % 7;
  for (int crate = 0; crate < stacked; ++crate) c.Rect(96, 192 - crate * 32, 160, 224 - crate * 32, {200, 50, 45});
  const double fall = (frame % 12) / 12.0;
  // The falling crate heads for the very place the next stage draws it at rest. At frame 30 two
  // crates are stacked, top is 128 and the fall is half done, so y is 48.
  const int top = 192 - stacked * 32;
  const int y = static_cast<int>(-32 + fall * (top + 32));
  c.Rect(96, y, 160, y + 32, {200, 50, 45});
  c.Disc(40, 60, 22, {236, 200, 64});
}

// A comet carrying its parcel around a small planet at night.
void PaintCometCourier(int frame, std::span<uint8_t> rgba) {
  Canvas c(rgba, 256, 256);
  c.Fill({20, 30, 60});
  c.Disc(128, 128, 36, {90, 160, 220});
  // One full turn takes 72 frames, the recipe's frame count, so the last frame leads back into the
  // first.
  const double angle = frame / 72.0 * 2 * PI;
  for (int tail = 5; tail >= 0; --tail) {
    // Each tail disc trails the one before by 0.12 radians, about 11 pixels on this orbit, and
    // shrinks from radius 14 at the head to 4.
    const double a = angle - tail * 0.12;
    c.Disc(128 + std::cos(a) * 90, 128 + std::sin(a) * 90, 14 - tail * 2, {245, 210, 60});
  }
}

}  // namespace

const std::vector<VideoRecipe>& Recipes() {
  static const std::vector<VideoRecipe> recipes = {
      {"harbour-hop.mp4", {.frameCount = 96}, PaintHarbourHop},
      {"orchard-stack.mp4", {.frameCount = 84}, PaintOrchardStack},
      {"comet-courier.mp4", {.frameCount = 72}, PaintCometCourier},
  };
  return recipes;
}

bool WriteAllVideos(const std::string& assetDir) {
  const std::filesystem::path folder = std::filesystem::path(assetDir) / "Lumora";
  std::error_code created;
  std::filesystem::create_directories(folder, created);
  // A folder that already exists is not an error, so the tool can run again over its own output.
  if (created) {
    std::cerr << "videogen: cannot create " << folder << ": " << created.message() << "\n";
    return false;
  }
  for (const VideoRecipe& recipe : Recipes()) {
    std::string error;
    if (!WriteVideo((folder / recipe.fileName).string(), recipe.spec, recipe.paint, error)) {
      std::cerr << "videogen: " << recipe.fileName << ": " << error << "\n";
      return false;
    }
  }
  return true;
}

}  // namespace videogen
