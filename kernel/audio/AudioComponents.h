#pragma once
// Registers the sound-effect components for scene data.

void RegisterAudioComponents();
