/*
 * Passes lines from callers to one background thread that appends them to the file in batches.
 * Write queues a line and wakes Run, which takes the whole queue, releases the mutex for the disk
 * work and then signals Flush. A failure travels back as text under the mutex plus an atomic flag,
 * which the next Write or the destructor turns into a log entry.
 */
#include "engine/platform/AnalyticsFileSink.h"

#include <fstream>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

AnalyticsFileSink::AnalyticsFileSink(std::filesystem::path path, uintmax_t rotateBytes)
    : path_(std::move(path)), rotateBytes_(rotateBytes), thread_([this] { Run(); }) {}

AnalyticsFileSink::~AnalyticsFileSink() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  // The join comes before the last report, so a first failure in the final batch can still be
  // logged.
  thread_.join();
  ReportThreadProblem();
}

std::filesystem::path AnalyticsFileSink::RotatedPath(const std::filesystem::path& path) {
  std::filesystem::path rotated = path;
  rotated += ".1";
  return rotated;
}

void AnalyticsFileSink::Write(std::string line) {
  ReportThreadProblem();
  {
    std::lock_guard lock(mutex_);
    queued_.push_back(std::move(line));
  }
  wake_.notify_all();
}

void AnalyticsFileSink::Flush() {
  std::unique_lock lock(mutex_);
  // An empty queue is not enough: the batch taken from it may still be on its way to the disk.
  idle_.wait(lock, [this] { return queued_.empty() && !writing_; });
}

void AnalyticsFileSink::ReportThreadProblem() {
  if (!problemPending_.exchange(false)) return;
  std::string problem;
  {
    std::lock_guard lock(mutex_);
    problem = std::exchange(threadProblem_, {});
  }
  Log::Error("Analytics records could not be written to " + path_.string() + ": " + problem);
}

void AnalyticsFileSink::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
    if (queued_.empty()) break;  // stopping with nothing left
    std::deque<std::string> batch = std::exchange(queued_, {});
    writing_ = true;
    lock.unlock();
    bool written = Append(batch);
    lock.lock();
    writing_ = false;
    if (!written && !problemSeen_) {
      problemSeen_ = true;
      threadProblem_ = "the file cannot be opened or written";
      problemPending_ = true;
    }
    idle_.notify_all();
  }
}

bool AnalyticsFileSink::Append(const std::deque<std::string>& lines) {
  RotateIfFull();
  std::ofstream out(path_, std::ios::binary | std::ios::app);
  if (!out) return false;
  for (const std::string& line : lines) out << line << '\n';
  out.flush();
  return static_cast<bool>(out);
}

void AnalyticsFileSink::RotateIfFull() {
  std::error_code error;
  uintmax_t size = std::filesystem::file_size(path_, error);
  // A missing file gives an error here and needs no rotation. The size is checked before a batch,
  // so the file can pass the limit by up to that batch.
  if (error || size < rotateBytes_) return;
  std::filesystem::rename(path_, RotatedPath(path_), error);
}

}  // namespace engine
