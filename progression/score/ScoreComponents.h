#pragma once
// Registers the score's component type for scene data.

void RegisterScoreComponents();
