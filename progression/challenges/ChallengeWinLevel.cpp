/*
 * Finishes the active challenge on a win by setting its progress to the target.
 */
#include "progression/challenges/ChallengeWinLevel.h"

#include "kernel/events/ProgressionEvents.h"

ChallengeWinLevel::ChallengeWinLevel(EventOwner owner) : Challenge(std::move(owner)) {
  AddEventListener<Events::Progression::Win>([this] { OnWin(); });
}
