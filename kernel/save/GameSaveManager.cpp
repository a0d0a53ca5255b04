#include "kernel/save/GameSaveManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Application.h"
#include "kernel/app/Singleton.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/save/GameSave.h"

namespace Log = engine::Log;

namespace Internal {

engine::Handle<GameSaveManager> GameSaveManager::instance;

void GameSaveManager::OnCreate() {
  Singleton::SetInstance(this, instance);
  // Quitting, minimising or switching away right after a win must keep the win.
  engine::Handle<GameSaveManager> self(this);
  pauseListener_ = engine::Application::AddPauseListener([self](bool paused) {
    if (self) self->OnApplicationPause(paused);
  });
  focusListener_ = engine::Application::AddFocusListener([self](bool focused) {
    if (self && !focused) self->FlushNow();
  });
}

void GameSaveManager::OnFirstFrame() {
  engine::Handle<GameSaveManager> self(this);
  if (ResourceManager* loading = ResourceManager::instance.Get())
    loading->AddToLoadingQueue([self] { if (self) self->StartWriter(); }, STEP_NAME, false);
}

void GameSaveManager::OnApplicationPause(bool pause) {
  if (pause) FlushNow();
}

void GameSaveManager::OnDestroy() {
  engine::Application::RemoveListener(pauseListener_);
  engine::Application::RemoveListener(focusListener_);
  FlushNow();
}

void GameSaveManager::Save(std::string_view name, std::vector<uint8_t> data) {
  // The newer image supersedes one that failed to be written.
  std::erase_if(failed_, [&](const SaveQueueElement& element) { return element.name == name; });
  saveQueue_.Save(name, std::move(data));
}

void GameSaveManager::StartWriter() { StartRoutine(WriteLoop()); }

engine::Routine GameSaveManager::WriteLoop() {
  for (;;) {
    Pump();
    co_await engine::NextFrame{};
  }
}

void GameSaveManager::Pump() {
  if (inFlight_) {
    if (!inFlight_->write->IsDone()) return;
    Finish();
  }
  // A write started now is looked at from the next frame on.
  if (!saveQueue_.IsEmpty()) StartNext();
}

void GameSaveManager::StartNext() {
  SaveQueueElement element = *saveQueue_.TakeFirst();
  // Whether a backup is due is the local file's business: the writer copies it only when it
  // exists and is complete, whatever a cloud backend holds.
  engine::FileWriteJob job{GameSave::PathOf(element.name), GameSave::BackupPathOf(element.name), element.data};
  auto write = writer_.Start(std::move(job));
  inFlight_ = InFlight{std::move(element), std::move(write)};
}

void GameSaveManager::Finish() {
  InFlight done = std::move(*inFlight_);
  inFlight_.reset();
  const std::string& name = done.element.name;
  if (!done.write->backupError().empty())
    Log::Error("Could not back up \"" + name + "\": " + done.write->backupError());
  if (done.write->Succeeded()) return;
  Log::Error("Could not write save \"" + name + "\": " + done.write->error());
  // A save queued meanwhile holds a newer image; otherwise this one waits for its retry.
  if (!saveQueue_.Find(name)) failed_.push_back(std::move(done.element));
}

void GameSaveManager::RequeueFailed() {
  std::vector<SaveQueueElement> failed = std::move(failed_);
  failed_.clear();
  for (SaveQueueElement& element : failed)
    if (!saveQueue_.Find(element.name)) saveQueue_.Save(element.name, std::move(element.data));
}

void GameSaveManager::FlushNow() {
  RequeueFailed();
  for (;;) {
    if (inFlight_) {
      inFlight_->write->Wait();
      Finish();
    }
    if (saveQueue_.IsEmpty()) return;
    StartNext();
  }
}

}  // namespace Internal
