#pragma once
// Shows the game to others: shares it through the share sheet with the game's icon (or a fresh
// screenshot) and a text that links to its store page, and opens the game's Instagram account, in
// the Instagram app when it comes to the front and on the web otherwise. One request at a time:
// another made meanwhile is dropped.

#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace Utils {
class QSocial {
 public:
  // The one call into the share sheet; returns at once.
  static void ShareImage(const std::string& path, const std::string& title, const std::string& subject,
                         const std::string& text);
};
}  // namespace Utils

class SocialManager : public engine::Component {
  COMPONENT_TYPE(SocialManager)

 public:
  static constexpr const char* ICON_ASSET = "Icon.jpg";
  static constexpr const char* SHARED_ICON = "SharePictures/Icon.jpg";

  static engine::Handle<SocialManager> instance;

  bool inProgress = false;
  bool gameLostFocus = false;

  void ShareSimple();
  void ShareScreenshot();
  void OpenInstagram(std::function<void()> callback = {});

  static std::string GetShareTitle();
  static std::string GetShareSubject();
  static std::string GetShareText();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Routine ShareSimpleRoutine();
  engine::Routine ShareScreenshotRoutine();
  engine::Routine InstagramRoutine(std::function<void()> callback);

  int pauseListener_ = 0;
};
