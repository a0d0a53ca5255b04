#pragma once
// The cross-promotion's design events: "Lumora:<gameId>:<action>:<adId>" with the value 1.

#include <string_view>

class LumoraAnalytics {
 public:
  static void OnLumoraAdReady(std::string_view gameId, std::string_view adId);
  static void OnLumoraAdImpression(std::string_view gameId, std::string_view adId);
  static void OnLumoraAdClick(std::string_view gameId, std::string_view adId);
};
