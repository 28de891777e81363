#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/java/java.h"
#include "platform/games_sdk/profile_store.h"

namespace platform {

class CallbackQueue;

/// Who may play, on the SDK's side: the game's access requests, the overlay in which the player changes profile, and
/// the events about both. Whatever the overlay does can be done here without it. Main thread only.
class AccessService : public engine::Object {
public:
    /// Ways to misbehave, to see how the game copes.
    struct Faults {
        bool deny = false;
        bool blankId = false;
        bool wrongId = false;
        bool profileReadError = false;
        int answerDelayFrames = 0;
    };

    Faults faults;
    /// After anything that the button or the overlay shows has changed.
    engine::Event<> Changed;
    engine::Event<> PlayerChanged;

    explicit AccessService(CallbackQueue& callbacks) : _callbacks(callbacks) {}

    ProfileStore& Store() { return _store; }
    bool IsButtonShown() const { return _isButtonShown; }
    bool IsOverlayOpen() const { return _isOverlayOpen; }

    // What the game calls.

    void SetListener(engine::JavaObject listener) { _listener = std::move(listener); }
    /// While nobody is signed in the request waits, with the overlay open.
    void RequestAccess(engine::JavaObject callback);
    engine::JavaObject CurrentProfileResult() const;
    void ShowButton(bool isShown);

    // What the player does.

    void OpenOverlay();
    /// Does nothing while nobody is signed in.
    void CloseOverlay();
    /// Signs in as that profile, or switches to it, and closes the overlay. An unknown id is ignored.
    void Pick(std::string profileId);
    /// Adds a profile and picks it, unless the store is full.
    void AddProfile();
    /// Leaves the overlay open, for the next player.
    void SignOut();
    void SetMembership(const std::string& membership);

    /// One message on the access channel. Nothing is sent before the game's first request.
    void SendEvent(const std::string& eventId, const std::string& eventMsg = "");

private:
    std::optional<StoredProfile> CurrentCopy() const;
    void SendUserState(const std::optional<StoredProfile>& previous);
    void AnswerRequests();
    engine::JavaObject AccessResult() const;

    CallbackQueue& _callbacks;
    ProfileStore _store;
    engine::JavaObject _listener;
    std::vector<engine::JavaObject> _requests;
    bool _wasAsked = false;
    bool _isButtonShown = false;
    bool _isOverlayOpen = false;
};

}  // namespace platform
