#pragma once
// Registers the gem balance's component type for scene data.

void RegisterGemComponents();
