#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/events/game_event.h"
#include "app/features/feature.h"
#include "engine/base/event.h"
#include "engine/java/java.h"
#include "engine/scene/scene.h"
#include "engagement/notifications/push_message.h"

namespace engagement {

struct Notification;

/// Hands the push token to the games SDK, shows a message that asks for it while the game is in front, and reports
/// each message to the SDK and to analytics. It waits for the notification centre, that is for the player's
/// permission, and wires itself once however often the centre is initialised again. Whatever the messaging library
/// delivers is handled on the main thread.
class FirebaseCloudMessagingHandler {
public:
    engine::Event<const std::string&> OnFirebaseTokenReceived;
    engine::Event<const PushMessage&> OnFirebaseMessageReceived;

    explicit FirebaseCloudMessagingHandler(app::IRoutineContext* context);
    ~FirebaseCloudMessagingHandler();

    void OnFirebaseInitialized();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const PushMessage& message);

    /// The message as a record shown in front, when it asks for that.
    static std::optional<Notification> ForegroundRecord(const PushMessage& message);
    /// The message as the Java side hands it over.
    static PushMessage FromJava(const engine::JavaObject& message);

private:
    void TryShowPushNotificationInForeground(const PushMessage& message);
    void LogPushNotificationReceivedToHalvane(const PushMessage& message);
    static Routine TryLogPushNotificationReceived(std::optional<PushMessage::Content> notification);
    void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);

    app::IRoutineContext* _context;
    std::vector<std::function<void()>> PendingActions;
    bool _gameScreenDidAppear = false;
    bool _isWired = false;
    engine::JavaObject _listener;
    engine::ListenerId _sceneListener{};
};

/// Starts push messaging as one of the app's services, once the messaging library reports itself ready.
class RemoteNotificationFeature : public app::Feature {
public:
    /// Raised with every message's data.
    Ref<app::GameEvent> OnRemoteNotificationReceived;

    bool IsInitialized() const { return _isInitialized; }
    FirebaseCloudMessagingHandler* Handler() const { return _handler.get(); }

    IFeature* Init(app::IContext* context) override;

private:
    void OnDependenciesChecked(int status);
    void OnFirebaseMessageReceived(const PushMessage& message);
    void RemoteNotificationReceived(const PushMessage& message);
    void OnDestroy() override;

    std::unique_ptr<FirebaseCloudMessagingHandler> _handler;
    engine::JavaObject _checkCallback;
    engine::ListenerId _initListener{};
    bool _isInitialized = false;

    DESCRIBE(RemoteNotificationFeature, (app::Feature), OnRemoteNotificationReceived)
};

}  // namespace engagement
