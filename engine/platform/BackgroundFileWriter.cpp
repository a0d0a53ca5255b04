/*
 * Queues file writes under a mutex and carries them out one at a time on a single thread. A
 * started job is paired with a shared status and appended to the deque; the thread pops it from
 * the front, works on the disk with the lock released, and reports through the status. The caller
 * and the thread co-own that status, so either may let go of it first.
 */
#include "engine/platform/BackgroundFileWriter.h"

#include <system_error>

#include "engine/platform/AtomicFile.h"

namespace engine {

void FileWrite::Finish(std::string error, std::string backupError) {
  error_ = std::move(error);
  backupError_ = std::move(backupError);
  // Both strings are set before this release store, which pairs with the acquire loads in IsDone
  // and Wait, so a caller that sees true also sees the final texts.
  done_.store(true, std::memory_order_release);
  done_.notify_all();
}

BackgroundFileWriter::BackgroundFileWriter() : thread_([this] { Run(); }) {}

BackgroundFileWriter::~BackgroundFileWriter() {
  {
    std::lock_guard lock(mutex_);
    // Changed under the lock, so the thread cannot test its wait condition, miss the flag and then
    // sleep through the notification.
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

std::shared_ptr<const FileWrite> BackgroundFileWriter::Start(FileWriteJob job) { return Enqueue(std::move(job)); }
std::shared_ptr<const FileWrite> BackgroundFileWriter::Start(FileGroupWriteJob job) { return Enqueue(std::move(job)); }

std::shared_ptr<const FileWrite> BackgroundFileWriter::Enqueue(std::variant<FileWriteJob, FileGroupWriteJob> job) {
  auto status = std::make_shared<FileWrite>();
  {
    std::lock_guard lock(mutex_);
    pending_.push_back({std::move(job), status});
  }
  wake_.notify_one();
  return status;
}

void BackgroundFileWriter::Run() {
  for (;;) {
    Pending next;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
      if (pending_.empty()) return;  // stopping, and every started write has ended
      next = std::move(pending_.front());
      pending_.pop_front();
    }
    std::visit([&next](const auto& job) { Perform(job, *next.status); }, next.job);
  }
}

void BackgroundFileWriter::Perform(const FileWriteJob& job, FileWrite& status) {
  std::string backupError;
  if (job.backupPath) {
    // Only a complete file is worth keeping: an empty one would overwrite a good backup.
    std::error_code error;
    auto size = std::filesystem::file_size(job.path, error);
    if (!error && size > 0) {
      FileResult copied = CopyFileAtomically(job.path, *job.backupPath);
      if (!copied.ok) backupError = copied.error;
    }
  }
  // A failed backup is only noted in backupError; the main write goes ahead regardless.
  FileResult written = WriteFileAtomically(job.path, job.bytes);
  status.Finish(written.error, backupError);
}

void BackgroundFileWriter::Perform(const FileGroupWriteJob& job, FileWrite& status) {
  std::string backupErrors;
  FileResult written = WriteFilesTogether(job.journal, job.files, backupErrors);
  status.Finish(written.error, backupErrors);
}

}  // namespace engine
