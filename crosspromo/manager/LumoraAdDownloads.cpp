// The configuration request and the video downloads of LumoraAdManager.

#include <filesystem>
#include <system_error>

#include "crosspromo/data/LumoraAdId.h"
#include "crosspromo/data/LumoraConfigAnswer.h"
#include "crosspromo/manager/LumoraAdManager.h"
#include "engine/core/Log.h"
#include "engine/platform/BuildVersion.h"
#include "kernel/time/GameTime.h"
#include "kernel/utils/QFile.h"
#include "services/analytics/Analytics.h"
#include "services/sharing/OS.h"

namespace {

using engine::net::HttpOutcome;
using engine::net::HttpResponse;

bool IsHttps(const std::string& url) { return url.starts_with("https://"); }

// "<step>\n<code> \n <body>\n<error>", the form of every failure report of the two routines.
std::string FailureText(const char* step, long status, std::string_view body, std::string_view error) {
  // An address refused before any request passes status 0 and an empty body, which gives
  // "DownloadAds\n0 \n \n" and then the reason.
  return std::string(step) + "\n" + std::to_string(status) + " \n " + std::string(body) + "\n" + std::string(error);
}

// Where a video is streamed before it is whole: a leading dot, which no ad id has.
std::string PartialPath(const std::string& adId) {
  // The partial file lies in the same folder as the finished one, so the later rename stays within
  // one file system. The id "a.mp4" gives "Lumora/.download-a.mp4".
  return std::string(LumoraAdManager::AD_FOLDER) + "/.download-" + adId;
}

void RemovePersistent(const std::string& path) {
  // With an error code the removal does not throw for a file system error. A file that was never
  // created is no error, and a failed removal is ignored.
  std::error_code error;
  std::filesystem::remove(Utils::QFile::GetPersistentDataPath(path), error);
}

}  // namespace

// Both routines build their requests here, so the HTTPS rule, the redirects and the limits cannot
// drift apart. The caller adds what is its own: the entity tag or the file that receives the body.
engine::net::HttpRequest LumoraAdManager::MakeRequest(std::string url, size_t maxBodyBytes) const {
  engine::net::HttpRequest request;
  request.url = std::move(url);
  request.httpsOnly = true;
  request.followRedirects = true;
  request.timeoutSeconds = 0;
  request.connectTimeoutSeconds = config_.connectTimeoutSeconds;
  request.stallSeconds = config_.stallTimeoutSeconds;
  request.maxBodyBytes = maxBodyBytes;
  request.caFile = config_.trustedAuthorityFile;
  return request;
}

// This loop only watches the outcome; the client is polled in OnFrame, which does nothing until
// initialised_ is set. Init therefore sets that flag before it starts the routines.
engine::Routine LumoraAdManager::WaitForAnswer(engine::net::HttpClient::RequestId id) {
  while (http_.Result(id).outcome == HttpOutcome::Pending) co_await engine::NextFrame{};
}

engine::Routine LumoraAdManager::RefreshData() {
  const std::string endpoint = GetLumoraUrl();
  if (endpoint.empty()) co_return;
  if (!IsHttps(endpoint)) {
    engine::Log::Error("The cross-promotion's configuration address is not HTTPS; no request: " + endpoint);
    co_return;
  }
  // Our own values only, so they are joined as they are.
  const std::string url = endpoint + "?app=" + GetGameId() + "&ver=" + std::string(engine::BuildVersion()) +
                          "&plt=" + GetPlatform();
  // Only a connection error that is not a refusal goes round again. Any other outcome, good or
  // bad, ends the routine.
  for (;;) {
    engine::net::HttpRequest request = MakeRequest(url, MAX_CONFIG_BYTES);
    // The tag belongs to the last configuration that was applied. A 304 then means that the list
    // in state_ is still current.
    if (!state_.eTag.empty()) request.headers.emplace_back("If-None-Match", state_.eTag);
    const auto id = http_.Get(std::move(request));
    co_await WaitForAnswer(id);
    const HttpResponse& response = http_.Result(id);
    if (response.outcome == HttpOutcome::ConnectionError && !response.refused) {
      http_.Cancel(id);
      co_await engine::WaitSeconds{REFRESH_DATA_INTERVAL};
      continue;
    }
    // Status 200 is applied, 304 passes silently through both tests, and anything else, such as
    // 500 or a refused request, is reported.
    if (response.outcome == HttpOutcome::Answered && response.status == 200)
      ApplyConfiguration(response);
    else if (response.outcome != HttpOutcome::Answered || response.status != 304)
      Analytics::OnError(FailureText("RefreshData", response.status, response.body, response.error));
    // A value below zero ends a retry wait of the download loop, whatever the result of this
    // request was.
    downloadHandlerRemainingTimeForLoop_ = -1;
    http_.Cancel(id);
    co_return;
  }
}

