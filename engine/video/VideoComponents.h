#pragma once
// Registers the video player with the scene data's registry.
namespace engine {
void RegisterVideoComponents();
}
