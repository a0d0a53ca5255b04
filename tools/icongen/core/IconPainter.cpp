/*
 * Paints each icon pixel by pixel from distance functions: a pixel's centre is mapped into the
 * unit square, its distance to a shape is turned into coverage, and the coverage serves as alpha
 * or as a blend weight. The small and large icons share the silhouette and the ball's geometry, so
 * a change there alters both. The share picture is the large icon flattened onto white. WriteIcons
 * paints and saves all three, stopping at the first failure.
 */
#include "tools/icongen/core/IconPainter.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <system_error>

#include <glm/glm.hpp>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace icongen {
namespace {

// Shapes in a unit square, y down; negative inside, in units of the square's side.
float Circle(glm::vec2 p, glm::vec2 centre, float radius) { return glm::length(p - centre) - radius; }

// Measures to the nearest point of the segment from a to b. Clamping t to 0..1 is what rounds the
// ends, and a and b must differ, since the squared length is a divisor.
float Capsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) {
  glm::vec2 ab = b - a;
  float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - (a + ab * t)) - radius;
}

// q is how far the point lies beyond an inner square that is smaller by `corner`. The first term
// counts outside that square, the second inside it. With inset 0.02 and corner 0.2, the middle
// gives q = -0.28 on both axes and a distance of -0.28 - 0.2 = -0.48, just the way to the edge at
// 0.98.
float RoundedSquare(glm::vec2 p, float inset, float corner) {
  glm::vec2 q = glm::abs(p - glm::vec2(0.5f)) - glm::vec2(0.5f - inset - corner);
  return glm::length(glm::max(q, glm::vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - corner;
}

constexpr glm::vec2 BALL_CENTRE{0.6f, 0.5f};
constexpr float BALL_RADIUS = 0.27f;

// The ball and three speed lines trailing to its left.
float Silhouette(glm::vec2 p) {
  float shape = Circle(p, BALL_CENTRE, BALL_RADIUS);
  // Each row holds y, then the left and right ends in x. Taking the minimum of the distances joins
  // the shapes into one.
  const float lines[3][3] = {{0.36f, 0.12f, 0.28f}, {0.5f, 0.06f, 0.24f}, {0.64f, 0.12f, 0.28f}};
  for (const auto& line : lines) shape = std::min(shape, Capsule(p, {line[1], line[0]}, {line[2], line[0]}, 0.035f));
  return shape;
}

// Coverage of a pixel by a shape whose distance is `d` side units, for a side of `size` pixels.
float Coverage(float d, int size) { return std::clamp(0.5f - d * static_cast<float>(size), 0.0f, 1.0f); }

// Stores straight alpha: the colour is not multiplied by it. Clamping comes before the conversion
// so that a value over 1 cannot wrap round in the byte.
void Put(RgbaImage& image, int x, int y, glm::vec4 colour) {
  uint8_t* out = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
  for (int c = 0; c < 4; ++c) out[c] = static_cast<uint8_t>(std::lround(std::clamp(colour[c], 0.0f, 1.0f) * 255.0f));
}

RgbaImage Blank(int size) { return {size, size, std::vector<uint8_t>(static_cast<size_t>(size) * size * 4, 0)}; }

// Samples the middle of a pixel, which keeps the image symmetric: for a size of 4, x runs 0.125,
// 0.375, 0.625, 0.875.
glm::vec2 PixelCentre(int x, int y, int size) {
  return {(static_cast<float>(x) + 0.5f) / static_cast<float>(size), (static_cast<float>(y) + 0.5f) / static_cast<float>(size)};
}

bool WritePng(const RgbaImage& image, const std::filesystem::path& path) {
  if (stbi_write_png(path.string().c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) != 0)
    return true;
  std::cerr << "icongen: cannot write " << path << "\n";
  return false;
}

}  // namespace

// Only alpha carries the shape; the colour stays white even where the pixel is clear, so soft
// edges have no dark fringe. Coverage is 0.5 on the outline and goes from 1 to 0 over one pixel's
// width.
RgbaImage PaintSmallIcon(int size) {
  RgbaImage image = Blank(size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      Put(image, x, y, {1, 1, 1, Coverage(Silhouette(PixelCentre(x, y, size)), size)});
  return image;
}

RgbaImage PaintLargeIcon(int size) {
  RgbaImage image = Blank(size);
  const glm::vec3 top{0.98f, 0.52f, 0.29f};
  const glm::vec3 bottom{0.98f, 0.25f, 0.27f};
  // With y pointing down, the negative y puts the light above.
  const glm::vec3 light{0.3f, -0.45f, 0.84f};  // towards the viewer, from the upper left
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      glm::vec2 p = PixelCentre(x, y, size);
      glm::vec3 colour = glm::mix(top, bottom, p.y);
      // Taking the ball's coverage out of the silhouette leaves just the speed lines, as the ball
      // is shaded separately below.
      float lines = Coverage(Silhouette(p), size) * (1 - Coverage(Circle(p, BALL_CENTRE, BALL_RADIUS), size));
      colour = glm::mix(colour, glm::vec3(1), lines * 0.85f);
      // A sphere's normal from the offset to the centre, lit by one light and a little ambient.
      glm::vec2 offset = (p - BALL_CENTRE) / BALL_RADIUS;
      float ball = Coverage(Circle(p, BALL_CENTRE, BALL_RADIUS), size);
      if (ball > 0) {
        // Pixels on the soft edge can lie just outside the radius, where the root of a negative
        // number would give NaN.
        float z = std::sqrt(std::max(0.0f, 1 - glm::dot(offset, offset)));
        glm::vec3 normal{offset.x, offset.y, z};
        float lit = 0.55f + 0.45f * std::max(0.0f, glm::dot(normal, glm::normalize(light)));
        // The light's length is about 1, so adding the viewer's direction (0, 0, 1) gives the
        // direction halfway between them. The high power keeps the highlight small.
        float shine = std::pow(std::max(0.0f, glm::dot(normal, glm::normalize(light + glm::vec3(0, 0, 1)))), 40.0f);
        glm::vec3 ballColour = glm::min(glm::vec3(0.93f, 0.94f, 0.97f) * lit + glm::vec3(shine * 0.4f), glm::vec3(1));
        colour = glm::mix(colour, ballColour, ball);
      }
      // The square's coverage is the alpha of the whole icon, so it also cuts the corners of the
      // gradient.
      Put(image, x, y, {colour, Coverage(RoundedSquare(p, 0.02f, 0.2f), size)});
    }
  }
  return image;
}

