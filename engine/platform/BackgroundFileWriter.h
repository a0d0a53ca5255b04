#pragma once
// The persistent file writer: whole-file writes run on one background thread, in the order they
// were started, so the frame never waits on the disk. The main thread starts a write and polls
// its completion; a write may first keep the file's current content as a backup copy. Every
// write is atomic (AtomicFile.h), and a group of files is replaced as one unit (AtomicFileGroup.h).
// The writer thread never logs: results are read by the caller.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "engine/platform/AtomicFileGroup.h"

namespace engine {

struct FileWriteJob {
  std::filesystem::path path;
  // When set and `path` holds a non-empty file, that file is copied here before it is replaced.
  std::optional<std::filesystem::path> backupPath;
  std::vector<uint8_t> bytes;
};

struct FileGroupWriteJob {
  std::filesystem::path journal;
  std::vector<GroupedFile> files;
};

// The state of one started write. Its results are meaningful once IsDone() answers true.
class FileWrite {
 public:
  bool IsDone() const { return done_.load(std::memory_order_acquire); }
  // Blocks until the write has ended.
  void Wait() const { done_.wait(false, std::memory_order_acquire); }

  bool Succeeded() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  const std::string& backupError() const { return backupError_; }

 private:
  friend class BackgroundFileWriter;
  void Finish(std::string error, std::string backupError);

  std::atomic<bool> done_{false};
  std::string error_;
  std::string backupError_;
};

class BackgroundFileWriter {
 public:
  BackgroundFileWriter();
  // Finishes every started write, then stops the thread.
  ~BackgroundFileWriter();
  BackgroundFileWriter(const BackgroundFileWriter&) = delete;
  BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

  std::shared_ptr<const FileWrite> Start(FileWriteJob job);
  std::shared_ptr<const FileWrite> Start(FileGroupWriteJob job);

 private:
  struct Pending {
    std::variant<FileWriteJob, FileGroupWriteJob> job;
    std::shared_ptr<FileWrite> status;
  };

  void Run();
  std::shared_ptr<const FileWrite> Enqueue(std::variant<FileWriteJob, FileGroupWriteJob> job);
  static void Perform(const FileWriteJob& job, FileWrite& status);
  static void Perform(const FileGroupWriteJob& job, FileWrite& status);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Pending> pending_;
  bool stopping_ = false;
  std::thread thread_;  // last: starts once the members above exist
};

}  // namespace engine
