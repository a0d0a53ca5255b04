/*
 * Declares the one call that registers the daily component types.
 */
#pragma once
void RegisterDailyComponents();