// Blends each channel over white, then makes the pixel opaque, since JPEG holds no alpha. A
// channel of 100 with alpha 128 becomes about 50 + 127 = 177; a clear pixel becomes 255.
RgbaImage PaintShareIcon(int size) {
  RgbaImage image = PaintLargeIcon(size);
  for (size_t i = 0; i < image.rgba.size(); i += 4) {
    float alpha = image.rgba[i + 3] / 255.0f;
    for (size_t c = 0; c < 3; ++c)
      image.rgba[i + c] = static_cast<uint8_t>(std::lround(image.rgba[i + c] * alpha + 255.0f * (1 - alpha)));
    image.rgba[i + 3] = 255;
  }
  return image;
}

// Creating the notifications folder also creates assetDir when it is absent, so Icon.jpg has a
// place to go. Icons written before a failure stay on disk.
bool WriteIcons(const std::filesystem::path& assetDir) {
  std::filesystem::path folder = assetDir / "notifications";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::cerr << "icongen: cannot create " << folder << ": " << error.message() << "\n";
    return false;
  }
  if (!WritePng(PaintSmallIcon(96), folder / "icon_small.png")) return false;
  if (!WritePng(PaintLargeIcon(256), folder / "icon_large.png")) return false;
  RgbaImage share = PaintShareIcon(512);
  std::filesystem::path jpg = assetDir / "Icon.jpg";
  if (stbi_write_jpg(jpg.string().c_str(), share.width, share.height, 4, share.rgba.data(), 92) != 0) return true;
  std::cerr << "icongen: cannot write " << jpg << "\n";
  return false;
}

}  // namespace icongen
