/*
 * Splits each account operation into file work, run on one thread, and an answer, called by Poll.
 * Submit puts the same job into two deques: pending_ feeds the thread, while jobs_ keeps the
 * submission order for delivery. Operations refused at the start take the same route through
 * SubmitStatus, so their answers also arrive in order and after the delay. The mutex guards the
 * queues and the jobs' results; the sign-in state needs no lock because only the answers and the
 * public methods touch it, not the file work.
 */
#include "engine/platform/DesktopGameServices.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/host/Engine.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/SnapshotFile.h"

namespace engine {
namespace {

constexpr const char* LOG_CONTEXT = "DesktopGameServices";
const char* const OPERATIONS[] = {"signIn", "open", "read", "commit", "delete"};

double RealNow() { return Engine::Exists() ? Engine::Get().clock().realtime() : 0; }

// The name is joined to the folder to form a path, so it has to be a single path component:
// "slot1" passes, while "a/b", ".." and an empty name do not.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

std::optional<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& path, size_t limit) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes(limit);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(limit));
  // A file shorter than the limit sets the end and fail flags, which is normal here; only bad()
  // means a real read error. With a limit of 100 and a file of 30 bytes, gcount() is 30 and the
  // buffer is cut to that.
  if (in.bad()) return std::nullopt;
  bytes.resize(static_cast<size_t>(in.gcount()));
  return bytes;
}

// The account's player name; a missing file keeps the default, a damaged one is logged.
std::string ReadUserName(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return DesktopGameServices::DEFAULT_USER_NAME;
  // With exceptions turned off, broken JSON yields a discarded value, which fails the is_object()
  // test below like any other wrong shape.
  nlohmann::json account = nlohmann::json::parse(in, nullptr, false);
  if (account.is_object() && account.contains("name") && account["name"].is_string() &&
      !account["name"].get<std::string>().empty())
    return account["name"].get<std::string>();
  Log::Error("Damaged account file " + file.string() + ": it needs {\"name\": \"...\"}", LOG_CONTEXT);
  return DesktopGameServices::DEFAULT_USER_NAME;
}

}  // namespace

DesktopGameServices::DesktopGameServices(std::filesystem::path folder)
    : folder_(std::move(folder)), thread_([this] { Run(); }) {
  // The thread is already running at this point. Filling settings_ without the lock works because
  // Run touches only the queues and their jobs.
  ReadSettings();
}

DesktopGameServices::~DesktopGameServices() {
  {
    std::lock_guard lock(mutex_);
    // Run returns only once pending_ is empty, so queued file work still completes before the
    // join. Answers that Poll has not delivered by then are dropped.
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void DesktopGameServices::ReadSettings() {
  // Every operation gets an entry before the file is looked at, so Settings finds all five even
  // when the file is missing or damaged.
  for (const char* operation : OPERATIONS)
    settings_[operation].delaySeconds =
        std::string_view(operation) == "signIn" ? DEFAULT_SIGN_IN_DELAY : DEFAULT_SNAPSHOT_DELAY;
  std::filesystem::path file = folder_ / SERVICE_FILE;
  std::ifstream in(file);
  if (!in) return;
  nlohmann::json service = nlohmann::json::parse(in, nullptr, false);
  if (!service.is_object()) {
    Log::Error("Damaged service file " + file.string() + ": the default delays are used", LOG_CONTEXT);
    return;
  }
  for (const char* operation : OPERATIONS) {
    if (!service.contains(operation)) continue;
    const nlohmann::json& entry = service[operation];
    OperationSettings& settings = settings_[operation];
    // Each field is applied as soon as it proves valid. An entry with "delay": 2 and "fail": "yes"
    // therefore keeps the delay of 2, leaves fail at false and logs the error.
    bool valid = entry.is_object();
    if (valid && entry.contains("delay")) {
      valid = entry["delay"].is_number() && entry["delay"].get<double>() >= 0;
      if (valid) settings.delaySeconds = entry["delay"].get<double>();
    }
    if (valid && entry.contains("fail")) {
      valid = entry["fail"].is_boolean();
      if (valid) settings.fail = entry["fail"].get<bool>();
    }
    if (!valid) Log::Error("Service file " + file.string() + ": \"" + operation + "\" is not understood", LOG_CONTEXT);
  }
}

const DesktopGameServices::OperationSettings& DesktopGameServices::Settings(const std::string& operation) const {
  // at() throws for a name that is not in OPERATIONS, so a new operation has to be added to that
  // list first.
  return settings_.at(operation);
}

std::filesystem::path DesktopGameServices::SnapshotPath(std::string_view name) const { return folder_ / name; }

void DesktopGameServices::Submit(const std::string& operation, Work work) {
  auto job = std::make_shared<Job>();
  job->work = std::move(work);
  // The delay counts from submission and not from the end of the file work: a commit submitted at
  // 10.0 with the default delay is due at 10.1.
  job->dueAt = RealNow() + Settings(operation).delaySeconds;
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(job);
    pending_.push_back(job);
  }
  wake_.notify_one();
}

void DesktopGameServices::SubmitStatus(const std::string& operation, std::function<void()> answer) {
  // The work only hands back the prepared answer, so a refused operation costs the thread next to
  // nothing.
  Submit(operation, [answer = std::move(answer)] { return answer; });
}

void DesktopGameServices::Run() {
  for (;;) {
    std::shared_ptr<Job> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
      // Stopping alone does not end the loop; the jobs still queued are worked off first.
      if (pending_.empty()) return;
      job = pending_.front();
      pending_.pop_front();
    }
    // Runs without the lock, so Submit and Poll are not blocked while the disk is busy.
    std::function<void()> answer = job->work();
    {
      std::lock_guard lock(mutex_);
      job->answer = std::move(answer);
      job->done = true;
    }
    finished_.notify_all();
  }
}

