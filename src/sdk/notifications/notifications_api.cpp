/*
 * Passes the push token and notification events to the Java SDK object, or only logs them where
 * there is no platform behind the API. The log lines leave out the token and the JSON data.
 */
#include "sdk/notifications/notifications_api.h"

#include "engine/describe/enum_names.h"
#include "sdk/base/hv_log.h"

namespace sdk {

void AndroidNotificationsApi::RegisterNotificationToken(const std::string& notificationToken) {
    HvLog::Log("Android is registering a messaging token");
    hvgSdk.Call("registerMessagingToken", notificationToken);
}

void AndroidNotificationsApi::HandleNotificationEvent(NotificationEvent notificationEvent,
                                                      const std::string& jsonData) {
    // Java gets the enumerator's position, so Received is sent as 0 and Scheduled as 5; the name
    // appears only in the log.
    const int number = static_cast<int>(notificationEvent);
    HvLog::LogF("Android HandleNotificationEvent: {0} intVal={1}", engine::EnumName(notificationEvent), number);
    hvgSdk.Call("notifyMessagingEvent", number, jsonData);
}

void NoOpNotificationsApi::RegisterNotificationToken(const std::string& /*notificationToken*/) {
    HvLog::Log("A messaging token would be registered");
}

void NoOpNotificationsApi::HandleNotificationEvent(NotificationEvent notificationEvent,
                                                   const std::string& /*jsonData*/) {
    HvLog::Log("HandleNotificationEvent: " + engine::EnumName(notificationEvent));
}

}  // namespace sdk
