#pragma once
// Registers the challenge component types for scene data.

void RegisterChallengeComponents();
