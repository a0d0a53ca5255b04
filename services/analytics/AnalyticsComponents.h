#pragma once
// Registers the analytics components for scene data.

void RegisterAnalyticsComponents();
