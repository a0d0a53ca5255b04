/*
 * Reads the cloud bundle into saves_, decides between it and the local files, and uploads it again
 * after changes. LoadAll starts a routine that ends in EndRead; InitialWait decides during loading
 * if that comes in time, otherwise FollowUpWait hands the decision to PGSManager. Saves and
 * deletions only alter memory and queues, which UploadLoop works off once EnableCloudSaveSave has
 * run. Client calls answer through callbacks that set the shared operation flags, and the routines
 * wait on those flags between steps.
 */
#include "services/cloudsave/PGSSaveManager.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/ServiceEvents.h"
#include "kernel/save/GameSave.h"
#include "kernel/save/GameSaveManager.h"
#include "kernel/save/SaveDataReader.h"
#include "kernel/time/GameTime.h"
#include "progression/levels/LevelManager.h"
#include "services/cloudsave/MonolithBundle.h"
#include "services/cloudsave/PGSManager.h"

engine::Handle<PGSSaveManager> PGSSaveManager::instance;

namespace {

using engine::GameServicesClient;
using engine::SnapshotStatus;

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The text is 19 characters for a four-digit year, so it fits the buffer with its terminator.
// localtime_r fills the caller's struct instead of a shared static one.
std::string LocalDateTime() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[64];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

}  // namespace

void PGSSaveManager::OnCreate() {
  CloudSaveManagerBase::OnCreate();
  instance = engine::Handle<PGSSaveManager>(this);
}

void PGSSaveManager::OnDestroy() {
  if (instance.Get() == this) instance = {};
}

void PGSSaveManager::OnFirstFrame() {
  instance = engine::Handle<PGSSaveManager>(this);
  cloudSaveSaveReady = false;
  saveQueue_.clear();
  // The loop starts right away but idles until uploads are enabled, so nothing is sent before the
  // decision on the cloud copy.
  StartRoutine(UploadLoop());
  if (EventManager* events = EventManager::instance.Get())
    events->AddListener<Events::Core::Init>(this, [this] { gameSceneStarted = true; });
}

// ---- Contract ----

void PGSSaveManager::LoadAll(bool networkOnly) {
  // Clearing the results first ends cloud mode and makes Exists and GetSaveData find nothing until
  // the new read has filled saves_.
  cloudSaveAvailable = false;
  lastReadSuccessful = false;
  saves_.reset();
  loadAllOver = false;
  // An earlier read still waiting is stopped; otherwise it could finish later and report its own
  // result as that of the new one.
  if (readRoutine) StopRoutine(readRoutine);
  readRoutine = StartRoutine(ReadRoutine(networkOnly));
}

bool PGSSaveManager::Exists(std::string_view fileName) {
  // An entry without bytes counts as missing here, although GetSaveData would return it as an
  // empty vector.
  const std::vector<uint8_t>* bytes = saves_ ? saves_->Find(fileName) : nullptr;
  return bytes && !bytes->empty();
}

std::optional<std::vector<uint8_t>> PGSSaveManager::GetSaveData(std::string_view fileName) {
  const std::vector<uint8_t>* bytes = saves_ ? saves_->Find(fileName) : nullptr;
  if (!bytes) return std::nullopt;
  return *bytes;
}

void PGSSaveManager::Save(std::string_view fileName, const std::vector<uint8_t>& data) {
  // A file saved again after its deletion counts as a local file once more, so LocalSaveFiles may
  // pick it up.
  deletedFiles.erase(std::string(fileName));
  // The queue holds one element per name: two saves of "progress.bin" before an upload leave one
  // element with the second data.
  auto queued = std::find_if(saveQueue_.begin(), saveQueue_.end(),
                             [fileName](const SaveQueueElement& e) { return e.fileName == fileName; });
  if (queued != saveQueue_.end())
    queued->data = data;
  else
    saveQueue_.push_back({std::string(fileName), data});
}