// On a virtual clock (headless runs, tests) an answer that is due waits for its file work, so the
// same run answers at the same frame however busy the disk is.
void DesktopGameServices::Poll() {
  double now = RealNow();
  bool virtualClock = Engine::Exists() && Engine::Get().clock().IsVirtual();
  for (;;) {
    std::shared_ptr<Job> job;
    {
      std::unique_lock lock(mutex_);
      // Only the front job is looked at, which keeps answers in submission order. A sign-in due at
      // 10.5 holds back an operation submitted after it even if that one is due at 10.2.
      if (jobs_.empty() || jobs_.front()->dueAt > now) return;
      if (virtualClock) finished_.wait(lock, [this] { return jobs_.front()->done; });
      // On a real clock an answer that is due but unfinished is left in place, and the next Poll
      // tries again instead of stalling the caller.
      if (!jobs_.front()->done) return;
      job = jobs_.front();
      jobs_.pop_front();
    }
    // Outside the lock: an answer may start the next operation.
    if (job->answer) job->answer();
  }
}

void DesktopGameServices::Authenticate(SignInAnswer answer) {
  if (Settings("signIn").fail) {
    SubmitStatus("signIn", [answer] { answer(false); });
    return;
  }
  std::filesystem::path folder = folder_;
  Submit("signIn", [this, folder, answer]() -> std::function<void()> {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
      std::string reason = "Cannot use the account folder " + folder.string() + ": " + error.message();
      return [reason, answer] {
        Log::Error(reason, LOG_CONTEXT);
        answer(false);
      };
    }
    std::string name = ReadUserName(folder / ACCOUNT_FILE);
    // The sign-in state changes inside the answer, hence on the thread that calls Poll. Setting it
    // in the work above would race with IsAuthenticated and UserName.
    return [this, name, answer] {
      authenticated_ = true;
      userName_ = name;
      answer(true);
    };
  });
}

void DesktopGameServices::Open(std::string_view name, SnapshotSource, OpenAnswer answer) {
  if (!authenticated_ || Settings("open").fail || !IsPlainName(name)) {
    // Not being signed in takes precedence over the other reasons, which all report FAILED.
    SnapshotStatus status = !authenticated_ ? SnapshotStatus::NOT_SIGNED_IN : SnapshotStatus::FAILED;
    SubmitStatus("open", [answer, status] { answer(status, std::nullopt); });
    return;
  }
  std::filesystem::path path = SnapshotPath(name);
  // The name is copied into the closure because the view may be gone by the time the work runs.
  Submit("open", [path, name = std::string(name), answer]() -> std::function<void()> {
    SnapshotHandle handle{name, 0, "", 0};
    std::error_code error;
    // A name without a file opens successfully as an empty snapshot with dataSize 0. Nothing is
    // created on disk until a Commit.
    if (!std::filesystem::exists(path, error)) return [answer, handle] { answer(SnapshotStatus::SUCCESS, handle); };
    auto size = std::filesystem::file_size(path, error);
    // Only the start of the file is read, since opening needs the metadata and not the data.
    std::optional<std::vector<uint8_t>> prefix = ReadBytes(path, SnapshotFile::MAX_PREFIX_BYTES);
    if (error || !prefix) return [answer] { answer(SnapshotStatus::FAILED, std::nullopt); };
    std::string reason;
    std::optional<SnapshotFile> file = SnapshotFile::DecodeMetadata(*prefix, reason);
    // The offset test also protects the subtraction below: with a size of 50 and an offset of 60
    // the unsigned result would wrap to a huge number.
    if (!file || file->dataOffset > size) {
      reason = "Snapshot " + path.string() + " is damaged: " + reason;
      return [answer, reason] {
        Log::Error(reason, LOG_CONTEXT);
        answer(SnapshotStatus::DAMAGED, std::nullopt);
      };
    }
    handle.playedTimeMilliseconds = file->playedTimeMilliseconds;
    handle.description = file->description;
    handle.dataSize = size - file->dataOffset;
    return [answer, handle] { answer(SnapshotStatus::SUCCESS, handle); };
  });
}

