/*
 * Keeps the pointer to the installed share sheet and carries out a desktop share as log line,
 * clipboard text and opened file.
 */
#include "engine/platform/ShareSheet.h"

#include <SDL2/SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/UrlOpener.h"

namespace engine {
namespace {
ShareSheet* current = nullptr;
}

ShareSheet* ShareSheet::Current() { return current; }
void ShareSheet::SetCurrent(ShareSheet* sheet) { current = sheet; }

void DesktopShareSheet::Share(const ShareRequest& request) {
  Log::Message("Share \"" + request.title + "\", subject \"" + request.subject + "\": " + request.text, "Share");
  // SDL's clipboard needs the video subsystem, so a run without it skips this step silently. A
  // clipboard failure is only a warning, and the file is opened all the same.
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(request.text.c_str()) != 0)
    Log::Warning(std::string("The share text could not go to the clipboard: ") + SDL_GetError(), "Share");
  UrlOpener::OpenWithCurrent(request.path);
}

}  // namespace engine
