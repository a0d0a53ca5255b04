#pragma once
// The cloud-save backend: every save file of the game in one snapshot "monolith.bin" of the
// player's game-services account. At start-up the bundle is read into `saves`; a copy further ahead
// than the local progress is adopted, any other is replaced by the local files. Cloud mode (save
// files read from `saves`, every save queued for upload) begins only at that decision after a
// successful read, so no manager ever starts from an empty or partial copy. The upload loop sends
// the whole bundle again after changes, one saved-game operation at a time.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/GameServicesClient.h"
#include "kernel/cloudsave/CloudSaveManagerBase.h"
#include "services/cloudsave/SaveDictionary.h"

class PGSSaveManager : public CloudSaveManagerBase {
  COMPONENT_TYPE(PGSSaveManager)

 public:
  static constexpr const char* MONOLITH_SAVE_FILE = "monolith.bin";
  static constexpr const char* PROGRESS_FILE = "progress.bin";
  static constexpr std::string_view SAVE_FILE_EXTENSION = ".bin";
  // Seconds of game time the loading queue waits for the bundle of a signed-in player.
  static constexpr float INITIAL_WAIT_SECONDS = 5;
  static constexpr float FOLLOW_UP_CHECK_SECONDS = 0.1f;
  static constexpr int64_t PLAYED_TIME_PER_UPLOAD_MILLISECONDS = 60 * 1000;

  struct SaveQueueElement {
    std::string fileName;
    std::vector<uint8_t> data;
  };

  static engine::Handle<PGSSaveManager> instance;

  bool IsCloudSaveAvailable() override { return cloudSaveAvailable; }
  void LoadAll(bool networkOnly) override;
  bool Exists(std::string_view fileName) override;
  void Delete(std::string_view fileName) override;
  std::optional<std::vector<uint8_t>> GetSaveData(std::string_view fileName) override;
  void Save(std::string_view fileName, const std::vector<uint8_t>& data) override;
  engine::Routine InitialWait() override;

  bool IsLoadAllOver() const { return loadAllOver; }
  bool WasLastReadSuccessful() const { return lastReadSuccessful; }
  // Whether the cloud copy is further ahead: its common level number above the local one.
  bool IsCloudSaveWorthLoading() const;
  // Drops the cloud copy for the local files (every save file, the newest image of each).
  void WipeCloudSave();
  void EnableCloudSaveSave();
  void DisableCloudSaveSave() { cloudSaveSaveReady = false; }
  // Cloud mode begins when the last read succeeded; answers whether it did.
  bool BeginCloudMode();
  // The owners of save files read them again from the cloud copy, which the local files now mirror.
  void AdoptCloudSave();

  const std::optional<SaveDictionary>& saves() const { return saves_; }
  const std::vector<SaveQueueElement>& saveQueue() const { return saveQueue_; }
  bool IsUploadEnabled() const { return cloudSaveSaveReady; }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  engine::Routine ReadRoutine(bool networkOnly);
  void EndRead(bool successful);
  void DecideAtStartUp();
  engine::Routine FollowUpWait();
  engine::Routine UploadLoop();
  engine::Routine UploadBundle();
  engine::Routine DeleteSnapshot(std::string fileName);
  SaveDictionary LocalSaveFiles() const;

  // The saved-game operations; each answer sets the two operation flags.
  void Open(const std::string& fileName, bool networkOnly);
  void Load(const engine::SnapshotHandle& snapshot);
  void Commit(const engine::SnapshotHandle& snapshot, std::vector<uint8_t> data);
  void DeleteOpened(const engine::SnapshotHandle& snapshot);
  void Answered(bool successful);
  engine::GameServicesClient* ClientFor(const char* operation);

  std::optional<SaveDictionary> saves_;
  bool lastOperationDone = true;
  bool lastOperationSuccessful = false;
  std::vector<uint8_t> lastLoadedData;
  std::optional<engine::SnapshotHandle> lastOpenedSave;
  bool loadAllOver = false;
  bool lastReadSuccessful = false;
  std::vector<SaveQueueElement> saveQueue_;
  std::string currentSaveInProgressFileName;
  std::string currentOpenInProgressFileName;
  bool cloudSaveAvailable = false;
  bool cloudSaveSaveReady = false;
  bool gameSceneStarted = false;
  // Changed without a queued file (a deletion, a wipe): the bundle is uploaded all the same.
  bool bundleChanged = false;
  std::vector<std::string> pendingDeletions;
  // Deleted this launch: a wipe must not bring them back from the local folder.
  std::set<std::string, std::less<>> deletedFiles;
  engine::RoutineId readRoutine;
};
