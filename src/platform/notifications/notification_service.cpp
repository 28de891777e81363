/*
 * Plays the part of the system's notification service for the game's Java calls. A notification
 * sent by the game enters the scheduled list, DeliverDue moves it to the displayed list once its
 * time has come, and Open takes it out and routes the tap by its channel; push messages enter the
 * displayed list directly through Display. No timer runs here: a due notification moves when a
 * call next asks for delivery. The lists and the permission share one stored state, and Save both
 * writes it and raises Changed.
 */
#include "platform/notifications/notification_service.h"

#include "engine/app/application.h"
#include "engine/app/project.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/ui/alert/alert.h"
#include "platform/android/java_classes.h"
#include "platform/notifications/notification_tray.h"
#include "platform/screen_texts.h"

namespace platform {
namespace {

using engine::JavaArguments;
using engine::JavaObject;

/// The platform's answers to a permission request.
enum class Answer { NotRequested, Allowed, Denied, DeniedDontAskAgain, RequestPending, BlockedForApp };

/// How often the permission dialog may be answered "don't allow" before the system stops asking.
constexpr int ShownRefusals = 2;

/// What a notification takes in the file, but for its indentation.
std::size_t StoredSize(const PostedNotification& notification) {
    // Measured as JSON because the limit on the displayed ones is about the size of the stored
    // file, where escaped characters take more room than in memory.
    return engine::ToJson(notification).size();
}

std::int64_t NowMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(engine::WallClock::Now().time_since_epoch()).count();
}

/// A Java list of what the plug-in reports.
JavaObject ListOf(std::vector<JavaObject> items) {
    // The vector is shared, so copies of the "get" function refer to the same items. An index past
    // the end makes at() throw rather than read beyond the list.
    const auto shared = std::make_shared<std::vector<JavaObject>>(std::move(items));
    return JavaObject::Implement("java.util.List")
        .DefineConstant("size", static_cast<int>(shared->size()))
        .Define("get", [shared](const JavaArguments& call) { return shared->at(call[0].As<std::size_t>()); });
}

std::string AppName() {
    return engine::Project::Current().name;
}

}  // namespace

NotificationService::NotificationService() {
    DefineServiceMethods();
    DefinePluginMethods();
    DefineOlderPluginMethods();
}

NotificationService::~NotificationService() {
    // The defined methods capture this, so the three classes are revoked before the state they
    // work on is destroyed.
    _service.Revoke();
    _plugin.Revoke();
    _olderClass.Revoke();
}

void NotificationService::DefineServiceMethods() {
    const JavaObject& service = _service;
    service.Define("registerNotificationChannel", [this](const JavaArguments& call) {
        const std::string id = call.Object(0).Get<std::string>("id");
        if (std::ranges::count(_state->channels, id) == 0) {
            _state->channels.push_back(id);
            Save();
        }
    });
    service.Define("sendNotificationWithExplicitID",
                   [this](const JavaArguments& call) { Send(call.Object(0), call.Text(1), call[2].As<int>()); });
    service.Define("cancelScheduledNotification", [this](const JavaArguments& call) {
        // Delivery comes first, so that a reminder whose time has passed counts as displayed and
        // survives this call. Without it, one due a second ago would vanish just because no call
        // had moved it yet.
        DeliverDue();
        if (std::erase_if(_state->scheduled, [id = call[0].As<int>()](auto& n) { return n.id == id; }) > 0) Save();
    });
    service.Define("cancelAllScheduledNotifications", [this] {
        DeliverDue();
        _state->scheduled.clear();
        Save();
    });
    service.Define("cancelAllDisplayedNotifications", [this] {
        // Here delivery first has the opposite effect: those already due are moved over and
        // cleared with the rest, instead of turning up right afterwards.
        DeliverDue();
        _state->displayed.clear();
        Save();
    });
    service.Define("cancelDisplayedNotification", [this](const JavaArguments& call) {
        DeliverDue();
        if (std::erase_if(_state->displayed, [id = call[0].As<int>()](auto& n) { return n.id == id; }) > 0) Save();
    });
    // Null until a notification is opened in this run, since the last tap is not part of the
    // stored state.
    service.Define("getLastNotificationIntent", [this] { return _lastClicked ? Intent(*_lastClicked) : JavaObject(); });
    service.Define("setNotificationListener", [this](const JavaArguments& call) { _listener = call.Object(0); });
    service.Define("requestPermission", [this] { return RequestPermission(); });
    service.Define("checkPermission", [this] { return _state->permission == Permission::Granted; });
    service.Define("openNotificationSettings", [this] { OpenSettings(); });
}

