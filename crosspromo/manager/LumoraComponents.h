#pragma once
// Registers the cross-promotion's component types with the scene data's registry.
void RegisterLumoraComponents();
