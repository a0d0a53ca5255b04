/*
 * Paints each flag pixel by pixel from a function that maps a point to a colour, and wraps the
 * texture in a sprite. Find looks in its cache first, then in the pattern table, and draws only on
 * a miss, so repeated requests for a flag share one sprite. A new flag needs just an entry in the
 * table.
 */
#include "leaderboard/panel/FlagSprites.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Log.h"

namespace FlagSprites {

namespace {

using Colour = glm::u8vec3;
// The colour of the flag at a point, x and y in 0..1 from the lower-left corner.
using Pattern = std::function<Colour(float x, float y)>;

const Colour RED{206, 32, 41}, WHITE{245, 245, 245}, BLUE{0, 82, 180}, YELLOW{255, 205, 0}, GREEN{0, 140, 69},
    BLACK{20, 20, 20}, GOLD{255, 190, 0}, ORANGE{255, 130, 0};

// The height is flipped because y grows upwards while bands are listed from the top: with three
// bands, y = 0.9 gives 0.3 and so band 0. The min keeps y = 0, which gives 3, in the last band.
Pattern Horizontal(std::initializer_list<Colour> topToBottom) {
  std::vector<Colour> bands(topToBottom);
  return [bands](float, float y) {
    auto i = static_cast<size_t>((1 - y) * static_cast<float>(bands.size()));
    return bands[std::min(i, bands.size() - 1)];
  };
}

Pattern Vertical(std::initializer_list<Colour> leftToRight) {
  std::vector<Colour> bands(leftToRight);
  return [bands](float x, float) {
    auto i = static_cast<size_t>(x * static_cast<float>(bands.size()));
    return bands[std::min(i, bands.size() - 1)];
  };
}

// The half-widths differ because x and y span different lengths: on 48 by 32 pixels both bars come
// out a little over 8 pixels thick.
Colour Cross(float x, float y) {
  bool onCross = std::abs(x - 0.36f) < 0.09f || std::abs(y - 0.5f) < 0.13f;
  return onCross ? BLUE : WHITE;
}

// A five-pointed star in the upper left of a red field.
Colour Star(float x, float y) {
  glm::vec2 d((x - 0.25f) * 1.5f, y - 0.68f);  // the flag is 3:2, the star round
  float r = glm::length(d);
  // With x as the first argument the angle is measured from straight up, so one point of the star
  // faces up.
  float angle = std::atan2(d.x, d.y);
  constexpr float POINT = 6.2831853f / 5;
  float wrapped = std::fmod(std::abs(angle), POINT) / POINT;  // 0 at a point, 0.5 between two
  // The outline's radius runs from 0.2 at a point to 0.08 midway between two.
  float edge = 0.2f - 0.12f * std::min(wrapped, 1 - wrapped) * 2;
  return r < edge ? YELLOW : RED;
}

const std::map<std::string, Pattern, std::less<>>& Patterns() {
  static const std::map<std::string, Pattern, std::less<>> patterns = {
      {"flag-red-white", Horizontal({RED, WHITE})},
      {"flag-blue-yellow", Horizontal({BLUE, YELLOW})},
      {"flag-green-white-red", Vertical({GREEN, WHITE, RED})},
      {"flag-black-red-gold", Horizontal({BLACK, RED, GOLD})},
      {"flag-white-blue-cross", Cross},
      {"flag-orange-white-green", Vertical({ORANGE, WHITE, GREEN})},
      {"flag-red-star", Star},
  };
  return patterns;
}

std::shared_ptr<const engine::Sprite> Draw(std::string_view name, const Pattern& pattern) {
  auto texture = std::make_shared<engine::UiTexture>(WIDTH, HEIGHT);
  for (int y = 0; y < HEIGHT; ++y) {
    for (int x = 0; x < WIDTH; ++x) {
      // Samples at the pixel's centre; row 0 is the bottom of the flag.
      Colour c = pattern((static_cast<float>(x) + 0.5f) / WIDTH, (static_cast<float>(y) + 0.5f) / HEIGHT);
      texture->SetPixel(x, y, c.r, c.g, c.b, 255);
    }
  }
  texture->MarkChanged(0, HEIGHT);
  return engine::Sprite::Whole(std::string(name), texture);
}

}  // namespace

std::shared_ptr<const engine::Sprite> Find(std::string_view name) {
  static std::map<std::string, std::shared_ptr<const engine::Sprite>, std::less<>> drawn;
  if (auto found = drawn.find(name); found != drawn.end()) return found->second;
  auto pattern = Patterns().find(name);
  // An unknown name isn't cached, so each request for it logs again.
  if (pattern == Patterns().end()) {
    engine::Log::Error("No flag named \"" + std::string(name) + "\"");
    return nullptr;
  }
  return drawn.emplace(std::string(name), Draw(name, pattern->second)).first->second;
}

}  // namespace FlagSprites
