/*
 * Instantiates two manager templates when the component awakes and keeps references to the
 * managers found on the copies.
 */
#include "ui/shell/game_manager.h"

#include "engine/scene/templates.h"
#include "liveevents/flights/live_event_flights_manager.h"
#include "player/cloud/cloud_save_manager.h"

namespace ui {
namespace {

template <class Manager>
Manager* Create(const engine::SceneObject* original) {
    // A template that is not set leaves its manager null, so users of GameManager must allow for
    // that.
    return original ? engine::Instantiate(*original, Vec3(0), engine::Rotation()).GetComponent<Manager>() : nullptr;
}

}  // namespace

void GameManager::Awake() {
    Current = this;
    CloudSaveManager = Create<player::CloudSaveManager>(CloudSaveManagerObject);
    LiveEventFlightsManager = Create<liveevents::LiveEventFlightsManager>(LiveEventFlightsManagerObject);
}

}  // namespace ui
