#pragma once
// The local write-behind queue behind GameSave.Save: images wait in the queue and are written one
// at a time, in queue order, by the background file writer, each file atomically and after its
// previous complete content was copied to its backup "<name>1". The main thread only starts a
// write and polls its completion once per frame, so the frame never waits on the disk.
//
// Nothing a player earned is lost: a failed write keeps its image until the next save of that
// file replaces it or the next flush retries it, and FlushNow (the application's pause notice,
// the end of the process) writes everything still waiting before it returns.
//
// The saves made while a SaveGroup is open (SaveGroup.h) are queued as one unit when it closes
// and written together; the queue's creation finishes a group that a kill interrupted.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/BackgroundFileWriter.h"
#include "engine/scene/Component.h"
#include "kernel/save/SaveQueue.h"

class SaveGroup;

namespace Internal {

class GameSaveManager : public engine::Component {
  COMPONENT_TYPE(GameSaveManager)

 public:
  static constexpr const char* STEP_NAME = "Internal.GameSaveManager";
  static constexpr size_t MAX_SAVE_QUEUE_SIZE = SaveQueue::MAX_SAVE_QUEUE_SIZE;
  // In the save folder: names the files of a group being written, until all are in place.
  static constexpr const char* GROUP_JOURNAL_NAME = "SaveGroup.journal";

  static engine::Handle<GameSaveManager> instance;

  void Save(std::string_view name, std::vector<uint8_t> data);
  // What a start does before any file is read: completes a group whose write a kill cut short.
  static void RecoverInterruptedGroup();

  // The queue's loading step: the writer runs from here to the end of the process.
  void StartWriter();
  // Blocks until every queued and failed image has been written (or has failed again).
  void FlushNow();
  // The platform's pause notice (sent to the background, focus lost): what waits is written now.
  void OnApplicationPause(bool pause);

  const SaveQueue& saveQueue() const { return saveQueue_; }
  bool IsWriting() const { return inFlight_.has_value(); }
  bool IsGroupOpen() const { return groupDepth_ > 0; }
  // The newest image of `name` not yet on disk for sure (queued, being written or failed), or null.
  const std::vector<uint8_t>* PendingImage(std::string_view name) const;
  // Every file with such an image; some may not exist on disk yet.
  std::vector<std::string> PendingFileNames() const;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  friend class ::SaveGroup;
  void OpenGroup();
  void CloseGroup();

  struct InFlight {
    SaveQueueUnit unit;
    std::shared_ptr<const engine::FileWrite> write;
  };

  engine::Routine WriteLoop();
  // Once per frame: finishes the write in flight when it has completed, then starts the next one.
  void Pump();
  void StartNext();
  void Finish();
  void RequeueFailed();
  // Images saved now supersede the failed ones of their files, which come back with the units they
  // were written with, so a group stays whole.
  void ReviveFailedUnitsSharing(const SaveQueueUnit& files);
  void Queue(SaveQueueUnit files);

  SaveQueue saveQueue_;
  std::optional<InFlight> inFlight_;
  // Units whose write failed, waiting for the next save of one of their files or the next flush.
  std::vector<SaveQueueUnit> failed_;
  int groupDepth_ = 0;
  SaveQueueUnit openGroup_;  // the saves of the open group, one image a file
  engine::BackgroundFileWriter writer_;
  int pauseListener_ = 0;
  int focusListener_ = 0;
};

}  // namespace Internal
