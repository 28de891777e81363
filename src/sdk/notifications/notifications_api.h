/*
 * Declares the notification interface with one version that calls into Java and one that only
 * logs, so callers need not know which platform runs.
 */
#pragma once

#include <string>

#include "engine/describe/describe.h"
#include "engine/java/java.h"

namespace sdk {

// The order is part of the contract with the Java side, which receives the value as a number:
// Acknowledged is 2. Inserting or moving an entry would change the meaning of those after it.
enum class NotificationEvent { Received, Presented, Acknowledged, Dismissed, Ignored, Scheduled };
// Must list the same names as the enum, since the log looks them up by value.
DESCRIBE_ENUM(NotificationEvent, Received, Presented, Acknowledged, Dismissed, Ignored, Scheduled)

/// Tells the platform the push token and what became of each notification. Callable from any thread.
class INotificationsApi {
public:
    virtual ~INotificationsApi() = default;

    virtual void RegisterNotificationToken(const std::string& notificationToken) = 0;
    virtual void HandleNotificationEvent(NotificationEvent notificationEvent, const std::string& jsonData) = 0;
};

class AndroidNotificationsApi : public INotificationsApi {
public:
    explicit AndroidNotificationsApi(engine::JavaObject sdk) : hvgSdk(std::move(sdk)) {}

    void RegisterNotificationToken(const std::string& notificationToken) override;
    void HandleNotificationEvent(NotificationEvent notificationEvent, const std::string& jsonData) override;

private:
    engine::JavaObject hvgSdk;
};

class NoOpNotificationsApi : public INotificationsApi {
public:
    void RegisterNotificationToken(const std::string& notificationToken) override;
    void HandleNotificationEvent(NotificationEvent notificationEvent, const std::string& jsonData) override;
};

}  // namespace sdk