// The file leaves the bundle too, so it stays deleted on every device; the snapshot of its own name
// is deleted in the upload loop's turn, never while another operation is in flight.
void PGSSaveManager::Delete(std::string_view fileName) {
  if (saves_ && saves_->Remove(fileName)) bundleChanged = true;
  // A queued image left behind would be put back into the bundle by the next upload.
  std::erase_if(saveQueue_, [fileName](const SaveQueueElement& e) { return e.fileName == fileName; });
  deletedFiles.insert(std::string(fileName));
  pendingDeletions.emplace_back(fileName);
}

// ---- Reading the bundle ----

engine::Routine PGSSaveManager::ReadRoutine(bool networkOnly) {
  // A missing PGSManager counts as over, so that the wait ends; the test after it then reports a
  // failed read.
  auto signInOver = [] {
    PGSManager* signIn = PGSManager::instance.Get();
    return !signIn || signIn->IsSignInOver();
  };
  co_await engine::WaitUntil{signInOver};
  PGSManager* signIn = PGSManager::instance.Get();
  if (!signIn || !signIn->WasSignInSuccessful()) {
    EndRead(false);
    co_return;
  }
  auto authenticated = [] {
    GameServicesClient* client = GameServicesClient::Current();
    return !client || client->IsAuthenticated();
  };
  co_await engine::WaitUntil{authenticated};
  GameServicesClient* client = GameServicesClient::Current();
  if (!client || !client->HasSavedGames()) {
    engine::Log::Error("No saved-game client: the cloud copy cannot be read", ToString());
    EndRead(false);
    co_return;
  }
  // A failure from here on leaves an empty dictionary, not a missing one. That is no valid cloud
  // copy: lastReadSuccessful stays false, and BeginCloudMode refuses on it.
  saves_ = SaveDictionary{};
  auto idle = [this] { return lastOperationDone; };
  co_await engine::WaitUntil{idle};  // an upload still answering goes first
  // Open clears lastOperationDone before it returns, so the following wait is for this operation.
  // With no client the flag is already set again as a failure, and the wait passes straight to the
  // error branch.
  Open(MONOLITH_SAVE_FILE, networkOnly);
  co_await engine::WaitUntil{idle};
  if (!lastOperationSuccessful) {
    engine::Log::Error("Could not find or open \"monolith.bin\"", ToString());
    EndRead(false);
    co_return;
  }
  // The size is known from the opened snapshot, so an oversized bundle is turned away before its
  // bytes are requested. The handle is present here because Open reports success only with one.
  if (lastOpenedSave->dataSize > MonolithBundle::MAX_BYTES) {
    engine::Log::Error("Refused \"monolith.bin\" unread: " + std::to_string(lastOpenedSave->dataSize) +
                           " bytes is more than a bundle may hold",
                       ToString());
    EndRead(false);
    co_return;
  }
  Load(*lastOpenedSave);
  co_await engine::WaitUntil{idle};
  if (!lastOperationSuccessful) {
    engine::Log::Error("Could not load \"monolith.bin\"", ToString());
    EndRead(false);
    co_return;
  }
  std::string error;
  std::optional<SaveDictionary> unpacked = MonolithBundle::Unpack(lastLoadedData, error);
  lastLoadedData.clear();
  if (!unpacked) {
    engine::Log::Error("Refused the cloud bundle \"monolith.bin\": " + error, ToString());
    saves_ = SaveDictionary{};
    EndRead(false);
    co_return;
  }
  saves_ = std::move(*unpacked);
  EndRead(true);
}

// Every exit of ReadRoutine passes through here; a path that left it out would keep FollowUpWait
// polling for an end that never comes.
void PGSSaveManager::EndRead(bool successful) {
  lastReadSuccessful = successful;
  loadAllOver = true;
}

// ---- Deciding ----

bool PGSSaveManager::BeginCloudMode() {
  // Callers must stop on false: the saves_ of a failed read may be empty, and wiping or uploading
  // on that basis would replace a cloud copy nobody has seen.
  if (!lastReadSuccessful) return false;
  cloudSaveAvailable = true;
  return true;
}

