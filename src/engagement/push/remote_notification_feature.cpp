/*
 * Connects Firebase's Java messaging library to the game: tokens and messages go to the games SDK,
 * to analytics, to the local notification centre and to the app's own events. The feature builds
 * the handler in `Init` and asks the library to check its dependencies; only a good answer leads
 * to wiring, at once or when the notification centre is initialised. From then on each callback
 * hops to the main thread before it touches game state. Reports of received messages wait in
 * `PendingActions` until the "main" scene has loaded, which the handler watches from its
 * construction on.
 */
#include "engagement/push/remote_notification_feature.h"

#include <nlohmann/json.hpp>

#include "analytics/log_manager.h"
#include "app/events/object_variables.h"
#include "app/threading/dispatcher.h"
#include "core/foundation/hashing.h"
#include "engagement/notifications/mobile_notifications_manager.h"
#include "engagement/notifications/notification.h"
#include "engagement/notifications/notification_center.h"
#include "engine/base/digest.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/json_bounds.h"
#include "sdk/halvane_extensions.h"
#include "sdk/halvane_games_sdk.h"
#include "sdk/notifications/notifications_api.h"

namespace engagement {
namespace {

using engine::Java;
using engine::JavaArguments;
using engine::JavaObject;

constexpr const char* AppClass = "com.google.firebase.FirebaseApp";
constexpr const char* MessagingClass = "com.google.firebase.messaging.FirebaseMessaging";
/// The dependency check's answer when the library can be used.
constexpr int DependencyAvailable = 0;

// Null until the SDK instance exists, so callers test the result and look it up at the moment of
// use rather than keep it.
sdk::INotificationsApi* NotificationsApi() {
    return sdk::HalvaneGamesSdk::Instance ? &sdk::HalvaneGamesSdk::Instance->NotificationsApi() : nullptr;
}

/// Whatever thread the library calls on, the rest happens on the main one.
void OnMainThread(std::function<void()> action) {
    app::GlobalDispatcher::InvokeAsync(std::move(action));
}

}  // namespace

// Of the data only the number of entries is printed, neither keys nor values. A message "m1" with
// two entries and no notification gives `{messageId: m1, notification: null, data: 2}`; the
// doubled braces in the format are literal ones.
std::string PushMessage::ToString() const {
    return fmt::format(
        "{{messageId: {}, notification: {}, data: {}}}", messageId,
        notification ? fmt::format("{{title: {}, body: {}}}", notification->title, notification->body) : "null",
        data.size());
}

FirebaseCloudMessagingHandler::FirebaseCloudMessagingHandler(app::IRoutineContext* context) : _context(context) {
    _sceneListener = engine::Scenes::SceneLoaded.Add(
        [this](engine::Scene& scene, engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
}

// The scene listener captures `this`, so it must go with the handler. `_listener` is set only by
// `OnFirebaseInitialized`, which may not have run.
FirebaseCloudMessagingHandler::~FirebaseCloudMessagingHandler() {
    engine::Scenes::SceneLoaded.Remove(_sceneListener);
    if (_listener) _listener.Revoke();
}

// The data arrives as JSON text. Entries that are not strings are dropped: `{"a":"1","b":2}`
// leaves only `a`. Text that does not parse to an object leaves the data empty. Title and body are
// read only when the Java side says there is a notification.
PushMessage FirebaseCloudMessagingHandler::FromJava(const JavaObject& message) {
    PushMessage push{.messageId = message.Get<std::string>("messageId"), .openedApp = message.Get<bool>("openedApp")};
    if (message.Get<bool>("hasNotification")) {
        push.notification = PushMessage::Content{message.Get<std::string>("title"), message.Get<std::string>("body")};
    }
    const nlohmann::json data = engine::ParseBoundedJson(message.Get<std::string>("data"));
    if (data.is_object()) {
        for (const auto& [key, value] : data.items()) {
            if (value.is_string()) push.data.emplace_back(key, value.get<std::string>());
        }
    }
    return push;
}

void FirebaseCloudMessagingHandler::OnFirebaseInitialized() {
    // The centre comes and goes with the player's switch; the library is subscribed to once.
    if (std::exchange(_isWired, true)) return;
    // Tokens come by two routes: a renewed one raises `OnFirebaseTokenReceived`, while the current
    // one, asked for with `getToken` below, is registered with the SDK directly.
    _listener = JavaObject::Implement("com.google.firebase.messaging.MessagingListener");
    _listener.Define("onNewToken", [this](const JavaArguments& call) {
        OnMainThread([this, token = call.Text(0)] { OnTokenReceived(token); });
    });
    _listener.Define("onMessageReceived", [this](const JavaArguments& call) {
        // The conversion runs on the library's thread, before the hop, so the queued action
        // carries a plain `PushMessage` and not the Java object.
        OnMainThread([this, message = FromJava(call.Object(0))] { OnMessageReceived(message); });
    });
    Java::Class(MessagingClass).Call("setListener", _listener);

    const JavaObject callback = JavaObject::Implement("com.google.android.gms.tasks.OnCompleteListener");
    // Captures nothing of the handler, so the answer does not depend on the handler's lifetime.
    callback.Define("onComplete", [](const JavaArguments& call) {
        const std::optional<std::string> token = call[0].As<std::optional<std::string>>();
        OnMainThread([token] {
            if (!token || token->empty()) return engine::LogWarning("Firebase: no registration token came");
            if (sdk::INotificationsApi* api = NotificationsApi()) api->RegisterNotificationToken(*token);
        });
    });
    Java::Class(MessagingClass).Call("getToken", callback);
}

void FirebaseCloudMessagingHandler::OnTokenReceived(const std::string& token) {
    OnFirebaseTokenReceived.InvokeGuarded("a token listener", token);
}

// A message without a notification still reaches the SDK and the listeners, but is neither shown
// nor sent to analytics. A tapped one is reported twice, as acknowledged and as received.
void FirebaseCloudMessagingHandler::OnMessageReceived(const PushMessage& message) {
    engine::LogInfo("Firebase: Received a message {}", message.ToString());
    TryShowPushNotificationInForeground(message);
    LogPushNotificationReceivedToHalvane(message);
    if (_context && message.notification) _context->StartRoutine(TryLogPushNotificationReceived(message.notification));
    OnFirebaseMessageReceived.InvokeGuarded("a push listener", message);
}

// Nothing comes back for a tapped message, for one without a notification, or unless
// `showInForeground` is exactly "true". The identifier is a hash of the message id. A `campaignId`
// of " 12 " becomes 12; a missing or unreadable one becomes 0.
std::optional<Notification> FirebaseCloudMessagingHandler::ForegroundRecord(const PushMessage& message) {
    if (message.openedApp || !message.notification || message.Data("showInForeground") != "true") return std::nullopt;
    const std::optional<std::string> campaign = message.Data("campaignId");
    return Notification{.Identifier = core::Hashing::SafeGetHashCode(std::string_view(message.messageId)),
                        .Title = message.notification->title,
                        .Body = message.notification->body,
                        .TriggerDateTime = core::DateTime::Now(),
                        .ShowInForeground = true,
                        .Badge = 1,
                        .UserInfo = {NotificationType::Remote, engine::NewGuid(),
                                     campaign ? engine::ParseNumber<int>(engine::Trim(*campaign)).value_or(0) : 0}};
}

void FirebaseCloudMessagingHandler::TryShowPushNotificationInForeground(const PushMessage& message) {
    sdk::INotificationsApi* api = NotificationsApi();
    // A tapped message has already been seen, so it is acknowledged and not shown again.
    if (message.openedApp) {
        if (analytics::LogManager* log = analytics::LogManager::SharedInstance) log->LogCampaignOpen();
        if (api)
            api->HandleNotificationEvent(sdk::NotificationEvent::Acknowledged,
                                         sdk::HalvaneExtensions::ToHalvaneMessagingJsonPayload(message));
        return;
    }
    if (!message.notification) return engine::LogInfo("Firebase: Notification is null skipped showing locally");
    const std::optional<Notification> record = ForegroundRecord(message);
    if (!record) return;
    NotificationCenter::ScheduleLocalNotification(*record);
    if (api)
        api->HandleNotificationEvent(sdk::NotificationEvent::Presented,
                                     sdk::HalvaneExtensions::ToHalvaneMessagingJsonPayload(*record));
}

// The payload is built now and held by value, because a queued report outlives `message`. The SDK
// is looked up only when the report runs, so one that appears in the meantime still gets it.
void FirebaseCloudMessagingHandler::LogPushNotificationReceivedToHalvane(const PushMessage& message) {
    const auto report = [payload = sdk::HalvaneExtensions::ToHalvaneMessagingJsonPayload(message)] {
        if (sdk::INotificationsApi* api = NotificationsApi())
            api->HandleNotificationEvent(sdk::NotificationEvent::Received, payload);
    };
    if (_gameScreenDidAppear) {
        report();
    } else {
        PendingActions.push_back(report);
    }
}

// Takes the content by value: the routine may be suspended long after the caller's message is
// gone. It waits without a time limit for the log manager.
Routine FirebaseCloudMessagingHandler::TryLogPushNotificationReceived(
    std::optional<PushMessage::Content> notification) {
    if (!notification) co_return;
    co_await engine::Until([] { return static_cast<bool>(analytics::LogManager::SharedInstance); });
    analytics::LogManager::SharedInstance->LogRemoteNotificationReceived(notification->title, notification->body);
}

void FirebaseCloudMessagingHandler::OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode /*mode*/) {
    if (_gameScreenDidAppear || scene.Name() != "main") return;
    // Set before the queue is run, so a report made from now on goes out directly. The exchange
    // empties the queue first, so the loop walks a list that nothing else can change.
    _gameScreenDidAppear = true;
    for (const auto& action : std::exchange(PendingActions, {})) action();
}

// The handler is made even without Java, so `Handler()` is not null after `Init`;
// `IsInitialized()` then stays false.
app::IFeature* RemoteNotificationFeature::Init(app::IContext* context) {
    _handler = std::make_unique<FirebaseCloudMessagingHandler>(context);
    if (!Java::IsAvailable()) return this;
    _checkCallback = JavaObject::Implement("com.google.android.gms.tasks.OnCompleteListener");
    _checkCallback.Define("onComplete", [self = Ref(this)](const JavaArguments& call) {
        OnMainThread([self, status = call[0].As<int>()] {
            if (self) self->OnDependenciesChecked(status);
        });
    });
    Java::Class(AppClass).Call("checkAndFixDependenciesAsync", _checkCallback);
    return this;
}

// Any status but 0 ends the start-up here: the handler is not wired and the feature stays
// uninitialised.
void RemoteNotificationFeature::OnDependenciesChecked(int status) {
    if (status != DependencyAvailable) {
        return engine::LogError("Firebase Could not resolve all Firebase dependencies: {}", status);
    }
    if (NotificationCenter::IsInit()) {
        _handler->OnFirebaseInitialized();
    } else {
        _initListener = NotificationCenter::OnInit.Add([self = Ref(this)] {
            if (self) self->_handler->OnFirebaseInitialized();
        });
    }
    // Subscribed whichever branch ran, so `IsInitialized()` can be true while the wiring still
    // waits for the centre.
    _handler->OnFirebaseMessageReceived.Add(this, &RemoteNotificationFeature::OnFirebaseMessageReceived);
    _isInitialized = true;
}

void RemoteNotificationFeature::OnFirebaseMessageReceived(const PushMessage& message) {
    RemoteNotificationReceived(message);
}

// Values stay strings, so "5" is not turned into a number. A message without data raises the event
// with an empty map.
void RemoteNotificationFeature::RemoteNotificationReceived(const PushMessage& message) {
    if (!OnRemoteNotificationReceived) return;
    core::JsonMap data;
    for (const auto& [key, value] : message.data) data.Set(key, value);
    OnRemoteNotificationReceived->RaiseWith<app::ObjectVariable>(std::make_shared<const core::Json>(std::move(data)));
}

// The listener goes before the handler, since its callback uses `_handler` without testing it.
void RemoteNotificationFeature::OnDestroy() {
    NotificationCenter::OnInit.Remove(_initListener);
    _handler.reset();
}

}  // namespace engagement
