#pragma once
// How the desktop stand-in of the advertising network behaves: how long its start and its loads
// take, how many loads get an ad, how many shows fail, and how long each kind of ad runs.

namespace engine {

struct DesktopAdSettings {
  double startDelay = 1.5;
  double loadLatency = 1;
  float fillRate = 1;         // 0 to 1: share of loads answered with an ad
  float showFailureRate = 0;  // 0 to 1: share of shows that fail
  double rewardedSeconds = 5;
  double interstitialSeconds = 3;
};

}  // namespace engine
