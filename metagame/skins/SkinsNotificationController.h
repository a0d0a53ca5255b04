#pragma once
// The badge on a skins-screen tab: how many of its pack's skins are new, plus one when a locked
// skin of a gems page is affordable. The count over all packs is what the start menu's skins
// button shows.
//
// Children by name: "Text". The badge's own object carries a panel group and an animated widget.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

class SkinsNotificationController final : public engine::Component {
  COMPONENT_TYPE(SkinsNotificationController)
 public:
  bool initialized = false;
  bool showing = false;
  int32_t cachedNewSkinCount = -1;

  // New skins of the pack (of all packs without one), plus 1 when one of its skins can be bought.
  // Before the skins screen is built nothing is known to be buyable, so only new skins count.
  static int32_t GetNotificationCount(std::optional<std::string_view> pack);
  static int32_t GetCount() { return GetNotificationCount(std::nullopt); }

  void Init();
  void Refresh(std::string_view packId, bool justOpened);

 protected:
  void OnFirstFrame() override;

 private:
  engine::Handle<engine::Text> text;
  engine::Handle<engine::CanvasGroup> canvasGroup;
};
