/*
 * Declares the call that registers the gem and key components.
 */
#pragma once

namespace gameplay {
void RegisterCollectibleComponents();
}
