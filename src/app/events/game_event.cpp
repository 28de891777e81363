/*
 * Carries a raised event from its asset to the registered listeners, among them the entries of a
 * GameEventListener, each of which answers through its own Response.
 */
#include "app/events/game_event.h"

namespace app {

// Takes back one registration; a listener that is not registered is ignored.
void GameEvent::Unregister(IGameEventListener* listener) {
    const auto found = std::ranges::find(_listeners, listener);
    if (found != _listeners.end()) _listeners.erase(found);
}

void GameEvent::Raise(engine::AssetObject* arg) const {
    // A copy, because listeners may register or unregister during the walk.
    const std::vector<IGameEventListener*> newestFirst(_listeners.rbegin(), _listeners.rend());
    for (IGameEventListener* listener : newestFirst) {
        if (std::ranges::count(_listeners, listener) > 0) listener->OnEventRaised(arg);
    }
}

void GameEventInfo::Register() {
    if (Event) Event->Register(this);
}

void GameEventInfo::Unregister() {
    if (Event) Event->Unregister(this);
}

GameEventInfo::EventRaised& GameEventListener::ResponseTo(std::string_view name) {
    const auto entry = std::ranges::find(GameEvents, name, &GameEventInfo::Name);
    if (entry == GameEvents.end()) throw std::out_of_range(fmt::format("{} hears no event named {}", Name(), name));
    return entry->Response;
}

void GameEventListener::OnEnable() {
    for (GameEventInfo& entry : GameEvents) {
        entry.SceneObject = &Owner();
        // Hands the event the entry's own address, which would dangle if GameEvents were resized
        // while registered.
        entry.Register();
    }
}

void GameEventListener::OnDisable() {
    for (GameEventInfo& entry : GameEvents) entry.Unregister();
}

}  // namespace app
