#pragma once
// Analytics records appended to a file of the data folder by a background thread, so the frame
// never waits on the disk. A file that has grown past its limit is moved to "<name>.1" (the older
// one goes) and a fresh file begun, so the records of a long life stay bounded. The first problem
// of the thread is logged by the main thread at its next write.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "engine/platform/AnalyticsLineSink.h"

namespace engine {

class AnalyticsFileSink final : public AnalyticsLineSink {
 public:
  static constexpr const char* FILE_NAME = "analytics.jsonl";
  static constexpr uintmax_t DEFAULT_ROTATE_BYTES = 4u << 20;

  explicit AnalyticsFileSink(std::filesystem::path path, uintmax_t rotateBytes = DEFAULT_ROTATE_BYTES);
  // Writes every queued line, then stops the thread.
  ~AnalyticsFileSink() override;
  AnalyticsFileSink(const AnalyticsFileSink&) = delete;
  AnalyticsFileSink& operator=(const AnalyticsFileSink&) = delete;

  void Write(std::string line) override;
  // Blocks until every line written so far is in the file.
  void Flush();

  static std::filesystem::path RotatedPath(const std::filesystem::path& path);

 private:
  void Run();
  // On the thread: appends a batch, rotating first when the file is full; false on a failure.
  bool Append(const std::deque<std::string>& lines);
  void RotateIfFull();
  void ReportThreadProblem();

  const std::filesystem::path path_;
  const uintmax_t rotateBytes_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::string> queued_;
  bool writing_ = false;
  bool stopping_ = false;
  std::string threadProblem_;  // under mutex_
  bool problemSeen_ = false;   // under mutex_; only the first problem is logged
  std::atomic<bool> problemPending_{false};
  std::thread thread_;  // last: starts once the members above exist
};

}  // namespace engine
