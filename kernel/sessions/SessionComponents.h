#pragma once
// Registers the session and retention managers' component types for scene data.

void RegisterSessionComponents();
