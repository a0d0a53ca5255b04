/*
 * Declares the function that registers the chest room's component.
 */
#pragma once

void RegisterChestRoomComponents();
