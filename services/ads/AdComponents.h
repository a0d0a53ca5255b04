#pragma once
// Registers the advertising components for scene data.

void RegisterAdComponents();
