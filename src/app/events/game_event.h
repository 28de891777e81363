#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/asset_object.h"
#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"

namespace app {

class IGameEventListener {
public:
    virtual ~IGameEventListener() = default;
    /// `arg` may be null, and may be gone by the next frame.
    virtual void OnEventRaised(engine::AssetObject* arg) = 0;
};

/// An event channel that is an asset, so that data connects a sender with its receivers. The payload is a Variable.
class GameEvent : public engine::AssetObject {
public:
    const std::vector<IGameEventListener*>& Listeners() const { return _listeners; }

    /// A listener must unregister before it dies.
    void Register(IGameEventListener* listener) { _listeners.push_back(listener); }
    void Unregister(IGameEventListener* listener);

    /// Calls the newest listener first. One that is added meanwhile is not called, nor one that is removed.
    void Raise(engine::AssetObject* arg = nullptr) const;

    /// Raises the event with a new variable of kind `V`, which lasts until the end of the frame.
    template <class V, class Value>
    void RaiseWith(Value value) const {
        V& variable = Create<V>();
        variable.Value = std::move(value);
        engine::Destroy(&variable);
        Raise(&variable);
    }

private:
    std::vector<IGameEventListener*> _listeners;

    DESCRIBE(GameEvent, (engine::AssetObject))
};

/// One event that a GameEventListener hears, and what follows.
class GameEventInfo : public IGameEventListener {
public:
    using EventRaised = engine::WiredEvent<engine::AssetObject*>;

    std::string Name;
    Ref<GameEvent> Event;
    /// Calls wired in data do not get the payload; a handler that needs it is added in code.
    EventRaised Response;
    Ref<engine::SceneObject> SceneObject;

    void Register();
    void Unregister();
    void OnEventRaised(engine::AssetObject* arg) override { Response.Invoke(arg); }

private:
    DESCRIBE(GameEventInfo, (), Name, Event, Response)
};

/// Listens to game events while it is enabled.
class GameEventListener : public engine::Component {
public:
    /// Must not change while the component is enabled.
    std::vector<GameEventInfo> GameEvents;

    /// The response of the entry of that name. Throws std::out_of_range when there is none.
    GameEventInfo::EventRaised& ResponseTo(std::string_view name);

private:
    void OnEnable() override;
    void OnDisable() override;

    DESCRIBE(GameEventListener, (engine::Component), GameEvents)
};

}  // namespace app
