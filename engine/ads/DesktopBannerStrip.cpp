/*
 * Builds a coloured strip with one label on its own canvas and lays it out again in every late
 * frame, so a change of the screen's density or safe area moves and resizes it. Open builds the
 * object while it is inactive, and Build already places the strip once, so it has its size when it
 * first becomes active.
 */
#include "engine/ads/DesktopBannerStrip.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/Screen.h"

namespace engine {
namespace {
constexpr glm::vec4 STRIP{0.97f, 0.78f, 0.2f, 1};
constexpr glm::vec4 LABEL{0.12f, 0.1f, 0.05f, 1};
// In phone units, like the strip's width and height.
constexpr float LABEL_UNITS = 16;
}  // namespace

Handle<DesktopBannerStrip> DesktopBannerStrip::Open(const std::string& adUnit) {
  GameObject& root = GameObject::Create("AdBanner");
  root.KeepOnSceneLoad();
  root.SetActive(false);
  DesktopBannerStrip& banner = root.AddComponent<DesktopBannerStrip>();
  banner.Build(adUnit);
  root.SetActive(true);
  return &banner;
}

DesktopBannerStrip::Placement DesktopBannerStrip::PlaceOnScreen() {
  // At 320 dots per inch the scale is 2 and the strip 640 x 100 pixels; in a safe area that starts
  // at x 0 and is 1080 wide, it begins at x 220.
  float scale = Screen::dpi() / UNITS_DPI;
  float width = WIDTH_UNITS * scale;
  float height = HEIGHT_UNITS * scale;
  Rect safe = Screen::safeArea();
  return {safe.x + (safe.width - width) / 2, safe.y, width, height};
}

void DesktopBannerStrip::Build(const std::string& adUnit) {
  GameObject& root = gameObject();
  RectTransform::Of(root);
  root.AddComponent<Canvas>().sortingOrder = SORTING_ORDER;  // no scaler: its units are pixels

  GameObject& strip = GameObject::Create("Strip", &root);
  RectTransform& rect = RectTransform::Of(strip);
  // With anchors and pivot at the bottom left, the pixel values of PlaceOnScreen can be used
  // unchanged as position and size.
  rect.SetAnchors({0, 0}, {0, 0});
  rect.pivot = {0, 0};
  strip.AddComponent<Image>().color = STRIP;

  GameObject& label = GameObject::Create("Label", &strip);
  RectTransform::Of(label).StretchToParent();
  Text& text = label.AddComponent<Text>();
  text.text = "Ad  " + adUnit;
  text.alignment = TextAnchor::MiddleCenter;
  text.color = LABEL;
  text.raycastTarget = false;
  Place();
}

void DesktopBannerStrip::OnLateFrame() { Place(); }

void DesktopBannerStrip::Place() {
  // The children are looked up by the names Build gave them, so the names must change together.
  GameObject* strip = gameObject().Find("Strip");
  if (!strip) return;
  Placement place = PlaceOnScreen();
  RectTransform& rect = RectTransform::Of(*strip);
  rect.anchoredPosition = {place.x, place.y};
  rect.sizeDelta = {place.width, place.height};
  if (GameObject* label = strip->Find("Label"))
    if (Text* text = label->GetComponent<Text>()) text->fontSize = LABEL_UNITS * Screen::dpi() / UNITS_DPI;
}

}  // namespace engine
