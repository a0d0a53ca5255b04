#pragma once
// Registers the simulated leaderboard's component types with the scene-data registry.
void RegisterLeaderboardsComponents();