void NotificationService::DefinePluginMethods() {
    const JavaObject& plugin = _plugin;
    plugin.Define("init", [this](const JavaArguments& call) {
        if (!call.Object(0)) throw engine::JavaException("java.lang.IllegalArgumentException: init needs a context");
        // The flag is set only after the context check, so a failed init can be repeated, while a
        // second successful one attaches no second tray.
        if (std::exchange(_hasTray, true)) return;
        NotificationTray::AttachTo(*this);
    });
    plugin.Define("areNotificationsEnabled", [this] { return IsAllowed(); });
    plugin.Define("getActiveNotifications", [this] {
        std::vector<JavaObject> items;
        for (const PostedNotification& notification : Displayed()) items.push_back(DisplayedObject(notification));
        return ListOf(std::move(items));
    });
}

void NotificationService::DefineOlderPluginMethods() {
    _olderClass.Define("set", [this](const JavaArguments& call) {
        const int id = call[0].As<int>();
        if (!IsAllowed()) return;
        std::erase_if(_state->scheduled, [id](const PostedNotification& n) { return n.id == id; });
        // The caller gives a delay in milliseconds, and the stored time is absolute: a call at
        // 1,000,000 with a delay of 5,000 is due at 1,005,000. The channel is what later sends the
        // tap to the older plug-in's game object.
        _state->scheduled.push_back({.id = id,
                                     .channelId = OlderPluginChannel,
                                     .title = call.Text(1),
                                     .text = call.Text(2),
                                     .fireTime = NowMilliseconds() + call[3].As<std::int64_t>(),
                                     .number = 1,
                                     .intentData = R"({"type": "local"})"});
        Save();
    });
    _olderClass.Define("cancel", [this](const JavaArguments& call) {
        if (std::erase_if(_state->scheduled, [id = call[0].As<int>()](auto& n) { return n.id == id; }) > 0) Save();
    });
}

bool NotificationService::IsAllowed() const {
    // Both conditions are needed, as a refusal in the dialog and the switch in the settings screen
    // are recorded separately.
    return _state->permission == Permission::Granted && !_state->blocked;
}

void NotificationService::Send(const JavaObject& notification, const std::string& channel, int id) {
    PostedNotification posted{.id = id,
                              .channelId = channel,
                              .title = notification.Get<std::string>("title"),
                              .text = notification.Get<std::string>("text"),
                              .fireTime = notification.Get<std::int64_t>("fireTime"),
                              .number = notification.Get<int>("number"),
                              .showInForeground = notification.Get<bool>("showInForeground"),
                              .intentData = notification.Get<std::string>("intentData")};
    // Returns before the lists are touched, so without permission an earlier notification of the
    // same id stays where it is.
    if (!IsAllowed()) return;
    // A later one of the same id takes the place of the earlier.
    std::erase_if(_state->scheduled, [id](const PostedNotification& n) { return n.id == id; });
    std::erase_if(_state->displayed, [id](const PostedNotification& n) { return n.id == id; });
    const bool isDue = posted.fireTime <= NowMilliseconds();
    // The listener hears only of a notification that is already due when sent, with the game
    // running. One that falls due later is moved by DeliverDue without a call to it.
    if (isDue && !engine::Application::IsPaused() && posted.showInForeground && _listener) {
        _listener.Call("onNotificationReceived", Intent(posted));
    }
    // Even one due at once goes through the scheduled list, so that DeliverDue applies the limits
    // on the displayed ones in a single place.
    _state->scheduled.push_back(std::move(posted));
    DeliverDue();
    // DeliverDue saves only when something was due; this covers a notification that stays
    // scheduled.
    Save();
}

