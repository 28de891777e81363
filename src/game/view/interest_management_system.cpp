/*
 * Connects the static request events to a grid that it creates in Awake, and has that grid report
 * its changes in LateUpdate. The grid calls back through the processor, which passes true or false
 * to the object itself. OnDestroy cuts the connections again, so later requests no longer reach
 * this grid.
 */
#include "game/view/interest_management_system.h"

namespace game {

using Requests = InterestManagementSystemEvents;

void InterestProcessor::ProcessAddedInterestedPlayers(InterestedPlayerSet, InterestObject& interestObject) {
    if (interestObject.Object) interestObject.Object->OnInterestStateChange(true);
}

void InterestProcessor::ProcessRemovedInterestedPlayers(InterestedPlayerSet, InterestObject& interestObject) {
    if (interestObject.Object) interestObject.Object->OnInterestStateChange(false);
}

void InterestManagementSystem::Awake() {
    using Manager = TileBasedInterestManager;
    // The events keep this address, so the grid has to stay in the optional until OnDestroy. The
    // processor is declared before it and therefore outlives it.
    Manager* manager = &_interestManager.emplace(_interestProcessor, _worldWidth, _worldHeight, _tilesCount);
    Requests::AddInterestObjectRequested.Add(manager, &Manager::AddInterestObject);
    Requests::RemoveInterestObjectRequested.Add(manager, &Manager::RemoveInterestObject);
    Requests::UpdateInterestObjectRequested.Add(manager, &Manager::UpdateInterestObject);
    Requests::AddInterestedPlayerRequested.Add(manager, &Manager::AddInterestedPlayer);
    Requests::RemoveInterestedPlayerRequested.Add(manager, &Manager::RemoveInterestedPlayer);
    Requests::UpdateInterestedPlayerRequested.Add(manager, &Manager::UpdateInterestedPlayer);
}

void InterestManagementSystem::LateUpdate() {
    if (_interestManager) _interestManager->ProcessChanges();
}

void InterestManagementSystem::OnDestroy() {
    if (!_interestManager) return;
    // The events are static and outlive this component, so each subscription has to go before the
    // grid is destroyed.
    const TileBasedInterestManager* manager = &*_interestManager;
    Requests::AddInterestObjectRequested.RemoveAll(manager);
    Requests::RemoveInterestObjectRequested.RemoveAll(manager);
    Requests::UpdateInterestObjectRequested.RemoveAll(manager);
    Requests::AddInterestedPlayerRequested.RemoveAll(manager);
    Requests::RemoveInterestedPlayerRequested.RemoveAll(manager);
    Requests::UpdateInterestedPlayerRequested.RemoveAll(manager);
}

}  // namespace game
