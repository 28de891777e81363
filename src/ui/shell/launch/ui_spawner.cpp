/*
 * Creates the router from its template after an optional delay, then announces it.
 */
#include "ui/shell/launch/ui_spawner.h"

#include "engine/scene/templates.h"
#include "ui/shell/ui_manager.h"

namespace ui {

Routine UISpawner::Spawn() {
    if (Delay > 0) co_await engine::Seconds(Delay);
    const Ref<UImanager> router = engine::Instantiate(engine::LoadTemplate(ResourceName)).GetComponent<UImanager>();
    // The state was first set before this router existed, so it must catch up before observers
    // hear of it.
    router->onStateChanged();
    app::GlobalObserver::NotifyObservers(OnUIManagerSpawnedEvent());
}

}  // namespace ui