void LumoraAdManager::ApplyConfiguration(const HttpResponse& response) {
  std::string error;
  std::optional<LumoraConfigAnswer> answer;
  // A body over the limit is never parsed. Until parsing has succeeded nothing in state_ changes,
  // so a bad answer leaves the old list in use.
  if (response.bodyTooLarge)
    error = "the answer is longer than " + std::to_string(MAX_CONFIG_BYTES) + " bytes";
  else
    answer = ParseLumoraConfigAnswer(response.body, error);
  if (!answer) {
    Analytics::OnError(FailureText("RefreshData", response.status, response.body, error));
    return;
  }
  // The tag is taken only after the body was parsed. Kept from an unreadable answer, it could
  // bring a 304 next time and the list would never be read.
  if (std::optional<std::string> tag = response.Header("ETag")) state_.eTag = *tag;
  if (answer->storePath) state_.storePath = *answer->storePath;
  if (answer->downloadPath) state_.downloadPath = *answer->downloadPath;
  for (const std::string& adId : answer->rejectedAdIds)
    Analytics::OnError("RefreshData\nthe ad id \"" + PrintableAdId(adId) +
                       "\" is not a plain file name; the ad is left out");
  // An answer without a list keeps the old ads, while an empty list replaces them.
  if (answer->ads) {
    for (LumoraAdData& ad : *answer->ads) {
      // The first old record of the same game hands down what the player did with it.
      for (const LumoraAdData& old : state_.ads)
        if (old.gameId == ad.gameId) {
          // Matching is by game, not by ad id: if a game shown 3 times gets a new video, its new
          // record starts at 3.
          ad.clicked = old.clicked;
          ad.showCount = old.showCount;
          break;
        }
      ad.installed = Utils::OS::IsGameInstalled(ad.gameId);
      ad.adFileExisted = IsAdFileExists(ad.adId);
    }
    // This invalidates every pointer and index into the old list, so no routine may hold one
    // across a co_await.
    state_.ads = std::move(*answer->ads);
  }
  // The flag must be set before the downloads are started, because DownloadAds returns at once
  // without it.
  state_.hasReceivedConfigFromServer = true;
  Save();
  StartDownloadsIfIdle();
}

void LumoraAdManager::StartDownloadsIfIdle() {
  // A running loop needs no restart: it chooses from state_.ads anew before each request and so
  // sees the new list.
  if (!isDownloadHandlerActive_) StartRoutine(DownloadAds());
}

engine::Routine LumoraAdManager::DownloadAds() {
  // When Init starts this routine before any configuration has ever been applied, it ends here and
  // ApplyConfiguration starts it later.
  if (!state_.hasReceivedConfigFromServer || state_.downloadPath.empty()) co_return;
  isDownloadHandlerActive_ = true;
  downloadHandlerRemainingTimeForLoop_ = -1;
  for (;;) {
    if (downloadHandlerRemainingTimeForLoop_ < 0) {
      const int32_t index = NextAdForDownload(state_.ads, GetGameId(), passedOver_);
      if (index < 0) break;
      // The id is copied because a configuration answer may replace the list while the request is
      // running.
      const std::string adId = state_.ads[static_cast<size_t>(index)].adId;
      if (!IsHttps(state_.downloadPath)) {
        Analytics::OnError(FailureText("DownloadAds", 0, "", "the download address is not HTTPS: " + state_.downloadPath));
        break;
      }
      engine::net::HttpRequest request = MakeRequest(state_.downloadPath + adId, MAX_VIDEO_BYTES);
      request.bodyFile = Utils::QFile::GetPersistentDataPath(PartialPath(adId));
      const auto id = http_.Get(std::move(request));
      co_await WaitForAnswer(id);
      // This call sets the timer: below zero for the next ad at once, above zero for a pause
      // before another try.
      OnVideoAnswer(adId, http_.Result(id));
      http_.Cancel(id);
    }
    downloadHandlerRemainingTimeForLoop_ -= GameTime::UnscaledDeltaTime();
    co_await engine::EndOfFrame{};
  }
  isDownloadHandlerActive_ = false;
}

void LumoraAdManager::OnVideoAnswer(const std::string& adId, const HttpResponse& response) {
  const std::string partial = PartialPath(adId);
  // A lost connection is not held against the ad: the partial file goes, and the ad stays in the
  // choice for a later try.
  if (response.outcome == HttpOutcome::ConnectionError && !response.refused) {
    RemovePersistent(partial);
    downloadHandlerRemainingTimeForLoop_ = DOWNLOAD_ADS_INTERVAL;
    return;
  }
  downloadHandlerRemainingTimeForLoop_ = -1;
  std::string error = response.error;
  if (response.outcome == HttpOutcome::Answered && response.status == 200) {
    if (response.bodyTooLarge) error = "the video is longer than " + std::to_string(MAX_VIDEO_BYTES) + " bytes";
    std::error_code renamed;
    if (!response.bodyTooLarge) {
      // The final name appears only for a complete file, since IsAdFileExists takes the mere
      // presence of that name as proof of a video.
      std::filesystem::rename(Utils::QFile::GetPersistentDataPath(partial),
                              Utils::QFile::GetPersistentDataPath(std::string(AD_FOLDER) + "/" + adId), renamed);
      if (!renamed) {
        // The list may have been replaced during the download, so the record is looked up again
        // and may be gone.
        if (LumoraAdData* record = CurrentRecord(adId)) record->adFileExisted = true;
        Save();
        return;
      }
      error = "the video could not be kept: " + renamed.message();
    }
  }
  // Asked for again it would fail again: the ad waits for the next run.
  RemovePersistent(partial);
  // NextAdForDownload gets this set, so the loop moves on to another ad instead of asking for this
  // one without end.
  passedOver_.insert(adId);
  Analytics::OnError(FailureText("DownloadAds", response.status, response.body, error));
}
