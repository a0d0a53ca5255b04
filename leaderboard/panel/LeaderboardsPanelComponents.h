#pragma once
// Registers the leaderboard panel's components and hands the win menu its way to show the panel.
void RegisterLeaderboardsPanelComponents();
