#pragma once
// Registers every component type that scene and prefab data may name.
void RegisterComponentTypes();
