#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/object.h"
#include "engine/java/java.h"
#include "platform/stored.h"

namespace platform {

/// One notification as the system keeps it.
struct PostedNotification {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    /// Milliseconds since 1970 in UTC.
    std::int64_t fireTime = 0;
    int number = 0;
    bool showInForeground = false;
    std::string intentData;

    DESCRIBE(PostedNotification, (), id, channelId, title, text, fireTime, number, showInForeground, intentData)
};

/// The system's notification service and the maker's notification plug-in, as the classes
/// "com.orvane.engine.notifications.AndroidNotificationCenter" and
/// "com.orvane.engineplugins.notifications.AndroidNotificationPlugin". What is scheduled or displayed, and the
/// player's answer to the permission, are kept in platform/notifications.json. Whatever is due moves to the displayed
/// ones before any other call sees the lists, so the game finds its reminders there at launch and on its return. A
/// desktop starts without the permission; its dialog may be shown twice, and the settings screen is an alert too.
class NotificationService : public engine::Object {
public:
    /// The channel of push messages that arrive while the game is away.
    static constexpr const char* PushChannel = "fcm_fallback_notification_channel";
    /// The plug-in's older class posts here, and a tap on one goes to the game object "LocalNotificationBehaviour".
    static constexpr const char* OlderPluginChannel = "local_notification_plugin_channel";
    /// What the displayed ones may hold, the oldest giving way first, so that the file stays well within its bound
    /// beside what is scheduled, whatever the push messages carry. The back end's largest takes about 3 MB here.
    static constexpr std::size_t MaxDisplayed = 50;
    static constexpr std::size_t MaxDisplayedBytes = MaxStoredFileBytes / 2;

    NotificationService();
    ~NotificationService() override;

    /// Oldest first.
    const std::vector<PostedNotification>& Displayed();
    /// As a tap on it: it leaves the displayed ones and brings the game to the front with it.
    void Open(std::size_t index);
    /// For the push service: a message that came while the game was away. One too large for the displayed ones to
    /// hold is left out.
    void Display(PostedNotification notification);
    /// After the lists changed.
    engine::Event<> Changed;
    /// Raised with a push message's intent data when one is opened.
    engine::Event<const PostedNotification&> PushOpened;

private:
    enum class Permission { Unasked, Granted, Denied };
    struct State {
        std::vector<PostedNotification> scheduled;
        std::vector<PostedNotification> displayed;
        std::vector<std::string> channels;
        Permission permission = Permission::Unasked;
        /// Answers "don't allow" in the permission dialog.
        int refusals = 0;
        /// Switched off in the settings screen.
        bool blocked = false;

        DESCRIBE(State, (), scheduled, displayed, channels, permission, refusals, blocked)
    };
    DESCRIBE_NESTED_ENUM(Permission, Unasked, Granted, Denied)

    void DefineServiceMethods();
    void DefinePluginMethods();
    void DefineOlderPluginMethods();
    void Send(const engine::JavaObject& notification, const std::string& channel, int id);
    engine::JavaObject RequestPermission();
    void OpenSettings();
    /// Moves what is due to the displayed ones.
    void DeliverDue();
    /// Lets the oldest displayed ones go past their count or bytes; the newest stays.
    void KeepDisplayedWithinBounds();
    void Save();
    bool IsAllowed() const;
    static engine::JavaObject Intent(const PostedNotification& notification);
    static engine::JavaObject DisplayedObject(const PostedNotification& notification);

    engine::JavaObject _service =
        engine::Java::RegisterClass("com.orvane.engine.notifications.AndroidNotificationCenter");
    engine::JavaObject _plugin =
        engine::Java::RegisterClass("com.orvane.engineplugins.notifications.AndroidNotificationPlugin");
    engine::JavaObject _olderClass =
        engine::Java::RegisterClass("com.orvane.engineplugins.notifications.LocalNotification");
    engine::JavaObject _listener;
    /// The tap that brought the game to the front in this run.
    std::optional<PostedNotification> _lastClicked;
    bool _hasTray = false;
    Stored<State> _state{"notifications.json"};
};

}  // namespace platform
