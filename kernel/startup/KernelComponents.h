#pragma once
// Registers the kernel's component types for scene and prefab data.

void RegisterKernelComponents();
