#pragma once
// Saves that reach the disk as one unit. While a SaveGroup is open, every save made on the main
// thread joins it; when it closes, its files are queued together and written so that, after a
// kill or a crash at any moment, all of them hold their new images or all hold their old ones:
//
//   {
//     SaveGroup group;
//     gems->Save();   // gems spent...
//     skins->Save();  // ...and the skin they bought
//   }                 // closed: both files are written together, or neither is
//
// - A group opened inside another one joins the outer group; the outermost close queues it.
// - A file saved twice in a group is written once, with its latest image. A member saved again
//   after the close but before the group is written takes the newer image and stays in the group.
// - File formats and backups ("<name>1", the previous complete content) are those of single saves.
// - Only the local files are grouped; a cloud backend still receives each save at once.
// - Without a save queue (no GameSaveManager) a group does nothing.

#include "engine/scene/Handle.h"
#include "kernel/save/GameSaveManager.h"

class SaveGroup {
 public:
  SaveGroup();
  ~SaveGroup();
  SaveGroup(const SaveGroup&) = delete;
  SaveGroup& operator=(const SaveGroup&) = delete;

 private:
  engine::Handle<Internal::GameSaveManager> manager_;
};