// Returns at once with a request object whose getStatus the game can ask again. When no dialog is
// needed the answer is set before returning; otherwise it reads RequestPending until the player
// presses a button or cancels.
JavaObject NotificationService::RequestPermission() {
    // Shared, because the request object and the dialog's buttons both use the answer after this
    // method has returned.
    const auto answer = std::make_shared<Answer>(Answer::RequestPending);
    const JavaObject request =
        JavaObject::Implement("com.orvane.engine.notifications.PermissionRequest").Define("getStatus", [answer] {
            // Java gets the enumerator's position as a number, from 0 for NotRequested to 5 for
            // BlockedForApp, so the order of Answer must not change.
            return static_cast<int>(*answer);
        });
    if (_state->permission == Permission::Granted) {
        *answer = _state->blocked ? Answer::BlockedForApp : Answer::Allowed;
    } else if (_state->blocked) {
        *answer = Answer::BlockedForApp;
    } else if (_state->refusals >= ShownRefusals) {
        *answer = Answer::DeniedDontAskAgain;
    } else {
        const auto decide = [this, answer](bool allow) {
            _state->permission = allow ? Permission::Granted : Permission::Denied;
            // After the first refusal the count is 1 and a new request shows the dialog again; at
            // 2 it answers DeniedDontAskAgain without one. Cancelling the dialog leaves the count
            // and the permission alone.
            if (!allow) ++_state->refusals;
            Save();
            *answer = allow ? Answer::Allowed : Answer::Denied;
        };
        engine::Alert::Show(
            {.title = ScreenText(ScreenTexts, "askTitle", "Allow notifications?"),
             .message = engine::Format(ScreenText(ScreenTexts, "askMessage",
                                                  "{0} would like to send you reminders, news of events and messages "
                                                  "from the team."),
                                       AppName()),
             .buttons = {{ScreenText(ScreenTexts, "allow", "Allow"), [decide] { decide(true); }},
                         {ScreenText(ScreenTexts, "deny", "Don't allow"), [decide] { decide(false); }}},
             .onCancel = [answer] { *answer = Answer::NotRequested; }});
    }
    return request;
}

void NotificationService::OpenSettings() {
    // The player leaves for the settings screen and comes back.
    const auto choose = [this](bool allow) {
        _state->permission = allow ? Permission::Granted : Permission::Denied;
        _state->blocked = !allow;
        // Saved before the pause and resume, so a game that checks the permission on its return
        // gets the new choice.
        Save();
        engine::Application::SendPause(true);
        engine::Application::SendPause(false);
    };
    engine::Alert::Show(
        {.title = engine::Format(ScreenText(ScreenTexts, "settingsTitle", "{0} notifications"), AppName()),
         .message = ScreenText(ScreenTexts, "settingsMessage", "Settings: let this game show notifications?"),
         .buttons = {{ScreenText(ScreenTexts, "allow", "Allow"), [choose] { choose(true); }},
                     {ScreenText(ScreenTexts, "deny", "Don't allow"), [choose] { choose(false); }}}});
}

const std::vector<PostedNotification>& NotificationService::Displayed() {
    // The reference returned is to the live list, so don't hold it across calls that change the
    // list, such as Open or Display.
    DeliverDue();
    return _state->displayed;
}

void NotificationService::Open(std::size_t index) {
    DeliverDue();
    if (index >= _state->displayed.size()) return;
    // Copied, because the erase below would leave a reference pointing at another notification or
    // past the end.
    const PostedNotification opened = _state->displayed[index];
    _state->displayed.erase(_state->displayed.begin() + static_cast<std::ptrdiff_t>(index));
    Save();
    // Set before the handlers run, so one that asks for the last intent gets this tap and not the
    // one before.
    _lastClicked = opened;
    if (opened.channelId == PushChannel) {
        PushOpened.InvokeGuarded("an opened push message", opened);
    } else if (opened.channelId == OlderPluginChannel) {
        SendMessage("LocalNotificationBehaviour", "OnReceived", opened.intentData);
    } else if (_listener) {
        _listener.Call("onNotificationOpened", Intent(opened));
    }
    Changed.InvokeGuarded("a notification listener");
}

