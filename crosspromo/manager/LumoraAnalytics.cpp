/*
 * Sends the three events through one helper, so that they share the category "Lumora" and the
 * value 1 and differ only in game, action and ad.
 */
#include "crosspromo/manager/LumoraAnalytics.h"

#include "services/analytics/Analytics.h"

namespace {
void Send(std::string_view gameId, std::string_view action, std::string_view adId) {
  Analytics::SendCustomEvent("Lumora", gameId, action, adId, 1);
}
}  // namespace

void LumoraAnalytics::OnLumoraAdReady(std::string_view gameId, std::string_view adId) { Send(gameId, "Ready", adId); }
void LumoraAnalytics::OnLumoraAdImpression(std::string_view gameId, std::string_view adId) {
  Send(gameId, "Impression", adId);
}
void LumoraAnalytics::OnLumoraAdClick(std::string_view gameId, std::string_view adId) { Send(gameId, "Click", adId); }
