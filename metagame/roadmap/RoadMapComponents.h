#pragma once
// The road map's component types for scene data.
void RegisterRoadMapComponents();