void DesktopGameServices::Read(const SnapshotHandle& snapshot, ReadAnswer answer) {
  if (!authenticated_ || Settings("read").fail) {
    SnapshotStatus status = !authenticated_ ? SnapshotStatus::NOT_SIGNED_IN : SnapshotStatus::FAILED;
    SubmitStatus("read", [answer, status] { answer(status, {}); });
    return;
  }
  std::filesystem::path path = SnapshotPath(snapshot.name);
  uint64_t expected = snapshot.dataSize;
  Submit("read", [path, expected, answer]() -> std::function<void()> {
    // Covers the handle of a snapshot that has no file yet, which would otherwise fail to read.
    if (expected == 0) return [answer] { answer(SnapshotStatus::SUCCESS, {}); };
    // Where the data begins is known only after decoding, so the limit leaves room for the prefix
    // on top of the expected data.
    std::optional<std::vector<uint8_t>> bytes = ReadBytes(path, SnapshotFile::MAX_PREFIX_BYTES + expected);
    std::string reason;
    // A failed read leaves file empty too, so the test below stops at !file before it touches
    // bytes. With an offset of 40 and 100 bytes expected, exactly 140 bytes must have been read.
    std::optional<SnapshotFile> file = bytes ? SnapshotFile::DecodeMetadata(*bytes, reason) : std::nullopt;
    // What was opened is what is read: a file replaced in between reads as the size it had.
    if (!file || bytes->size() - file->dataOffset != expected)
      return [answer] { answer(SnapshotStatus::FAILED, {}); };
    std::vector<uint8_t> data(bytes->begin() + static_cast<std::ptrdiff_t>(file->dataOffset), bytes->end());
    return [answer, data = std::move(data)]() mutable { answer(SnapshotStatus::SUCCESS, std::move(data)); };
  });
}

void DesktopGameServices::Commit(const SnapshotHandle& snapshot, std::vector<uint8_t> data,
                                 SnapshotMetadataUpdate metadata, StatusAnswer answer) {
  if (!authenticated_ || Settings("commit").fail) {
    SnapshotStatus status = !authenticated_ ? SnapshotStatus::NOT_SIGNED_IN : SnapshotStatus::FAILED;
    SubmitStatus("commit", [answer, status] { answer(status); });
    return;
  }
  std::filesystem::path path = SnapshotPath(snapshot.name);
  // The closure owns the data and a copy of the metadata, so the caller need not keep either alive
  // until the write happens.
  Submit("commit", [path, data = std::move(data), metadata, answer]() -> std::function<void()> {
    FileResult written =
        WriteFileAtomically(path, SnapshotFile::Encode(metadata.playedTimeMilliseconds, metadata.description, data));
    if (!written.ok)
      return [answer, reason = written.error] {
        Log::Error(reason, LOG_CONTEXT);
        answer(SnapshotStatus::FAILED);
      };
    return [answer] { answer(SnapshotStatus::SUCCESS); };
  });
}

void DesktopGameServices::Delete(const SnapshotHandle& snapshot, StatusAnswer answer) {
  if (!authenticated_ || Settings("delete").fail) {
    SnapshotStatus status = !authenticated_ ? SnapshotStatus::NOT_SIGNED_IN : SnapshotStatus::FAILED;
    SubmitStatus("delete", [answer, status] { answer(status); });
    return;
  }
  std::filesystem::path path = SnapshotPath(snapshot.name);
  Submit("delete", [path, answer]() -> std::function<void()> {
    std::error_code error;
    std::filesystem::remove(path, error);
    // Removing a file that does not exist sets no error, so deleting a snapshot that was opened
    // but not committed succeeds.
    SnapshotStatus status = error ? SnapshotStatus::FAILED : SnapshotStatus::SUCCESS;
    return [answer, status] { answer(status); };
  });
}

}  // namespace engine
