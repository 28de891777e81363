#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/java/java.h"
#include "engine/net/web_request.h"
#include "platform/games_sdk/callback_queue.h"
#include "platform/stored.h"

namespace platform {

class NotificationService;

/// The push-messaging library, as the classes "com.google.firebase.FirebaseApp" and
/// "com.google.firebase.messaging.FirebaseMessaging". The back end stands in for the messaging service: it issues the
/// token, the device's address, with a key that only this device may read its messages with; both are kept owner-only
/// in platform/push.json, and the service holds each message for the token until the device acknowledges it.
/// While the game runs it asks every few seconds; what was sent while the game was away comes as the library would
/// show it, in the notification tray on the push channel, and reaches the game when the player taps it. Callbacks come
/// as on Android, off the main thread.
class PushService : public engine::Object {
public:
    explicit PushService(NotificationService& notifications);
    ~PushService() override;

    /// Takes a reply of the service's poll: hands on each message that is new, a notification if the game was away,
    /// and keeps the last one taken.
    void Receive(const std::string& reply, bool wasAway);

private:
    struct State {
        std::string token;
        std::string key;
        /// The last message taken, which the next poll acknowledges so that the service lets go of it.
        std::int64_t taken = 0;

        DESCRIBE(State, (), token, key, taken)
    };

    bool IsRegistered() const;
    void CheckDependencies(const engine::JavaObject& callback);
    void GetToken(const engine::JavaObject& callback);
    void OnFrame();
    void OnPause(bool isPaused);
    void Poll();
    /// False for a message id that was handed on already; a message without one always counts as new.
    bool IsNew(const std::string& messageId);
    void Take(const nlohmann::json& message, bool wasAway);
    static std::string ServiceUrl(std::string_view call);

    NotificationService& _notifications;
    engine::JavaObject _app = engine::Java::RegisterClass("com.google.firebase.FirebaseApp");
    engine::JavaObject _messaging = engine::Java::RegisterClass("com.google.firebase.messaging.FirebaseMessaging");
    engine::JavaObject _listener;
    CallbackQueue _callbacks;
    std::shared_ptr<engine::WebRequest> _request;
    double _lastPoll = 0;
    /// The game went away and has not been asked for since it came back.
    bool _wasAway = false;
    /// The latest message ids handed on, oldest first.
    std::deque<std::string> _handedOn;
    Stored<State> _state{"push.json"};
};

}  // namespace platform
