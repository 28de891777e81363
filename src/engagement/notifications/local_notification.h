#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/context/singleton_behaviour.h"
#include "app/events/global_observer.h"
#include "engine/java/java.h"

namespace engagement {

class LocalNotificationAction;

/// The older way to a notification: straight to the notification plug-in's own Java class, by id and delay. Nothing in
/// the game schedules through it; it stays for whoever needs a reminder without the notification centre.
class ILocalNotificationHandler {
public:
    virtual ~ILocalNotificationHandler() = default;

    virtual void SetNotification(int id, const std::string& title, const std::string& message,
                                 std::int64_t delayMillis) = 0;
    virtual void Cancel(int id) = 0;
};

/// The plug-in's class "LocalNotification", reached on first use.
class AndroidLocalNotificationHandler : public ILocalNotificationHandler {
public:
    static constexpr const char* ClassName = "com.orvane.engineplugins.notifications.LocalNotification";

    void SetNotification(int id, const std::string& title, const std::string& message,
                         std::int64_t delayMillis) override;
    void Cancel(int id) override;

private:
    engine::JavaObject Class();

    engine::JavaObject _class;
};

/// Only logs, for a host without the plug-in.
class EmptyLocalNotificationHandler : public ILocalNotificationHandler {
public:
    void SetNotification(int id, const std::string& title, const std::string& message,
                         std::int64_t delayMillis) override;
    void Cancel(int id) override;
};

class LocalNotification {
public:
    static void SetNotification(const LocalNotificationAction& action);
    static void SetNotification(int id, const std::string& title, const std::string& message,
                                std::int64_t delayMillis) {
        Handler().SetNotification(id, title, message, delayMillis);
    }
    static void Cancel(int id) { Handler().Cancel(id); }

    /// Made on first use: the Android one where there is a Java side.
    static ILocalNotificationHandler& Handler();
};

/// What a tapped notification of this layer carries; a missing key stays absent.
struct ReceivedLocalNotificationInfo {
    std::optional<std::string> type;
    std::optional<std::string> reward;
};

struct LocalNotificationReceived : app::Observable {
    ReceivedLocalNotificationInfo Notification;
};

struct LocalNotificationReceivedEvent : app::BasicObservable<LocalNotificationReceivedEvent> {
    std::string Type;
    std::string Reward;

    static void NotifyObservers(std::string type, std::string reward) {
        BasicObservable::NotifyObservers(
            LocalNotificationReceivedEvent{.Type = std::move(type), .Reward = std::move(reward)});
    }
};

/// Where the plug-in delivers a tapped notification.
class LocalNotificationBehaviour : public app::SingletonBehaviour<LocalNotificationBehaviour> {
public:
    /// `intentExtra` is the JSON object {"type", "reward"}; anything else posts an empty info.
    void OnReceived(const std::string& intentExtra);

private:
    DESCRIBE(LocalNotificationBehaviour, (engine::Component), OnReceived)
};

}  // namespace engagement
