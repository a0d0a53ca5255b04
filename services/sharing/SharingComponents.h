/*
 * Declares the call that registers the sharing service's scene components.
 */
#pragma once

void RegisterSharingComponents();
