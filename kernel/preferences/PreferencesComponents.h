#pragma once
// Registers the preferences' component type for scene data.

void RegisterPreferencesComponents();
