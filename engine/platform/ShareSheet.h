#pragma once
// The phone's share sheet: a file with a title, a subject and a text, handed to the system, which
// lets the player pick where it goes; it returns at once. On the desktop the file opens with the
// user's program (through the URL opener), the text goes to the clipboard when there is a
// display, and the three texts are logged.

#include <string>
#include <vector>

namespace engine {

struct ShareRequest {
  std::string path;  // absolute
  std::string title;
  std::string subject;
  std::string text;
  bool operator==(const ShareRequest&) const = default;
};

class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  virtual void Share(const ShareRequest& request) = 0;

  // Not owned; null when none is installed (shares are then logged and dropped).
  static ShareSheet* Current();
  static void SetCurrent(ShareSheet* sheet);
};

class DesktopShareSheet : public ShareSheet {
 public:
  void Share(const ShareRequest& request) override;
};

class RecordingShareSheet : public ShareSheet {
 public:
  void Share(const ShareRequest& request) override { shared.push_back(request); }
  std::vector<ShareRequest> shared;
};

}  // namespace engine
