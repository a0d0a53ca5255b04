#pragma once
// Registers the input facade's component type for scene data.

void RegisterInputComponents();
