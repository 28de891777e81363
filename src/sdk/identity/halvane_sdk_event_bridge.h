#pragma once

#include "sdk/identity/halvane_sdk_event_handler.h"

namespace sdk {

/// Where the game listens for who is playing. Listeners run on the main thread, in the order they were added.
class HalvaneSdkEventBridge {
public:
    /// A player signed in where there was none.
    static constexpr engine::Event<>& OnAccessNew = HalvaneSdkEventHandler::OnAccessNew;
    /// The player who was already signed in has been let in and set up.
    static constexpr engine::Event<>& OnAccessOk = HalvaneSdkEventHandler::OnAccessOk;
    static constexpr engine::Event<>& OnProfileSwitched = HalvaneSdkEventHandler::OnProfileSwitched;
    /// The player signed out; access has already been asked for again.
    static constexpr engine::Event<>& OnAccessFailed = HalvaneSdkEventHandler::OnAccessFailed;
    static constexpr engine::Event<>& OnHalvaneUIVisibleCallbacks = HalvaneSdkEventHandler::OnHalvaneUIVisibleCallbacks;
    static constexpr engine::Event<>& OnHalvaneUIHiddenCallbacks = HalvaneSdkEventHandler::OnHalvaneUIHiddenCallbacks;
};

}  // namespace sdk
