/*
 * Draws the interface's icons and boxes from distance functions instead of image files. Find looks
 * a name up among the finished sprites, and on a miss runs its maker, which samples a shape at
 * each pixel and writes the result into a texture. Shapes return a distance in pixels that is
 * negative inside and positive outside, with y pointing up. Most of them are built by joining and
 * cutting simple parts, and parts that should look like one piece overlap or touch so that no gap
 * shows between them.
 */
#include "engine/ui/GeneratedSprites.h"

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/SdfShapes.h"
#include "engine/ui/UiAtlas.h"

namespace engine::GeneratedSprites {

namespace {

using namespace SdfShapes;
using Shape = std::function<float(glm::vec2)>;
constexpr float PI = 3.14159265358979f;
// Icon shapes are written as fractions of S, so they keep their proportions if ICON_SIZE changes.
constexpr float S = ICON_SIZE;
const glm::vec2 C(S / 2, S / 2);

// Alpha 0.5 on the edge, rising to 1 SPREAD pixels inside and falling to 0 SPREAD pixels out.
uint8_t Encode(float distance) {
  // Half a SPREAD outside the edge gives 0.5 - 0.25 = 0.25, stored as 64.
  float a = glm::clamp(0.5f - distance / (2 * SPREAD), 0.0f, 1.0f);
  return static_cast<uint8_t>(a * 255 + 0.5f);
}

// Draws the shape into the shared atlas; a texture of its own when the atlas is full.
std::shared_ptr<Sprite> DistanceSprite(std::string name, int width, int height, const Shape& shape) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  std::optional<UiRect> region = UiAtlas::Shared().Allocate(width, height);
  // Both branches leave rect as the area to draw in, so the loop below works the same for the
  // atlas and for a separate texture.
  if (region) {
    sprite->texture = UiAtlas::Shared().texture();
    sprite->rect = *region;
  } else {
    sprite->texture = std::make_shared<UiTexture>(width, height, UiTexture::Kind::DistanceField);
    sprite->rect = {0, 0, static_cast<float>(width), static_cast<float>(height)};
  }
  // The shape is sampled in its own coordinates, from 0 to width and height; only the write is
  // shifted to the region's corner.
  int x0 = static_cast<int>(sprite->rect.x), y0 = static_cast<int>(sprite->rect.y);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      sprite->texture->SetPixel(x0 + x, y0 + y, 255, 255, 255, Encode(shape({x + 0.5f, y + 0.5f})));
  sprite->texture->MarkChanged(y0, y0 + height);
  return sprite;
}

std::shared_ptr<const Sprite> Icon(std::string name, const Shape& shape) {
  return DistanceSprite(std::move(name), ICON_SIZE, ICON_SIZE, shape);
}

float BoxShape(glm::vec2 p) {
  float inset = SPREAD / 2;  // room outside the edge for the field to fade
  glm::vec2 half(BOX_SIZE / 2.0f - inset);
  // With the inset the box's edge lies SPREAD / 2 inside the texture on all sides.
  return RoundedBox(p, glm::vec2(BOX_SIZE / 2.0f), half, BOX_CORNER_RADIUS);
}

std::shared_ptr<const Sprite> RoundedBoxSprite() {
  auto sprite = DistanceSprite("rounded-box", BOX_SIZE, BOX_SIZE, BoxShape);
  // Inset plus corner radius, so the whole curve of each corner lies within the border.
  sprite->border = glm::vec4(BOX_CORNER_RADIUS + SPREAD / 2);
  return sprite;
}

// A rounded box whose lower band is darker, like a key pressed into the screen; a coverage
// texture because it has two tones.
std::shared_ptr<const Sprite> BevelledBoxSprite() {
  constexpr float BEVEL = 14;
  auto texture = std::make_shared<UiTexture>(BOX_SIZE, BOX_SIZE);
  for (int y = 0; y < BOX_SIZE; ++y) {
    for (int x = 0; x < BOX_SIZE; ++x) {
      glm::vec2 p(x + 0.5f, y + 0.5f);
      float outer = BoxShape(p);
      // Moving the sample point down by BEVEL moves the shape up by as much. The lowest 14 pixels
      // of the box are then outside the face and form the dark band.
      float face = BoxShape(p - glm::vec2(0, BEVEL)) ;
      // Coverage fades over a single pixel around the edge, unlike the wide ramp of Encode.
      float coverage = glm::clamp(0.5f - outer, 0.0f, 1.0f);
      // The larger of the two distances is the overlap of both shapes, which keeps the face from
      // rising above the box.
      float onFace = glm::clamp(0.5f - glm::max(face, outer), 0.0f, 1.0f);
      // The band gets 0.72 of full brightness, 183, and the face 255.
      auto shade = static_cast<uint8_t>(255 * (0.72f + 0.28f * onFace));
      texture->SetPixel(x, y, shade, shade, shade, static_cast<uint8_t>(coverage * 255 + 0.5f));
    }
  }
  // One side is wider by BEVEL so that the dark band lies within the border as well.
  float border = BOX_CORNER_RADIUS + SPREAD / 2;
  return Sprite::Whole("bevelled-box", texture, {border, border + BEVEL, border, border});
}

// Turns the sample point clockwise about the icon's centre, so the drawn shape appears turned
// anticlockwise. With 90 degrees the top of the icon samples the tip of the right arrow, which
// makes it point up.
glm::vec2 Rotate(glm::vec2 p, float degrees) {
  float a = degrees * PI / 180, c = std::cos(a), s = std::sin(a);
  glm::vec2 d = p - C;
  return C + glm::vec2(c * d.x + s * d.y, -s * d.x + c * d.y);
}

float ArrowRight(glm::vec2 p) {
  float head = Polygon(p, {{S * 0.52f, S * 0.18f}, {S * 0.88f, S * 0.5f}, {S * 0.52f, S * 0.82f}});
  // The shaft ends at 0.58 S, past the head's base at 0.52 S, so the two join without a seam.
  float shaft = RoundedBox(p, {S * 0.36f, S * 0.5f}, {S * 0.22f, S * 0.1f}, S * 0.04f);
  return Union({head, shaft});
}

float Gear(glm::vec2 p) {
  glm::vec2 d = p - C;
  float angle = std::atan2(d.y, d.x);
  constexpr int TEETH = 8;
  // Square-ish teeth: the rim's radius steps up where the cosine of the tooth phase is high.
  float tooth = glm::smoothstep(-0.2f, 0.2f, std::cos(angle * TEETH));
  // The cosine peaks eight times per turn. The radius is 0.33 S between the teeth and 0.42 S on
  // them, and the narrow smoothstep makes the flanks steep.
  float rim = glm::length(d) - (S * 0.33f + S * 0.09f * tooth);
  // The factor 0.8 leaves the edge where it is, at zero, and only flattens the field around it.
  return Subtract(rim * 0.8f, Circle(p, C, S * 0.14f));
}

float Key(glm::vec2 p) {
  float bow = Subtract(Circle(p, {S * 0.3f, S * 0.5f}, S * 0.2f), Circle(p, {S * 0.3f, S * 0.5f}, S * 0.09f));
  // Starts at 0.42 S, within the bow but clear of its hole, which ends at 0.39 S.
  float shaft = RoundedBox(p, {S * 0.66f, S * 0.5f}, {S * 0.24f, S * 0.06f}, S * 0.02f);
  // Both teeth reach up to 0.47 S, into the shaft, whose lower edge is at 0.44 S.
  float tooth1 = RoundedBox(p, {S * 0.8f, S * 0.39f}, {S * 0.04f, S * 0.08f}, S * 0.01f);
  float tooth2 = RoundedBox(p, {S * 0.66f, S * 0.41f}, {S * 0.03f, S * 0.06f}, S * 0.01f);
  return Union({bow, shaft, tooth1, tooth2});
}

float Lock(glm::vec2 p) {
  float body = RoundedBox(p, {S * 0.5f, S * 0.36f}, {S * 0.3f, S * 0.24f}, S * 0.06f);
  glm::vec2 centre(S * 0.5f, S * 0.6f);
  float shackleRing = std::abs(glm::length(p - centre) - S * 0.18f) - S * 0.06f;
  // Only the upper half of the ring is wanted. Below its centre two straight legs replace it and
  // run down to 0.5 S, inside the body, whose top is at 0.6 S.
  float shackle = p.y >= centre.y ? shackleRing
                                  : Union({Capsule(p, centre + glm::vec2(-S * 0.18f, 0), centre + glm::vec2(-S * 0.18f, -S * 0.1f), S * 0.06f),
                                           Capsule(p, centre + glm::vec2(S * 0.18f, 0), centre + glm::vec2(S * 0.18f, -S * 0.1f), S * 0.06f)});
  float keyhole = Union({Circle(p, {S * 0.5f, S * 0.4f}, S * 0.06f),
                         Capsule(p, {S * 0.5f, S * 0.4f}, {S * 0.5f, S * 0.26f}, S * 0.025f)});
  // The keyhole is cut after the joining, so it goes through whatever lies there.
  return Subtract(Union({body, shackle}), keyhole);
}

float Share(glm::vec2 p) {
  glm::vec2 a(S * 0.28f, S * 0.5f), b(S * 0.72f, S * 0.76f), c(S * 0.72f, S * 0.24f);
  float r = S * 0.12f;
  // The links run between circle centres, so their ends are hidden inside the circles.
  return Union({Circle(p, a, r), Circle(p, b, r), Circle(p, c, r), Capsule(p, a, b, S * 0.04f),
                Capsule(p, a, c, S * 0.04f)});
}

float Video(glm::vec2 p) {
  float body = RoundedBox(p, {S * 0.4f, S * 0.5f}, {S * 0.28f, S * 0.22f}, S * 0.06f);
  // The lens's tip at 0.66 S lies just inside the body, which ends at 0.68 S.
  float lens = Polygon(p, {{S * 0.66f, S * 0.5f}, {S * 0.92f, S * 0.7f}, {S * 0.92f, S * 0.3f}});
  return Union({body, lens});
}

float Home(glm::vec2 p) {
  float roof = Polygon(p, {{S * 0.5f, S * 0.88f}, {S * 0.92f, S * 0.5f}, {S * 0.08f, S * 0.5f}});
  float walls = RoundedBox(p, {S * 0.5f, S * 0.34f}, {S * 0.28f, S * 0.22f}, S * 0.03f);
  // The door reaches down to 0.11 S, below the walls' end at 0.12 S, so it cuts an open doorway
  // with no sill.
  float door = RoundedBox(p, {S * 0.5f, S * 0.24f}, {S * 0.08f, S * 0.13f}, S * 0.02f);
  return Subtract(Union({roof, walls}), door);
}

float Speaker(glm::vec2 p) {
  float box = RoundedBox(p, {S * 0.24f, S * 0.5f}, {S * 0.09f, S * 0.12f}, S * 0.02f);
  float cone = Polygon(p, {{S * 0.3f, S * 0.38f}, {S * 0.52f, S * 0.18f}, {S * 0.52f, S * 0.82f}, {S * 0.3f, S * 0.62f}});
  glm::vec2 d = p - glm::vec2(S * 0.5f, S * 0.5f);
  // Two sound waves: arcs of rings, only to the right of the cone.
  float facing = glm::abs(std::atan2(d.y, d.x)) < 0.75f ? 0.0f : S;
  // Outside about 43 degrees to either side, facing adds a whole icon width to the distance, which
  // removes that part of the ring. The waves are centred at 0.5 S with radii 0.17 S and 0.3 S.
  float near = std::abs(glm::length(d) - S * 0.17f) - S * 0.035f + facing;
  float far = std::abs(glm::length(d) - S * 0.3f) - S * 0.035f + facing;
  return Union({box, cone, near, far});
}

float Vibration(glm::vec2 p) {
  float phone = Subtract(RoundedBox(p, C, {S * 0.16f, S * 0.3f}, S * 0.05f), RoundedBox(p, C, {S * 0.1f, S * 0.23f}, S * 0.02f));
  // side gives the direction of the bends: -1 sends them left and 1 right, away from the phone on
  // both sides.
  auto zigzag = [&](float x, float side) {
    return Union({Capsule(p, {x, S * 0.62f}, {x + side * S * 0.06f, S * 0.54f}, S * 0.025f),
                  Capsule(p, {x + side * S * 0.06f, S * 0.54f}, {x, S * 0.46f}, S * 0.025f),
                  Capsule(p, {x, S * 0.46f}, {x + side * S * 0.06f, S * 0.38f}, S * 0.025f)});
  };
  return Union({phone, zigzag(S * 0.26f, -1), zigzag(S * 0.74f, 1)});
}

float Bell(glm::vec2 p) {
  float dome = Union({Circle(p, {S * 0.5f, S * 0.6f}, S * 0.2f), RoundedBox(p, {S * 0.5f, S * 0.45f}, {S * 0.2f, S * 0.15f}, S * 0.02f)});
  // Its lower edge at 0.26 S is where the clapper's top touches.
  float rim = RoundedBox(p, {S * 0.5f, S * 0.3f}, {S * 0.3f, S * 0.04f}, S * 0.04f);
  float clapper = Circle(p, {S * 0.5f, S * 0.19f}, S * 0.07f);
  float knob = Circle(p, {S * 0.5f, S * 0.83f}, S * 0.05f);
  return Union({dome, rim, clapper, knob});
}

float Close(glm::vec2 p) {
  float a = S * 0.24f, b = S * 0.76f;
  return Union({Capsule(p, {a, a}, {b, b}, S * 0.07f), Capsule(p, {a, b}, {b, a}, S * 0.07f)});
}

// A circular arrow, three quarters round, turning anticlockwise from the top.
float Restart(glm::vec2 p) {
  glm::vec2 d = p - C;
  float angle = std::atan2(d.y, d.x);  // -pi..pi, 0 to the right
  float ring = std::abs(glm::length(d) - S * 0.28f) - S * 0.06f;
  // The open part runs from about 11 to 80 degrees. Adding S there moves the ring's distance far
  // outside, so nothing is drawn.
  float gap = angle > 0.2f && angle < 1.4f ? S : 0.0f;  // the open quarter at the upper right
  // The head's base is centred at 0.78 S, the middle of the ring's stroke at the top, and is wider
  // than the stroke.
  float head = Polygon(p, {{S * 0.5f, S * 0.92f}, {S * 0.5f, S * 0.64f}, {S * 0.7f, S * 0.78f}});
  return Union({ring + gap, head});
}


using Maker = std::function<std::shared_ptr<const Sprite>()>;

// Holds functions and not sprites, so a shape takes atlas space only once it is asked for. The
// keys view string literals, which live as long as the program.
const std::map<std::string_view, Maker>& Makers() {
  static const std::map<std::string_view, Maker> makers = {
      {"rounded-box", RoundedBoxSprite},
      {"bevelled-box", BevelledBoxSprite},
      {"circle", [] { return Icon("circle", [](glm::vec2 p) { return Circle(p, C, S * 0.45f); }); }},
      {"ring", [] { return Icon("ring", [](glm::vec2 p) { return std::abs(glm::length(p - C) - S * 0.38f) - S * 0.07f; }); }},
      {"star", [] { return Icon("star", [](glm::vec2 p) { return Star(p, C - glm::vec2(0, S * 0.03f), S * 0.46f, S * 0.2f, 5); }); }},
      {"heart", [] { return Icon("heart", [](glm::vec2 p) { return Heart(p, C, S * 0.86f); }); }},
      {"gem", [] {
         return Icon("gem", [](glm::vec2 p) {
           return Polygon(p, {{S * 0.28f, S * 0.8f}, {S * 0.72f, S * 0.8f}, {S * 0.92f, S * 0.58f}, {S * 0.5f, S * 0.1f},
                              {S * 0.08f, S * 0.58f}});
         });
       }},
      {"key", [] { return Icon("key", Key); }},
      {"lock", [] { return Icon("lock", Lock); }},
      {"check-mark", [] {
         return Icon("check-mark", [](glm::vec2 p) {
           // Both strokes end in this point, so their round ends merge into one corner.
           glm::vec2 corner(S * 0.4f, S * 0.26f);
           return Union({Capsule(p, {S * 0.16f, S * 0.5f}, corner, S * 0.08f),
                         Capsule(p, corner, {S * 0.86f, S * 0.76f}, S * 0.08f)});
         });
       }},
      {"arrow-right", [] { return Icon("arrow-right", ArrowRight); }},
      {"arrow-left", [] { return Icon("arrow-left", [](glm::vec2 p) { return ArrowRight(Rotate(p, 180)); }); }},
      {"arrow-up", [] { return Icon("arrow-up", [](glm::vec2 p) { return ArrowRight(Rotate(p, 90)); }); }},
      {"arrow-down", [] { return Icon("arrow-down", [](glm::vec2 p) { return ArrowRight(Rotate(p, -90)); }); }},
      {"gear", [] { return Icon("gear", Gear); }},
      {"share", [] { return Icon("share", Share); }},
      {"play", [] {
         return Icon("play", [](glm::vec2 p) { return Polygon(p, {{S * 0.26f, S * 0.14f}, {S * 0.86f, S * 0.5f}, {S * 0.26f, S * 0.86f}}); });
       }},
      {"video", [] { return Icon("video", Video); }},
      {"home", [] { return Icon("home", Home); }},
      {"speaker", [] { return Icon("speaker", Speaker); }},
      {"vibration", [] { return Icon("vibration", Vibration); }},
      {"bell", [] { return Icon("bell", Bell); }},
      {"close", [] { return Icon("close", Close); }},
      {"restart", [] { return Icon("restart", Restart); }},
  };
  return makers;
}

}  // namespace

std::shared_ptr<const Sprite> Find(std::string_view name) {
  // The transparent comparison lets a string_view be looked up without building a string. The map
  // keeps its sprites for the rest of the run, so repeated calls share one object.
  static std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> made;
  if (auto found = made.find(name); found != made.end()) return found->second;
  auto maker = Makers().find(name);
  if (maker == Makers().end()) {
    Log::Error("No generated sprite named \"" + std::string(name) + "\"");
    // A failed name is not remembered, so each further request logs the error again.
    return nullptr;
  }
  return made[std::string(name)] = maker->second();
}

const std::vector<std::string_view>& Names() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> list;
    // The map is sorted by key, so the names come out in alphabetical order.
    for (const auto& [name, maker] : Makers()) list.push_back(name);
    return list;
  }();
  return names;
}

}  // namespace engine::GeneratedSprites
