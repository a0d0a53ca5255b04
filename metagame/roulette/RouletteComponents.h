/*
 * Declares the call that registers the prize wheel's component type.
 */
#pragma once

void RegisterRouletteComponents();
