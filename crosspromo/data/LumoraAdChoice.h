#pragma once
// Which ad's video to fetch next and which ad to show. An ad is out of both when it was tapped,
// its show count reached the int32 limit, its game is installed or is this game itself; a video
// is fetched only for an ad that has none, shown only for one that has. Ads passed over for
// this run (a failed download, a video the player refused) are out as well.

#include <cstdint>
#include <limits>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "crosspromo/data/LumoraAdData.h"

inline constexpr int32_t MAX_AD_SHOW_COUNT = std::numeric_limits<int32_t>::max();

using PassedOverAds = std::set<std::string, std::less<>>;

bool IsAdAvailableToDownload(const LumoraAdData& ad, std::string_view ownGameId);
bool IsAdAvailableToShow(const LumoraAdData& ad, std::string_view ownGameId);

// The available ad of the highest probability above 0, the earliest of equals; -1 when none.
int32_t NextAdForDownload(std::span<const LumoraAdData> ads, std::string_view ownGameId,
                          const PassedOverAds& passedOver);
// An index drawn from the shared random source by the available ads' probabilities; -1 when no
// weight is above 0 or the weights sum to 0 or less.
int32_t NextAdForShow(std::span<const LumoraAdData> ads, std::string_view ownGameId, const PassedOverAds& passedOver);
