/*
 * Runs one ad view: Init loads a video, Show plays it and starts the impression delay, and a tap
 * or a video error hands the ad to the manager. `lumoraAdData` ties these together: both endings
 * empty it, so whichever comes first wins and later events do nothing until Init fills it again.
 */
#include "crosspromo/manager/LumoraAd.h"

#include <algorithm>

#include "crosspromo/manager/LumoraAdManager.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTexture.h"
#include "engine/video/VideoPlayer.h"

void LumoraAd::FindParts() {
  if (partsFound_) return;
  // Set before the lookups, so they run once even when a part is missing, and the callbacks are
  // not added twice.
  partsFound_ = true;
  if (engine::GameObject* video = gameObject().Find("VideoParent/Video"))
    player_ = engine::Handle<engine::VideoPlayer>(video->GetComponent<engine::VideoPlayer>());
  if (engine::GameObject* name = gameObject().Find("Name"))
    name_ = engine::Handle<engine::Text>(name->GetComponent<engine::Text>());
  group_ = engine::Handle<engine::CanvasGroup>(gameObject().GetComponent<engine::CanvasGroup>());
  if (!player_) engine::Log::Error("The ad view has no video player at \"VideoParent/Video\"", ToString());
  if (!name_) engine::Log::Error("The ad view has no text at \"Name\"", ToString());
  // Tags inside a game's name are shown as plain characters.
  if (name_) name_->richText = false;
  if (player_) {
    // The callback holds a handle instead of `this`, so a call after the view is gone does
    // nothing.
    engine::Handle<LumoraAd> self(this);
    player_->onError = [self](const std::string& reason) {
      if (self) self->OnVideoError(reason);
    };
  }
  if (auto* button = gameObject().GetComponent<engine::Button>()) {
    engine::Handle<LumoraAd> self(this);
    button->onClick.AddListener([self] {
      if (self) self->OnClick();
    });
  }
}

bool LumoraAd::Init(const LumoraAdData& data, std::string& error) {
  FindParts();
  // Stored before the source is set, since OnVideoError ignores a report while there is no record.
  lumoraAdData = data;
  if (!player_) {
    error = "the ad view has no video player";
    return false;
  }
  player_->Stop();
  std::optional<std::string> location = LumoraAdManager::GetAdFileLocation(data.adId);
  if (!location) {
    error = "no video file";
    return false;
  }
  if (!player_->SetSource(*location, error)) return false;
  // Paints over the picture left by an earlier video until the new one delivers its own.
  ClearRenderTexture(*player_->targetTexture());
  return true;
}

void LumoraAd::ClearRenderTexture(engine::UiTexture& texture) {
  std::fill(texture.pixels().begin(), texture.pixels().end(), uint8_t{255});
  texture.MarkChanged();
}

void LumoraAd::Show() {
  // Ends a delay still running from an earlier Show, which could otherwise report an impression
  // for the new ad too early.
  StopAllRoutines();
  StartRoutine(ShowInternal());
}

engine::Routine LumoraAd::ShowInternal() {
  impressionComplete = false;
  if (name_ && lumoraAdData) name_->text = lumoraAdData->gameName;
  if (player_) player_->Play();
  co_await engine::WaitRealSeconds{IMPRESSION_DELAY};
  // A tap or an error during the wait has emptied the record, and then nothing is reported here.
  if (!impressionComplete && lumoraAdData) {
    LumoraAdManager::OnImpression(*lumoraAdData);
    impressionComplete = true;
  }
}

void LumoraAd::OnClick() {
  if (!lumoraAdData) return;
  // A tap before the delay is over counts as an impression at once, so the manager gets the
  // impression before the click.
  if (!impressionComplete) {
    LumoraAdManager::OnImpression(*lumoraAdData);
    impressionComplete = true;
  }
  // The copy outlives the reset, and resetting before the call makes a second tap find nothing.
  const LumoraAdData tapped = *lumoraAdData;
  lumoraAdData.reset();
  if (LumoraAdManager* manager = LumoraAdManager::instance.Get()) manager->OnClick(tapped);
}

void LumoraAd::SetAlpha(float alpha) {
  FindParts();
  if (group_) group_->alpha = alpha;
}

void LumoraAd::OnVideoError(const std::string& reason) {
  if (!lumoraAdData) return;
  const LumoraAdData failed = *lumoraAdData;
  lumoraAdData.reset();
  if (LumoraAdManager* manager = LumoraAdManager::instance.Get()) manager->OnVideoFailed(failed, reason);
}
