#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "platform/stored.h"

namespace platform {

/// Where a store link leads on this desktop: a notice with the app's page, since there is no store to open. The pages
/// asked for are kept in platform/store.json.
class StoreApp : public engine::Object {
public:
    StoreApp();

    /// Oldest first: the ids of the apps whose pages were opened.
    const std::vector<std::string>& Visits() const { return _state->visits; }
    void Close();

private:
    struct State {
        std::vector<std::string> visits;

        DESCRIBE(State, (), visits)
    };

    void OnUrlOpened(const std::string& url);

    Ref<engine::SceneObject> _notice;
    Stored<State> _state{"store.json"};
};

/// The store notice's panel.
class StoreNotice : public engine::Component {
public:
    StoreApp* store = nullptr;

    void OnClose();

private:
    DESCRIBE(StoreNotice, (Component), OnClose)
};

}  // namespace platform