// Compares the second int32 of the cloud's progress file with the local level. Cloud 12 against
// local 9 is worth loading; 9 against 9 is not, so a tie keeps the local files. A missing, empty
// or too short progress file also answers false.
bool PGSSaveManager::IsCloudSaveWorthLoading() const {
  const std::vector<uint8_t>* progress = saves_ ? saves_->Find(PROGRESS_FILE) : nullptr;
  if (!progress || progress->empty()) return false;
  SaveDataReader reader(*progress);
  std::optional<int32_t> version = reader.ReadInt32();
  std::optional<int32_t> cloudLevel = reader.ReadInt32();
  if (!version || !cloudLevel) return false;
  LevelManager* levels = LevelManager::instance.Get();
  // Without a LevelManager the local level counts as 1, so a cloud copy wins from level 2 on.
  int32_t localLevel = levels ? levels->GetCommonLevelNumber() : 1;
  return localLevel < *cloudLevel;
}

// Expects BeginCloudMode to have succeeded, so that managers reacting to the event find cloud mode
// on. The local files are handed over before the event is raised, and entries without bytes are
// skipped so they do not blank a local file.
void PGSSaveManager::AdoptCloudSave() {
  if (!saves_) return;
  if (Internal::GameSaveManager* local = Internal::GameSaveManager::instance.Get())
    for (const auto& [name, bytes] : saves_->entries())
      if (!bytes.empty()) local->Save(name, bytes);
  if (EventManager* events = EventManager::instance.Get()) events->Call<Events::DataStorage::CloudSaveLoaded>();
}

void PGSSaveManager::WipeCloudSave() {
  // The whole dictionary is replaced, so files that existed only in the cloud copy leave the
  // bundle with the next upload.
  saves_ = LocalSaveFiles();
  bundleChanged = true;
}

// Save files are the ".bin" files of the folder: backups ("<name>1"), temporary and staged files of
// writes and the group journal are not.
SaveDictionary PGSSaveManager::LocalSaveFiles() const {
  Internal::GameSaveManager* local = Internal::GameSaveManager::instance.Get();
  // The set merges names found on disk with those still waiting to be written, so a file known
  // from both is taken once.
  std::set<std::string> names;
  std::error_code error;
  // With the error code, a folder that cannot be opened yields no entries instead of throwing.
  for (const auto& entry : std::filesystem::directory_iterator(GameSave::Folder(), error))
    if (entry.is_regular_file(error)) names.insert(entry.path().filename().string());
  if (local)
    for (std::string& name : local->PendingFileNames()) names.insert(std::move(name));
  SaveDictionary files;
  for (const std::string& name : names) {
    if (!name.ends_with(SAVE_FILE_EXTENSION) || !GameSave::IsValidName(name) || deletedFiles.count(name)) continue;
    // An image still waiting to be written is newer than the file on disk, so it is taken first
    // and the disk is not read.
    if (const std::vector<uint8_t>* pending = local ? local->PendingImage(name) : nullptr) {
      files.Put(name, *pending);
      continue;
    }
    std::optional<std::string> content = engine::Paths::ReadFile(GameSave::PathOf(name));
    if (content && !content->empty()) files.Put(name, std::vector<uint8_t>(content->begin(), content->end()));
  }
  return files;
}

// Queued files that also exist in saves_ take its bytes before uploads start. If the queue holds
// "progress.bin" from level 3 and an adopted copy has level 8, level 8 goes up; without this the
// older save would overwrite the copy just chosen. Names found only in the queue keep their data.
void PGSSaveManager::EnableCloudSaveSave() {
  cloudSaveSaveReady = true;
  if (!saves_) return;
  for (SaveQueueElement& element : saveQueue_)
    if (const std::vector<uint8_t>* cloud = saves_->Find(element.fileName)) element.data = *cloud;
}

engine::Routine PGSSaveManager::InitialWait() {
  GameServicesClient* client = GameServicesClient::Current();
  // Only a player already signed in is waited for; anyone else goes on loading at once, and a
  // later read is left to FollowUpWait.
  if (client && client->IsAuthenticated()) {
    float start = GameTime::TimeSinceStart();
    while (!loadAllOver && GameTime::TimeSinceStart() - start < INITIAL_WAIT_SECONDS) co_await engine::EndOfFrame{};
  }
  // A read that failed also counts as over; DecideAtStartUp then changes nothing, and no follow-up
  // is started.
  if (loadAllOver) {
    DecideAtStartUp();
    co_return;
  }
  StartRoutine(FollowUpWait());
}

