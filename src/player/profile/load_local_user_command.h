#pragma once

#include <functional>

#include "engine/base/event.h"

namespace player {

/// Loads the record of the profile that has just logged in, or begins a new one. The rest of the game is told apart
/// from that, when the caller is ready.
class LoadLocalUserCommand {
public:
    /// With whether there was a record to load.
    static inline engine::Event<bool> OnUserLoadedEvent;

    explicit LoadLocalUserCommand(std::function<void()> onSuccess = {}, std::function<void()> onFailure = {})
        : _onSuccess(std::move(onSuccess)), _onFailure(std::move(onFailure)) {}

    void Execute();
    void NotifyListeners() const { OnUserLoadedEvent.Invoke(didSucceed); }

private:
    std::function<void()> _onSuccess;
    std::function<void()> _onFailure;
    bool didSucceed = false;
};

}  // namespace player
