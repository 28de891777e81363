/*
 * Carries notifications between the game's records and the Java side of Android. Init registers
 * the channel that ScheduleLocalNotification names and installs the listener, so it comes before
 * any sending, and Dispose takes the listener away again. A record's UserInfo leaves as JSON in
 * the intent data and is parsed again when the notification is received, opened or listed as
 * displayed. The permission request runs as a coroutine whose outcome is kept for RequestResult,
 * while the number of requests is kept in the preferences.
 */
#include "engagement/notifications/android_notification_center_wrapper.h"

#include <nlohmann/json.hpp>

#include "app/device/device_info.h"
#include "engine/base/digest.h"
#include "engine/base/log.h"
#include "engine/storage/json_bounds.h"
#include "engine/storage/preferences.h"

namespace engagement {
namespace {

using engine::Java;
using engine::JavaObject;

constexpr std::int64_t TicksPerMillisecond = core::TimeSpan::TicksPerSecond / 1000;
/// The platform's levels for a channel's importance and for what a locked screen shows.
constexpr int ImportanceHigh = 4;
constexpr int LockScreenPublic = 1;

// Epoch milliseconds count in UTC, so the local time is converted first: noon in a zone two hours
// ahead is sent as 10:00 UTC. The integer division drops anything finer than a millisecond.
std::int64_t ToUnixMilliseconds(core::DateTime local) {
    return (local.ToUniversalTime().Ticks() - core::DateTime::UnixEpochTicks) / TicksPerMillisecond;
}

// The limits apply to the milliseconds, before the multiplication, because an extreme value would
// overflow the 64-bit ticks if it were clamped afterwards. An input of 0 gives the start of 1970
// in UTC, expressed in local time.
core::DateTime FromUnixMilliseconds(std::int64_t milliseconds) {
    // A fire time that no calendar holds comes back as the nearest one it does.
    const std::int64_t ticks =
        core::DateTime::UnixEpochTicks +
        std::clamp(milliseconds, -core::DateTime::UnixEpochTicks / TicksPerMillisecond,
                   (core::DateTime::MaxTicks - core::DateTime::UnixEpochTicks) / TicksPerMillisecond) *
            TicksPerMillisecond;
    return core::DateTime::Clamped(ticks, core::DateTimeKind::Utc).ToLocalTime();
}

}  // namespace

// The statuses are cast from Java integers, so a number outside the enum also ends in the default
// branch and counts as denied.
RequestStatus AndroidNotificationCenterWrapper::MapStatus(PermissionStatus status) {
    switch (status) {
        case PermissionStatus::Allowed: return RequestStatus::Granted;
        case PermissionStatus::NotRequested: return RequestStatus::NotRequested;
        case PermissionStatus::RequestPending: return RequestStatus::Pending;
        default: return RequestStatus::Denied;
    }
}

// The keys and the numeric type must match what ParseIntentData reads. The replace handler matters
// because dump otherwise throws on text that is not valid UTF-8; here the bad bytes become
// replacement characters.
std::string AndroidNotificationCenterWrapper::IntentData(const engagement::UserInfo& userInfo) {
    return nlohmann::json{{"NotificationType", static_cast<int>(userInfo.NotificationType)},
                          {"TrackingUuid", userInfo.TrackingUuid},
                          {"CampaignId", userInfo.CampaignId}}
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Only data that is not a JSON object gives nullopt. Within an object each field stands alone: a
// missing or wrongly typed one keeps its default, and the others are still read.
std::optional<engagement::UserInfo> AndroidNotificationCenterWrapper::ParseIntentData(std::string_view json) {
    const nlohmann::json data = engine::ParseBoundedJson(json);
    if (!data.is_object()) return std::nullopt;
    const auto type = data.find("NotificationType");
    const auto uuid = data.find("TrackingUuid");
    const auto campaign = data.find("CampaignId");
    engagement::UserInfo info;
    if (type != data.end() && type->is_number_integer()) {
        // Any integer other than 1 reads as Local.
        info.NotificationType = type->get<std::int64_t>() == 1 ? NotificationType::Remote : NotificationType::Local;
    }
    if (uuid != data.end() && uuid->is_string()) info.TrackingUuid = uuid->get<std::string>();
    if (campaign != data.end() && campaign->is_number_integer()) {
        const auto id = campaign->get<std::int64_t>();
        // The range test comes before the narrowing cast: an id of 3000000000 does not fit a
        // 32-bit int and leaves CampaignId at its default.
        if (std::in_range<int>(id)) info.CampaignId = static_cast<int>(id);
    }
    return info;
}

Notification AndroidNotificationCenterWrapper::FromDisplayed(const JavaObject& displayed) {
    Notification record{.Identifier = displayed.Get<int>("identifier"),
                        .Title = displayed.Get<std::string>("title"),
                        .Body = displayed.Get<std::string>("body"),
                        .TriggerDateTime = FromUnixMilliseconds(displayed.Get<std::int64_t>("triggerDateTime")),
                        .ShowInForeground = displayed.Get<bool>("showInForeground"),
                        .Badge = displayed.Get<int>("badge")};
    const std::string userInfo = displayed.Get<std::string>("userInfo");
    // Firebase shows messages that name no channel of their own in this fallback channel, so the
    // channel itself marks the record as remote and its intent data is not parsed. The uuid is new
    // on each read and cannot be used to match two reads of the same notification.
    if (displayed.Get<std::string>("channelId") == REMOTE_NOTIFICATION_CHANNEL_ID) {
        record.UserInfo = {NotificationType::Remote, engine::NewGuid(), 0};
    } else if (auto parsed = ParseIntentData(userInfo)) {
        record.UserInfo = std::move(*parsed);
    }
    return record;
}

// The field names are the ones ScheduleLocalNotification sets, and they differ from those of a
// displayed notification: "text" here is "body" there, and "number" is "badge". The identifier
// comes from the intent itself, and unreadable intent data gives a default UserInfo.
Notification AndroidNotificationCenterWrapper::FromIntent(const JavaObject& intent) {
    const JavaObject notification = intent.Get<JavaObject>("notification");
    return {.Identifier = intent.Get<int>("id"),
            .Title = notification.Get<std::string>("title"),
            .Body = notification.Get<std::string>("text"),
            .TriggerDateTime = FromUnixMilliseconds(notification.Get<std::int64_t>("fireTime")),
            .ShowInForeground = notification.Get<bool>("showInForeground"),
            .Badge = notification.Get<int>("number"),
            .UserInfo = ParseIntentData(notification.Get<std::string>("intentData")).value_or(engagement::UserInfo())};
}

JavaObject AndroidNotificationCenterWrapper::Service() const {
    return Java::Class(NOTIFICATION_SERVICE);
}

// Made and initialised on first use, then reused. The plug-in gets the application context, which
// outlives the activity it is fetched from.
JavaObject AndroidNotificationCenterWrapper::Plugin() {
    if (!_plugin) {
        const JavaObject context =
            Java::Class(Java::PlayerClass).Get<JavaObject>("currentActivity").Call<JavaObject>("getApplicationContext");
        _plugin = Java::Class(ANDROID_NOTIFICATION_PLUGIN);
        _plugin.Call("init", context);
    }
    return _plugin;
}

// The id has to be the one passed when sending. Android does not raise the importance of a channel
// that already exists, so a higher value here would not reach installations that have it.
void AndroidNotificationCenterWrapper::RegisterNotificationChannels() const {
    const JavaObject channel = JavaObject::Implement("com.orvane.engine.notifications.NotificationChannel")
                                   .Set("id", LOCAL_NOTIFICATION_CHANNEL_ID)
                                   .Set("name", "Wrigglehall")
                                   .Set("description", "Wrigglehall Local Notifications")
                                   .Set("importance", ImportanceHigh)
                                   .Set("canBypassDnd", false)
                                   .Set("canShowBadge", true)
                                   .Set("enableLights", false)
                                   .Set("enableVibration", false)
                                   .Set("lockScreenVisibility", LockScreenPublic);
    Service().Call("registerNotificationChannel", channel);
}

// The two handlers capture this object, so Dispose must run before the wrapper is destroyed.
void AndroidNotificationCenterWrapper::Init() {
    RegisterNotificationChannels();
    _listener = JavaObject::Implement("com.orvane.engine.notifications.NotificationCallback");
    _listener.Define("onNotificationReceived", [this](const engine::JavaArguments& call) {
        OnNotificationReceivedCallback.InvokeGuarded("a received notification", FromIntent(call.Object(0)));
    });
    _listener.Define("onNotificationOpened", [this](const engine::JavaArguments& call) {
        OnNotificationOpenedCallback.InvokeGuarded("an opened notification", FromIntent(call.Object(0)));
    });
    Service().Call("setNotificationListener", _listener);
    Plugin();
}

void AndroidNotificationCenterWrapper::Dispose() {
    Service().Call("setNotificationListener", nullptr);
    // Revoking comes after the service has let go of the listener. The exchange leaves the member
    // empty, so a second Dispose skips this step.
    if (_listener) std::exchange(_listener, {}).Revoke();
}

// The count includes the present request and is saved before the answer is awaited, so it survives
// if the app is closed while the dialog is open.
Routine AndroidNotificationCenterWrapper::RequestAuthorization() {
    const int asked = engine::Preferences::GetInt(NUMBER_OF_PERMISSION_PROMPTS, 0) + 1;
    const JavaObject request = Service().Call<JavaObject>("requestPermission", POST_NOTIFICATIONS_PERMISSION);
    engine::Preferences::SetInt(NUMBER_OF_PERMISSION_PROMPTS, asked);
    engine::Preferences::Save();

    auto status = static_cast<PermissionStatus>(request.Call<int>("getStatus"));
    // From the third request on, anything but Allowed becomes NotRequested, even a pending answer.
    // With a stored count of 2, asked is 3 and the loop below is skipped, so the result is there
    // at once.
    if (asked >= 3 && status != PermissionStatus::Allowed) {
        status = PermissionStatus::NotRequested;
    } else if (app::DeviceInfoUtility::GetDeviceAPILevel() <= 32 && !IsNotificationEnabled()) {
        status = PermissionStatus::NotRequested;
    }
    // Asks again once a frame, so the game keeps running while the player decides.
    while (status == PermissionStatus::RequestPending) {
        co_await engine::NextFrame();
        status = static_cast<PermissionStatus>(request.Call<int>("getStatus"));
    }
    // Set only at the end; until then RequestResult returns the previous outcome.
    _requestResult = {.Status = MapStatus(status)};
    engine::LogInfo("[AndroidNotificationCenterWrapper] RequestResult = {}", _requestResult.ToString());
}

void AndroidNotificationCenterWrapper::OpenNotificationSettings() {
    Service().Call("openNotificationSettings");
}

// Above API level 32 the runtime permission answers, below that the plug-in's view of the system
// switch.
bool AndroidNotificationCenterWrapper::IsNotificationEnabled() {
    if (app::DeviceInfoUtility::GetDeviceAPILevel() > 32) {
        return Service().Call<bool>("checkPermission", POST_NOTIFICATIONS_PERMISSION);
    }
    return Plugin().Call<bool>("areNotificationsEnabled");
}

// The identifier is chosen by the caller and sent explicitly, so the cancel methods can name the
// same notification later. Names set here are read back in FromIntent and must change together
// with it.
void AndroidNotificationCenterWrapper::ScheduleLocalNotification(const Notification& notification) {
    const JavaObject platformNotification = JavaObject::Implement("com.orvane.engine.notifications.Notification")
                                                .Set("title", notification.Title)
                                                .Set("text", notification.Body)
                                                .Set("smallIcon", SMALL_ICON)
                                                .Set("fireTime", ToUnixMilliseconds(notification.TriggerDateTime))
                                                .Set("number", notification.Badge)
                                                .Set("shouldAutoCancel", true)
                                                .Set("showInForeground", notification.ShowInForeground)
                                                .Set("intentData", IntentData(notification.UserInfo));
    Service().Call("sendNotificationWithExplicitID", platformNotification, LOCAL_NOTIFICATION_CHANNEL_ID,
                   notification.Identifier);
}

void AndroidNotificationCenterWrapper::CancelScheduledNotificationById(int id) {
    Service().Call("cancelScheduledNotification", id);
}

void AndroidNotificationCenterWrapper::CancelAllScheduledNotifications() {
    Service().Call("cancelAllScheduledNotifications");
}

void AndroidNotificationCenterWrapper::CancelAllDisplayedNotifications() {
    Service().Call("cancelAllDisplayedNotifications");
}

void AndroidNotificationCenterWrapper::CancelDisplayedNotificationById(int id) {
    Service().Call("cancelDisplayedNotification", id);
}

// Turns true as soon as a request is sent and stays so in later launches; it says nothing about
// the answer.
bool AndroidNotificationCenterWrapper::HasRequestedAuthorization() const {
    return engine::Preferences::GetInt(NUMBER_OF_PERMISSION_PROMPTS, 0) > 0;
}

std::vector<Notification> AndroidNotificationCenterWrapper::GetAllDisplayedNotifications() {
    const JavaObject list = Plugin().Call<JavaObject>("getActiveNotifications");
    std::vector<Notification> records;
    // A null list counts as empty, so the caller gets an empty vector.
    const int count = list ? list.Call<int>("size") : 0;
    for (int index = 0; index < count; ++index) records.push_back(FromDisplayed(list.Call<JavaObject>("get", index)));
    return records;
}

std::optional<Notification> AndroidNotificationCenterWrapper::GetLastClickedNotification() {
    const JavaObject intent = Service().Call<JavaObject>("getLastNotificationIntent");
    // FromIntent reads the fields without a test of its own, so a null intent has to stop here.
    if (!intent) return std::nullopt;
    return FromIntent(intent);
}

}  // namespace engagement
