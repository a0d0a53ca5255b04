/*
 * Declares the call that registers the score panel's component type.
 */
#pragma once

namespace gameplay {
void RegisterScoreComponents();
}
