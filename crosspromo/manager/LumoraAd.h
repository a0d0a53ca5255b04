#pragma once
// The ad view on the start screen: a transparency group on its own object, the video in
// "VideoParent/Video" (a video player drawing into the RawImage there), the game's name in
// "Name" (plain text, never markup from a server) and a button on its own object whose press
// is a tap. The impression is reported once per show, after 1 s or at a tap before that.

#include <optional>
#include <string>

#include "crosspromo/data/LumoraAdData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"

namespace engine {
class UiTexture;
}

class LumoraAd : public engine::Component {
  COMPONENT_TYPE(LumoraAd)

 public:
  static constexpr float IMPRESSION_DELAY = 1;

  std::optional<LumoraAdData> lumoraAdData;
  bool impressionComplete = false;

  // Prepares a show: keeps the record, opens its video and clears the picture to white. False,
  // with the reason, when the video cannot be played; then nothing of it may be shown.
  bool Init(const LumoraAdData& data, std::string& error);
  static void ClearRenderTexture(engine::UiTexture& texture);
  void Show();
  void OnClick();
  void SetAlpha(float alpha);

  engine::VideoPlayer* player() { return FindParts(), player_.Get(); }
  engine::Text* nameText() { return FindParts(), name_.Get(); }

 protected:
  void OnCreate() override { FindParts(); }

 private:
  // The view lies inactive until its first show, so its parts are found at first use.
  void FindParts();
  engine::Routine ShowInternal();
  void OnVideoError(const std::string& reason);

  engine::Handle<engine::VideoPlayer> player_;
  engine::Handle<engine::Text> name_;
  engine::Handle<engine::CanvasGroup> group_;
  bool partsFound_ = false;
};
