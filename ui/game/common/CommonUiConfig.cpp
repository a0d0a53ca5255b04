/*
 * Fills the menu configuration from a parsed asset. The plain switches and leaderboard settings
 * are read straight into their members, while the bottom bar is rebuilt entry by entry, with each
 * kind checked before it becomes an enum value.
 */
#include "ui/game/common/CommonUiConfig.h"

#include "engine/core/Log.h"
#include "engine/data/FieldReader.h"

void CommonUiConfig::ReadFields(const engine::FieldReader& fields) {
  fields.Read("startMenuMinLevel", startMenuMinLevel);
  // Without the key the list keeps what it held; with it the old entries go first, so reading
  // again does not append duplicates.
  if (fields.Has("startMenuBottomButtons")) {
    startMenuBottomButtons.clear();
    std::vector<engine::FieldReader> entries = fields.Children("startMenuBottomButtons");
    for (size_t i = 0; i < entries.size(); ++i) {
      int32_t kind = 0;
      BottomButtonData entry;
      entries[i].Require("type", kind);
      entries[i].Read("lockLevel", entry.lockLevel);
      // The cast below would accept any integer, so the range is checked first: 6 passes, while -1
      // or 7 is logged and skipped and the later entries are still read.
      if (kind < 0 || kind >= BOTTOM_BUTTON_KIND_COUNT) {
        engine::Log::Error(entries[i].KeyPath("type") + ": no start menu button of kind " + std::to_string(kind) +
                           "; the entry is left out");
        continue;
      }
      entry.type = static_cast<BottomButton>(kind);
      startMenuBottomButtons.push_back(entry);
    }
  }
  fields.Read("hasStartOverlay", hasStartOverlay);
  fields.Read("showRestartButton", showRestartButton);
  fields.Read("showSkipLevelButton", showSkipLevelButton);
  fields.Read("showLevelRewardsMultiplier", showLevelRewardsMultiplier);
  fields.Read("showLeaderboards", showLeaderboards);
  fields.Read("leaderboardsTitle", leaderboardsTitle);
  fields.Read("leaderboardsStartingRank", leaderboardsStartingRank);
  fields.Read("leaderboardsMaxScore", leaderboardsMaxScore);
  fields.Read("leaderboardsCustomScoreIcon", leaderboardsCustomScoreIcon);
}
