#pragma once
// The game-services account on the desktop: a folder (--cloud-dir) stands for the account. Its
// "account.json" names the player ({"name": "..."}); each snapshot is one file in it (SnapshotFile.h),
// replaced atomically, so several games may share the folder as devices share an account. File work
// runs on a thread of its own; each answer is held until its operation's delay has passed on the
// engine's real-time clock and is then delivered by Poll. An optional "service.json" sets, per
// operation ("signIn", "open", "read", "commit", "delete"), {"delay": seconds, "fail": bool}.

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/platform/GameServicesClient.h"

namespace engine {

class DesktopGameServices final : public GameServicesClient {
 public:
  static constexpr const char* ACCOUNT_FILE = "account.json";
  static constexpr const char* SERVICE_FILE = "service.json";
  static constexpr const char* DEFAULT_USER_NAME = "Player";
  static constexpr double DEFAULT_SIGN_IN_DELAY = 0.5;
  static constexpr double DEFAULT_SNAPSHOT_DELAY = 0.1;

  struct OperationSettings {
    double delaySeconds = 0;
    bool fail = false;
  };

  // A damaged service file is logged and the defaults are used.
  explicit DesktopGameServices(std::filesystem::path folder);
  // Finishes the file work already started (a commit in flight is never cut off).
  ~DesktopGameServices() override;
  DesktopGameServices(const DesktopGameServices&) = delete;
  DesktopGameServices& operator=(const DesktopGameServices&) = delete;

  void Authenticate(SignInAnswer answer) override;
  bool IsAuthenticated() const override { return authenticated_; }
  std::string UserName() const override { return userName_; }
  void SignOut() override { authenticated_ = false; }

  bool HasSavedGames() const override { return true; }
  void Open(std::string_view name, SnapshotSource source, OpenAnswer answer) override;
  void Read(const SnapshotHandle& snapshot, ReadAnswer answer) override;
  void Commit(const SnapshotHandle& snapshot, std::vector<uint8_t> data, SnapshotMetadataUpdate metadata,
              StatusAnswer answer) override;
  void Delete(const SnapshotHandle& snapshot, StatusAnswer answer) override;

  void Poll() override;

  const OperationSettings& Settings(const std::string& operation) const;

 private:
  // Work runs on the thread and returns the answer to deliver on the main thread.
  using Work = std::function<std::function<void()>()>;
  struct Job {
    Work work;
    double dueAt = 0;
    std::function<void()> answer;  // set by the thread when the work is done
    bool done = false;
  };

  void ReadSettings();
  void Submit(const std::string& operation, Work work);
  // Answers with a status at once (after the delay) without touching any file.
  void SubmitStatus(const std::string& operation, std::function<void()> answer);
  void Run();
  std::filesystem::path SnapshotPath(std::string_view name) const;

  std::filesystem::path folder_;
  std::map<std::string, OperationSettings> settings_;
  bool authenticated_ = false;
  std::string userName_ = DEFAULT_USER_NAME;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  std::deque<std::shared_ptr<Job>> jobs_;     // every job in submission order, until answered
  std::deque<std::shared_ptr<Job>> pending_;  // jobs whose work has not run yet
  bool stopping_ = false;
  std::thread thread_;  // last: starts once the members above exist
};

}  // namespace engine
