#include "engine/platform/BackgroundFileWriter.h"

#include <system_error>

#include "engine/platform/AtomicFile.h"

namespace engine {

void FileWrite::Finish(std::string error, std::string backupError) {
  error_ = std::move(error);
  backupError_ = std::move(backupError);
  done_.store(true, std::memory_order_release);
  done_.notify_all();
}

BackgroundFileWriter::BackgroundFileWriter() : thread_([this] { Run(); }) {}

BackgroundFileWriter::~BackgroundFileWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

std::shared_ptr<const FileWrite> BackgroundFileWriter::Start(FileWriteJob job) {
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
    Perform(next);
  }
}

void BackgroundFileWriter::Perform(Pending& pending) {
  const FileWriteJob& job = pending.job;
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
  FileResult written = WriteFileAtomically(job.path, job.bytes);
  pending.status->Finish(written.error, backupError);
}

}  // namespace engine
