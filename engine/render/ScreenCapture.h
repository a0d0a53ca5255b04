#pragma once
// Screen captures asked for by the game: each request is filled with the next frame once it is
// drawn, interface included. The pixels are read on the main thread; encoding and writing the PNG
// (whole, through a temporary file renamed into place) run on a worker. Every request hears its
// outcome on the main thread, a later frame: the host delivers finished ones each frame, and a
// frame drawn without a renderer fails what is waiting.

#include <functional>
#include <future>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/AtomicFile.h"

namespace engine {

class ScreenCapture {
 public:
  using Done = std::function<void(bool written)>;

  // A PNG of the next drawn frame at `path` (an absolute path).
  static void Request(std::string path, Done done);
  static bool HasWaiting() { return !Waiting().empty(); }

  // The host, after the frame is drawn and before it is presented: reads the bound framebuffer
  // once for every waiting request and starts their writes.
  static void TakeWaiting(int width, int height);
  // The host, when nothing is drawn: every waiting request fails with this reason, logged.
  static void FailWaiting(std::string_view reason);
  // The host, each frame: tells the requests whose files were written or failed.
  static void DeliverFinished();
  // Waits for every running write; at shutdown.
  static void Finish();

 private:
  struct Request_ {
    std::string path;
    Done done;
  };
  struct Running {
    std::string path;
    std::future<FileResult> written;
    Done done;
  };
  static std::vector<Request_>& Waiting();
  static std::vector<Running>& InFlight();
  static std::vector<std::pair<Done, bool>>& Finished();
};

}  // namespace engine
