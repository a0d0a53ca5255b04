/*
 * Requests are journaled at once, and their answers wait as closures in one queue that Later fills
 * and Poll empties from the front. A request fixes its due time and its failure flag when it is
 * asked, while the stored snapshots are read or changed only when the answer is delivered. SignOut
 * is the exception, as it takes effect immediately. The engine must exist before a request or a
 * Poll, because both read its clock.
 */
#pragma once
// A game-services client for tests: snapshots in memory, every answer held until its operation's
// delay has passed on the engine's clock (real time, which tests drive frame by frame), and each
// operation able to fail or never answer. A journal lists the operations in the order asked.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/host/Engine.h"
#include "engine/platform/GameServicesClient.h"

class ScriptedGameServices final : public engine::GameServicesClient {
 public:
  struct Script {
    double delaySeconds = 0;
    bool fail = false;
    bool never = false;  // the answer never comes
  };
  struct Snapshot {
    int64_t playedTimeMilliseconds = 0;
    std::string description;
    std::vector<uint8_t> data;
  };

  ScriptedGameServices() { SetCurrent(this); }
  ~ScriptedGameServices() override { SetCurrent(nullptr); }

  Script signIn, open, read, commit, remove;
  std::map<std::string, Snapshot> snapshots;
  std::vector<std::string> journal;
  bool authenticated = false;

  void Authenticate(SignInAnswer answer) override {
    journal.push_back("signIn");
    // The failure flag is copied here, so changing the script afterwards affects only later
    // sign-ins. The state is set before the answer runs, so the callback already sees it.
    Later(signIn, [this, answer, fail = signIn.fail] {
      authenticated = !fail;
      answer(!fail);
    });
  }
  bool IsAuthenticated() const override { return authenticated; }
  std::string UserName() const override { return "Tester"; }
  void SignOut() override {
    journal.push_back("signOut");
    authenticated = false;
  }
  bool HasSavedGames() const override { return true; }

  void Open(std::string_view name, engine::SnapshotSource, OpenAnswer answer) override {
    journal.push_back("open " + std::string(name));
    Later(open, [this, name = std::string(name), answer, fail = open.fail] {
      if (fail) return answer(engine::SnapshotStatus::FAILED, std::nullopt);
      // Indexing the map creates an empty entry for an unknown name, so opening a new name
      // succeeds with zero bytes and zero played time.
      const Snapshot& snapshot = snapshots[name];
      answer(engine::SnapshotStatus::SUCCESS,
             engine::SnapshotHandle{name, snapshot.playedTimeMilliseconds, snapshot.description, snapshot.data.size()});
    });
  }
  void Read(const engine::SnapshotHandle& handle, ReadAnswer answer) override {
    journal.push_back("read " + handle.name);
    Later(read, [this, name = handle.name, answer, fail = read.fail] {
      if (fail) return answer(engine::SnapshotStatus::FAILED, {});
      answer(engine::SnapshotStatus::SUCCESS, snapshots[name].data);
    });
  }
  void Commit(const engine::SnapshotHandle& handle, std::vector<uint8_t> data, engine::SnapshotMetadataUpdate metadata,
              StatusAnswer answer) override {
    journal.push_back("commit " + handle.name);
    Later(commit, [this, name = handle.name, data = std::move(data), metadata, answer, fail = commit.fail] {
      if (fail) return answer(engine::SnapshotStatus::FAILED);
      // The whole snapshot is replaced, and only at delivery. A failed commit leaves the old one
      // as it was.
      snapshots[name] = {metadata.playedTimeMilliseconds, metadata.description, data};
      answer(engine::SnapshotStatus::SUCCESS);
    });
  }
  void Delete(const engine::SnapshotHandle& handle, StatusAnswer answer) override {
    journal.push_back("delete " + handle.name);
    Later(remove, [this, name = handle.name, answer, fail = remove.fail] {
      if (!fail) snapshots.erase(name);
      answer(fail ? engine::SnapshotStatus::FAILED : engine::SnapshotStatus::SUCCESS);
    });
  }

  void Poll() override {
    double now = engine::Engine::Get().clock().realtime();
    // Only the front is examined, so answers keep the order of the requests: a read due at 0.5 s
    // behind an open due at 2 s comes after that open.
    while (!pending_.empty() && !pending_.front().never && pending_.front().dueAt <= now) {
      // The closure is taken out of the queue before it runs, because an answer may ask for
      // another operation and so append to the same queue.
      auto deliver = std::move(pending_.front().deliver);
      pending_.pop_front();
      deliver();
    }
  }

  // Entries must match in full, so operations on a snapshot need its name, as in "open " followed
  // by the name.
  int Count(const std::string& entry) const {
    int count = 0;
    for (const std::string& e : journal) count += e == entry;
    return count;
  }

 private:
  struct Pending {
    double dueAt;
    bool never;
    std::function<void()> deliver;
  };
  void Later(const Script& script, std::function<void()> deliver) {
    pending_.push_back({engine::Engine::Get().clock().realtime() + script.delaySeconds, script.never, std::move(deliver)});
  }
  std::deque<Pending> pending_;
};
