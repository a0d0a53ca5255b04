#pragma once
// The phone's game-services client as the game uses it: signing the player in to an account and
// saved-game snapshots kept in that account. Every operation answers through its callback, always
// later and on the main thread, from Poll (called once per frame by whoever owns the sign-in).
// Nothing is current until the host installs a client; without one the player cannot sign in.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class SnapshotStatus { SUCCESS, NOT_SIGNED_IN, NOT_FOUND, DAMAGED, FAILED };
std::string_view SnapshotStatusName(SnapshotStatus status);

enum class SnapshotSource { NETWORK_ONLY, CACHE_OR_NETWORK };

// An opened snapshot: what its metadata says, and how many bytes of data it holds.
struct SnapshotHandle {
  std::string name;
  int64_t playedTimeMilliseconds = 0;
  std::string description;
  uint64_t dataSize = 0;
};

struct SnapshotMetadataUpdate {
  int64_t playedTimeMilliseconds = 0;
  std::string description;
};

class GameServicesClient {
 public:
  using SignInAnswer = std::function<void(bool success)>;
  using OpenAnswer = std::function<void(SnapshotStatus, std::optional<SnapshotHandle>)>;
  using ReadAnswer = std::function<void(SnapshotStatus, std::vector<uint8_t>)>;
  using StatusAnswer = std::function<void(SnapshotStatus)>;

  virtual ~GameServicesClient() = default;

  virtual void Authenticate(SignInAnswer answer) = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual std::string UserName() const = 0;
  virtual void SignOut() = 0;
  // Where the client's own pop-ups (welcome back, achievements) appear.
  virtual void SetPopupsAtTop() {}

  // Whether this client keeps saved games at all.
  virtual bool HasSavedGames() const = 0;
  // Opens the snapshot of that name, creating an empty one when the account has none; conflicts
  // between devices resolve to the copy with the longest played time.
  virtual void Open(std::string_view name, SnapshotSource source, OpenAnswer answer) = 0;
  virtual void Read(const SnapshotHandle& snapshot, ReadAnswer answer) = 0;
  virtual void Commit(const SnapshotHandle& snapshot, std::vector<uint8_t> data, SnapshotMetadataUpdate metadata,
                      StatusAnswer answer) = 0;
  virtual void Delete(const SnapshotHandle& snapshot, StatusAnswer answer) = 0;

  // Delivers the answers that are due; main thread only.
  virtual void Poll() {}

  // Not owned; null when none is installed.
  static GameServicesClient* Current();
  static void SetCurrent(GameServicesClient* client);
};

}  // namespace engine