// Files queued since a sign-out must not replace a cloud copy that could not be read, so a failed
// read neither wipes nor enables uploads.
void PGSSaveManager::DecideAtStartUp() {
  if (!BeginCloudMode()) return;
  if (IsCloudSaveWorthLoading())
    AdoptCloudSave();
  else
    WipeCloudSave();
  // Comes last, so the upload loop does not send saves_ before the adoption or the wipe has
  // settled its content.
  EnableCloudSaveSave();
}

engine::Routine PGSSaveManager::FollowUpWait() {
  auto started = [this] { return gameSceneStarted; };
  // The follow-up can end in a restart of the game scene, so it first waits for the Init event
  // that marks the scene as started.
  co_await engine::WaitUntil{started};
  while (!loadAllOver) co_await engine::WaitRealSeconds{FOLLOW_UP_CHECK_SECONDS};
  if (!lastReadSuccessful) co_return;
  if (PGSManager* signIn = PGSManager::instance.Get()) signIn->ResetGameWithNewCloudSaves();
}

// ---- Uploading ----

engine::Routine PGSSaveManager::UploadLoop() {
  // Each branch that finds nothing to do waits a frame before it continues; without that the loop
  // would spin inside one frame and block the game.
  while (true) {
    if (!lastOperationDone || !cloudSaveSaveReady) {
      co_await engine::NextFrame{};
      continue;
    }
    if (!pendingDeletions.empty()) {
      std::string fileName = pendingDeletions.front();
      // Taken off the list before the attempt, so a deletion that fails is not repeated and cannot
      // hold up the uploads behind it.
      pendingDeletions.erase(pendingDeletions.begin());
      co_await DeleteSnapshot(fileName);
      continue;
    }
    if (saveQueue_.empty() && !bundleChanged) {
      co_await engine::NextFrame{};
      continue;
    }
    co_await UploadBundle();
  }
}

engine::Routine PGSSaveManager::UploadBundle() {
  // LoadAll may have dropped the dictionary while uploads were enabled.
  if (!saves_) saves_ = SaveDictionary{};
  for (SaveQueueElement& element : saveQueue_) saves_->Put(element.fileName, std::move(element.data));
  saveQueue_.clear();
  // Cleared before the first wait, so a deletion or wipe during the upload sets it again and leads
  // to another round. The bundle is packed here too: saves queued from now on belong to that next
  // round.
  bundleChanged = false;
  std::vector<uint8_t> bundle = MonolithBundle::Pack(*saves_);
  currentSaveInProgressFileName = MONOLITH_SAVE_FILE;
  auto idle = [this] { return lastOperationDone; };
  Open(MONOLITH_SAVE_FILE, false);
  co_await engine::WaitUntil{idle};
  if (!lastOperationSuccessful) {
    // The files moved stay in `saves`: they go up with the next change.
    engine::Log::Error("Could not open \"monolith.bin\" for saving", ToString());
    co_return;
  }
  Commit(*lastOpenedSave, std::move(bundle));
  co_await engine::WaitUntil{idle};
  if (!lastOperationSuccessful) engine::Log::Error("Could not save \"monolith.bin\"", ToString());
}

engine::Routine PGSSaveManager::DeleteSnapshot(std::string fileName) {
  auto idle = [this] { return lastOperationDone; };
  Open(fileName, false);
  co_await engine::WaitUntil{idle};
  // Without an opened snapshot there is no handle to delete.
  if (!lastOperationSuccessful) co_return;
  DeleteOpened(*lastOpenedSave);
  co_await engine::WaitUntil{idle};
}

// ---- Saved-game operations ----

void PGSSaveManager::Answered(bool successful) {
  // Waiters watch lastOperationDone and then read this flag, so the two are set together and the
  // result must belong to the same operation.
  lastOperationSuccessful = successful;
  lastOperationDone = true;
}