void NotificationService::Display(PostedNotification notification) {
    if (!IsAllowed()) return;
    // Whatever channel came with the message is overwritten, since Open recognises a push message
    // by this one. It is set before the size is measured, so the size is that of what gets stored.
    notification.channelId = PushChannel;
    // Checked before anything is removed. KeepDisplayedWithinBounds keeps the newest whatever its
    // size, so an oversized message let in here would push out all the others and still exceed the
    // limit.
    if (const std::size_t size = StoredSize(notification); size > MaxDisplayedBytes) {
        engine::LogWarning("A push message of {} bytes is too large to display; it is left out", size);
        return;
    }
    std::erase_if(_state->displayed, [&](const PostedNotification& n) { return n.id == notification.id; });
    _state->displayed.push_back(std::move(notification));
    KeepDisplayedWithinBounds();
    Save();
}

void NotificationService::KeepDisplayedWithinBounds() {
    std::vector<PostedNotification>& displayed = _state->displayed;
    std::size_t kept = 0;
    // Counts from the newest back, and stops at the first one that breaks the limit. If the limit
    // were 100 and the sizes, oldest first, 60, 50 and 40, the sums would be 40, 90 and 150: two
    // are kept and the oldest goes. With 52 small ones the count stops at 50.
    for (std::size_t bytes = 0; kept < std::min(displayed.size(), MaxDisplayed); ++kept) {
        bytes += StoredSize(displayed[displayed.size() - 1 - kept]);
        if (bytes > MaxDisplayedBytes && kept > 0) break;
    }
    displayed.erase(displayed.begin(), displayed.end() - static_cast<std::ptrdiff_t>(kept));
}

void NotificationService::DeliverDue() {
    const std::int64_t now = NowMilliseconds();
    // Those still to come move to the front and the due ones form the returned tail, both in their
    // former order. At time 100, fire times 90, 200, 100 become 200, 90, 100 with the last two
    // due, as a time equal to now counts. They are displayed in the order they were scheduled, not
    // by time.
    const auto due = std::ranges::stable_partition(_state->scheduled, [now](auto& n) { return n.fireTime > now; });
    if (due.empty()) return;
    std::ranges::move(due, std::back_inserter(_state->displayed));
    // The moved-from entries must be gone before Save raises Changed: a handler that asks for the
    // displayed ones comes back into this method and would deliver them again, emptied.
    _state->scheduled.erase(due.begin(), due.end());
    KeepDisplayedWithinBounds();
    Save();
}

void NotificationService::Save() {
    _state.Save();
    Changed.InvokeGuarded("a notification listener");
}

JavaObject NotificationService::Intent(const PostedNotification& notification) {
    const JavaObject content = JavaObject::Implement("com.orvane.engine.notifications.Notification")
                                   .Set("title", notification.title)
                                   .Set("text", notification.text)
                                   .Set("fireTime", notification.fireTime)
                                   .Set("number", notification.number)
                                   .Set("showInForeground", notification.showInForeground)
                                   .Set("intentData", notification.intentData);
    return JavaObject::Implement("com.orvane.engine.notifications.NotificationIntentData")
        .Set("id", notification.id)
        .Set("channelId", notification.channelId)
        .Set("notification", content);
}

// The plug-in reads the same fields as Intent gives, but flat and under other names: the text is
// "body", the number "badge", the fire time "triggerDateTime" and the intent data "userInfo".
JavaObject NotificationService::DisplayedObject(const PostedNotification& notification) {
    return JavaObject::Implement("com.orvane.engineplugins.notifications.ActiveNotification")
        .Set("identifier", notification.id)
        .Set("title", notification.title)
        .Set("body", notification.text)
        .Set("triggerDateTime", notification.fireTime)
        .Set("showInForeground", notification.showInForeground)
        .Set("badge", notification.number)
        .Set("channelId", notification.channelId)
        .Set("userInfo", notification.intentData);
}

}  // namespace platform
