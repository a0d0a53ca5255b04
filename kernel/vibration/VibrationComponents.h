#pragma once
// Registers the vibration manager for scene data.

void RegisterVibrationComponents();
