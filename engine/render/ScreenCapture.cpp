/*
 * Moves each capture request through three queues: waiting for a frame, being written by a worker,
 * and finished with its callback due. The queues are unlocked statics, so only the main thread may
 * touch them; workers see just the image and their own copy of the path.
 */
#include "engine/render/ScreenCapture.h"

#include <chrono>
#include <memory>

#include "engine/core/Log.h"
#include "engine/render/Screenshot.h"

namespace engine {

std::vector<ScreenCapture::Request_>& ScreenCapture::Waiting() {
  static std::vector<Request_> waiting;
  return waiting;
}

std::vector<ScreenCapture::Running>& ScreenCapture::InFlight() {
  static std::vector<Running> running;
  return running;
}

std::vector<std::pair<ScreenCapture::Done, bool>>& ScreenCapture::Finished() {
  static std::vector<std::pair<Done, bool>> finished;
  return finished;
}

void ScreenCapture::Request(std::string path, Done done) { Waiting().push_back({std::move(path), std::move(done)}); }

void ScreenCapture::TakeWaiting(int width, int height) {
  if (Waiting().empty()) return;
  // Shared by all the writers, so the pixels live until the last one ends.
  auto image = std::make_shared<const ScreenImage>(Screenshot::Capture(width, height));
  std::vector<Request_> requests = std::move(Waiting());
  Waiting().clear();
  for (Request_& request : requests) {
    std::string path = request.path;
    InFlight().push_back({request.path,
                          std::async(std::launch::async, [image, path] { return Screenshot::SavePng(*image, path); }),
                          std::move(request.done)});
  }
}

// Callbacks are queued, not called here; DeliverFinished runs them.
void ScreenCapture::FailWaiting(std::string_view reason) {
  std::vector<Request_> requests = std::move(Waiting());
  Waiting().clear();
  for (Request_& request : requests) {
    Log::Error("Screen capture into " + request.path + " failed: " + std::string(reason));
    Finished().emplace_back(std::move(request.done), false);
  }
}

void ScreenCapture::DeliverFinished() {
  auto& running = InFlight();
  for (size_t i = 0; i < running.size();) {
    if (running[i].written.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++i;
      continue;
    }
    // A future gives its result once, so the entry is erased below; i then stays put, as the next
    // entry slides into its place.
    FileResult written = running[i].written.get();
    // The worker cannot log: the log belongs to the main thread.
    if (!written.ok) Log::Error("Cannot write the screenshot " + running[i].path + ": " + written.error);
    Finished().emplace_back(std::move(running[i].done), written.ok);
    running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // A callback may ask for another capture; that one waits for the next frame.
  std::vector<std::pair<Done, bool>> finished = std::move(Finished());
  Finished().clear();
  for (auto& [done, written] : finished)
    if (done) done(written);
}

// Callbacks still queued are dropped without being called.
void ScreenCapture::Finish() {
  for (Running& running : InFlight()) running.written.wait();
  InFlight().clear();
  Waiting().clear();
  Finished().clear();
}

}  // namespace engine
