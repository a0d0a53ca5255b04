#pragma once
// The store's in-app review flow: ask for a review flow, then launch it with what the request
// returned. Each step answers later, on the main thread, from Poll. The game learns nothing about
// whether the player rated. The desktop has no store: its every request fails with
// SERVICE_UNAVAILABLE a frame later.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

class InAppReview {
 public:
  enum class Error { NO_ERROR, SERVICE_UNAVAILABLE, NETWORK_ERROR, PLAY_STORE_NOT_FOUND, INTERNAL_ERROR };
  struct ReviewInfo {
    int64_t token = 0;
  };
  using RequestAnswer = std::function<void(Error, ReviewInfo)>;
  using LaunchAnswer = std::function<void(Error)>;

  virtual ~InAppReview() = default;
  virtual void RequestReviewFlow(RequestAnswer answer) = 0;
  virtual void LaunchReviewFlow(const ReviewInfo& info, LaunchAnswer answer) = 0;
  // Delivers the answers that are due.
  virtual void Poll() = 0;

  static std::string_view ErrorName(Error error);
  // Not owned; null when none is installed.
  static InAppReview* Current();
  static void SetCurrent(InAppReview* review);
};

class DesktopInAppReview : public InAppReview {
 public:
  void RequestReviewFlow(RequestAnswer answer) override { waiting_.push_back(std::move(answer)); }
  void LaunchReviewFlow(const ReviewInfo&, LaunchAnswer answer) override { launches_.push_back(std::move(answer)); }
  void Poll() override;

 private:
  std::vector<RequestAnswer> waiting_;
  std::vector<LaunchAnswer> launches_;
};

}  // namespace engine
