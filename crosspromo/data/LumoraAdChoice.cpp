/*
 * Picks ads by index for two purposes, fetching a video and showing one. Both start from the same
 * eligibility test and then split on whether the video file exists, so one record cannot qualify
 * for both. The passed-over set is applied only in the two pickers, not in the public availability
 * tests.
 */
#include "crosspromo/data/LumoraAdChoice.h"

#include <algorithm>
#include <vector>

#include "kernel/random/QRandom.h"

namespace {

bool IsStillPromoted(const LumoraAdData& ad, std::string_view ownGameId) {
  return !ad.clicked && ad.showCount != MAX_AD_SHOW_COUNT && !ad.installed && ad.gameId != ownGameId;
}

bool IsPassedOver(const LumoraAdData& ad, const PassedOverAds& passedOver) { return passedOver.contains(ad.adId); }

}  // namespace

bool IsAdAvailableToDownload(const LumoraAdData& ad, std::string_view ownGameId) {
  return IsStillPromoted(ad, ownGameId) && !ad.adFileExisted;
}

bool IsAdAvailableToShow(const LumoraAdData& ad, std::string_view ownGameId) {
  return IsStillPromoted(ad, ownGameId) && ad.adFileExisted;
}

int32_t NextAdForDownload(std::span<const LumoraAdData> ads, std::string_view ownGameId,
                          const PassedOverAds& passedOver) {
  int32_t best = -1;
  // Starting at 0 with a strict comparison shuts out weights of 0 or less and keeps the first of
  // equals: 5, 9, 9 gives index 1.
  int32_t bestProbability = 0;
  for (size_t i = 0; i < ads.size(); ++i) {
    const LumoraAdData& ad = ads[i];
    if (!IsAdAvailableToDownload(ad, ownGameId) || IsPassedOver(ad, passedOver)) continue;
    if (ad.probability > bestProbability) {
      best = static_cast<int32_t>(i);
      bestProbability = ad.probability;
    }
  }
  return best;
}

int32_t NextAdForShow(std::span<const LumoraAdData> ads, std::string_view ownGameId, const PassedOverAds& passedOver) {
  std::vector<int32_t> weights;
  weights.reserve(ads.size());
  // Excluded ads keep a slot of weight 0, so the drawn index also fits `ads`.
  for (const LumoraAdData& ad : ads)
    weights.push_back(IsAdAvailableToShow(ad, ownGameId) && !IsPassedOver(ad, passedOver) ? ad.probability : 0);
  if (std::none_of(weights.begin(), weights.end(), [](int32_t weight) { return weight > 0; })) return -1;
  return Utils::QRandom::Index(weights);
}
