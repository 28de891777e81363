/*
 * Sets and cancels simple local notifications through one shared handler, and passes a received
 * one on to the game's observers. Handler picks the implementation on first use: the Java-backed
 * one where Java is available, otherwise one that only logs. The choice holds until the
 * application quits, when the handler is released.
 */
#include "engagement/notifications/local_notification.h"

#include <nlohmann/json.hpp>

#include "engagement/notifications/local_notification_action.h"
#include "engine/app/application.h"
#include "engine/base/log.h"
#include "engine/storage/json_bounds.h"

namespace engagement {
namespace {

// Returns a reference to the pointer itself, so that Handler can fill the slot and the quit
// callback can empty it.
std::unique_ptr<ILocalNotificationHandler>& HandlerSlot() {
    static std::unique_ptr<ILocalNotificationHandler> handler;
    return handler;
}

std::optional<std::string> TextOf(const nlohmann::json& json, const char* key) {
    // The key is tested before it is read, because indexing a const JSON object with a missing key
    // is undefined. For {"type": "x", "reward": 5} the type is "x" and the reward is absent, since
    // 5 is not a string.
    if (!json.is_object() || !json.contains(key) || !json[key].is_string()) return std::nullopt;
    return json[key].get<std::string>();
}

}  // namespace

engine::JavaObject AndroidLocalNotificationHandler::Class() {
    if (!_class) _class = engine::Java::Class(ClassName);
    return _class;
}

void AndroidLocalNotificationHandler::SetNotification(int id, const std::string& title, const std::string& message,
                                                      std::int64_t delayMillis) {
    Class().Call("set", id, title, message, delayMillis);
}

void AndroidLocalNotificationHandler::Cancel(int id) {
    Class().Call("cancel", id);
}

void EmptyLocalNotificationHandler::SetNotification(int id, const std::string&, const std::string&, std::int64_t) {
    engine::LogInfo("EmptyLocalNotificationHandler: Set notification: {}", id);
}

void EmptyLocalNotificationHandler::Cancel(int id) {
    engine::LogInfo("EmptyLocalNotificationHandler: Cancel notification: {}", id);
}

void LocalNotification::SetNotification(const LocalNotificationAction& action) {
    SetNotification(action.ID(), action.Title(), action.Message(), action.DelayMillis());
}

// Do not keep the returned reference beyond quitting, as the handler behind it is destroyed then.
ILocalNotificationHandler& LocalNotification::Handler() {
    std::unique_ptr<ILocalNotificationHandler>& handler = HandlerSlot();
    if (!handler) {
        if (engine::Java::IsAvailable()) {
            handler = std::make_unique<AndroidLocalNotificationHandler>();
        } else {
            handler = std::make_unique<EmptyLocalNotificationHandler>();
        }
        // The Java class belongs to this run of the engine.
        engine::Application::Quitting.Add([] { HandlerSlot().reset(); });
    }
    return *handler;
}

// Observers are notified even when the text holds no JSON object; both fields are then absent, so
// they have to cope with that.
void LocalNotificationBehaviour::OnReceived(const std::string& intentExtra) {
    const nlohmann::json json = engine::ParseBoundedJson(intentExtra);
    app::GlobalObserver::NotifyObservers(
        LocalNotificationReceived{.Notification = {TextOf(json, "type"), TextOf(json, "reward")}});
}

}  // namespace engagement