// An operation asked with no client answers at once, as a failure.
GameServicesClient* PGSSaveManager::ClientFor(const char* operation) {
  // Marked as running before the client is asked, so a caller that waits right after the request
  // does not see the previous operation's end. A null result means the failure has already been
  // answered, and the caller just returns.
  lastOperationDone = false;
  GameServicesClient* client = GameServicesClient::Current();
  if (!client) {
    engine::Log::Error(std::string("No game-services client to ") + operation + " a snapshot", ToString());
    Answered(false);
  }
  return client;
}

void PGSSaveManager::Open(const std::string& fileName, bool networkOnly) {
  currentOpenInProgressFileName = fileName;
  // The handle of an earlier open is dropped, so a failed open cannot leave another file's
  // snapshot to be read, overwritten or deleted.
  lastOpenedSave.reset();
  GameServicesClient* client = ClientFor("open");
  if (!client) return;
  engine::Handle<PGSSaveManager> self(this);
  client->Open(
      fileName, networkOnly ? engine::SnapshotSource::NETWORK_ONLY : engine::SnapshotSource::CACHE_OR_NETWORK,
      [self](SnapshotStatus status, std::optional<engine::SnapshotHandle> handle) {
        if (!self) return;
        // A success without a handle is treated as a failure, since the routines dereference
        // lastOpenedSave after every successful open.
        bool successful = status == SnapshotStatus::SUCCESS && handle;
        if (successful)
          self->lastOpenedSave = std::move(handle);
        else
          engine::Log::Error("Failed to open " + Quoted(self->currentOpenInProgressFileName) + ": " +
                                 std::string(engine::SnapshotStatusName(status)),
                             self->ToString());
        self->Answered(successful);
      });
}

void PGSSaveManager::Load(const engine::SnapshotHandle& snapshot) {
  GameServicesClient* client = ClientFor("read");
  if (!client) return;
  engine::Handle<PGSSaveManager> self(this);
  client->Read(snapshot, [self](SnapshotStatus status, std::vector<uint8_t> bytes) {
    // If the component is gone there are no flags left to set and no routine to wake, so the
    // answer is ignored.
    if (!self) return;
    bool successful = status == SnapshotStatus::SUCCESS;
    if (successful)
      self->lastLoadedData = std::move(bytes);
    else
      engine::Log::Error("Failed to load file with message: " + std::string(engine::SnapshotStatusName(status)),
                         self->ToString());
    self->Answered(successful);
  });
}

void PGSSaveManager::Commit(const engine::SnapshotHandle& snapshot, std::vector<uint8_t> data) {
  GameServicesClient* client = ClientFor("commit");
  if (!client) return;
  // The played time is not measured: each upload adds a fixed minute to the snapshot's own value,
  // so 120000 becomes 180000 milliseconds.
  engine::SnapshotMetadataUpdate metadata{snapshot.playedTimeMilliseconds + PLAYED_TIME_PER_UPLOAD_MILLISECONDS,
                                          "Saved at " + LocalDateTime()};
  engine::Handle<PGSSaveManager> self(this);
  client->Commit(snapshot, std::move(data), std::move(metadata), [self](SnapshotStatus status) {
    if (!self) return;
    bool successful = status == SnapshotStatus::SUCCESS;
    if (!successful)
      engine::Log::Error(Quoted(self->currentSaveInProgressFileName) + " save failed: " +
                             std::string(engine::SnapshotStatusName(status)),
                         self->ToString());
    self->Answered(successful);
  });
}

void PGSSaveManager::DeleteOpened(const engine::SnapshotHandle& snapshot) {
  GameServicesClient* client = ClientFor("delete");
  if (!client) return;
  engine::Handle<PGSSaveManager> self(this);
  client->Delete(snapshot, [self](SnapshotStatus status) {
    if (!self) return;
    // The status is only passed on; DeleteSnapshot waits for the operation to end and does not act
    // on its result.
    self->Answered(status == SnapshotStatus::SUCCESS);
  });
}
