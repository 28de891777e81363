/*
 * Works out which viewers an object has gained and lost since its last report, and forwards the
 * requests of objects and viewers as events, to which the grid listens. Null pointers stop here,
 * since the player events carry references.
 */
#include "game/view/interest_management.h"

#include <utility>

namespace game {

void InterestObject::ProcessChanges(IInterestProcessor& processor) {
    // The set is marked as reported before anyone is told. If viewer 0 was reported and only
    // viewer 1 sees the object now, 1 counts as added and 0 as removed.
    const InterestedPlayerSet before = std::exchange(_reportedPlayers, InterestedPlayers);
    const InterestedPlayerSet added = InterestedPlayers & ~before;
    const InterestedPlayerSet removed = before & ~InterestedPlayers;
    if (added.any()) processor.ProcessAddedInterestedPlayers(added, *this);
    if (removed.any()) processor.ProcessRemovedInterestedPlayers(removed, *this);
}

void InterestManagementSystemEvents::AddInterestObject(const ObjectPtr& object, const engine::Box3& area) {
    if (object) AddInterestObjectRequested.Invoke(object, area);
}

void InterestManagementSystemEvents::RemoveInterestObject(const ObjectPtr& object) {
    if (object) RemoveInterestObjectRequested.Invoke(object);
}

void InterestManagementSystemEvents::UpdateInterestObject(const ObjectPtr& object, const engine::Box3& area) {
    if (object) UpdateInterestObjectRequested.Invoke(object, area);
}

void InterestManagementSystemEvents::AddInterestedPlayer(InterestedPlayer* player, const engine::Box3& area) {
    if (player) AddInterestedPlayerRequested.Invoke(*player, area);
}

void InterestManagementSystemEvents::RemoveInterestedPlayer(InterestedPlayer* player) {
    if (player) RemoveInterestedPlayerRequested.Invoke(*player);
}

void InterestManagementSystemEvents::UpdateInterestedPlayer(InterestedPlayer* player, const engine::Box3& area) {
    if (player) UpdateInterestedPlayerRequested.Invoke(*player, area);
}

}  // namespace game
