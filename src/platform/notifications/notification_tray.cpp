#include "platform/notifications/notification_tray.h"

#include "engine/base/clock.h"
#include "engine/scene/registry.h"
#include "engine/scene/templates.h"
#include "engine/ui/graphics/text.h"
#include "platform/notifications/notification_service.h"

namespace platform {
namespace {

/// How often the shade looks for reminders that fell due while the game runs, in real seconds.
constexpr double LookInterval = 1;

std::string Ago(std::int64_t fireTime) {
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::milliseconds>(engine::WallClock::Now().time_since_epoch()).count();
    const std::int64_t minutes = std::max<std::int64_t>(0, now - fireTime) / 60'000;
    if (minutes < 1) return "now";
    if (minutes < 60) return fmt::format("{} min", minutes);
    if (minutes < 48 * 60) return fmt::format("{} h", minutes / 60);
    return fmt::format("{} d", minutes / (24 * 60));
}

}  // namespace

void NotificationTray::AttachTo(NotificationService& service) {
    engine::Registry::Add<NotificationTray>();
    service.Changed.Add([&service, tray = Ref<NotificationTray>()]() mutable {
        // A destroyed tray is not made again: the engine is stopping.
        if (tray.IsDestroyed()) return;
        if (!tray) {
            if (service.Displayed().empty()) return;
            engine::SceneObject& root = engine::Instantiate(engine::LoadTemplate("platform/notification_tray"));
            root.KeepAcrossScenes();
            tray = root.GetComponent<NotificationTray>();
            tray->_service = &service;
        }
        tray->Refresh();
    });
}

void NotificationTray::Update() {
    if (engine::Time::RealNow() - _lastLook < LookInterval) return;
    _lastLook = engine::Time::RealNow();
    // Moves whatever fell due into the list, which refreshes the shade.
    _service->Displayed();
}

/// Those with something to read, the newest first; one without any text only sets the app's badge.
std::vector<std::size_t> NotificationTray::Listed() {
    const std::vector<PostedNotification>& displayed = _service->Displayed();
    std::vector<std::size_t> listed;
    for (std::size_t index = displayed.size(); index-- > 0;) {
        if (!displayed[index].title.empty() || !displayed[index].text.empty()) listed.push_back(index);
    }
    return listed;
}

void NotificationTray::Refresh() {
    const std::vector<std::size_t> listed = Listed();
    const std::vector<PostedNotification>& displayed = _service->Displayed();
    if (listed.size() > _shownCount) _isPutAway = false;
    _shownCount = listed.size();
    for (std::size_t card = 0; card < _cards.size(); ++card) {
        engine::SceneObject& object = *_cards[card];
        object.SetActive(card < listed.size());
        if (!object.ActiveSelf()) continue;
        const PostedNotification& notification = displayed[listed[card]];
        object.FindChild("Title")->GetComponent<engine::Text>()->text = notification.title;
        object.FindChild("Body")->GetComponent<engine::Text>()->text = notification.text;
        object.FindChild("When")->GetComponent<engine::Text>()->text = Ago(notification.fireTime);
    }
    const std::size_t hidden = listed.size() > _cards.size() ? listed.size() - _cards.size() : 0;
    _more->SetActive(hidden > 0);
    if (hidden > 0) _more->GetComponentInChildren<engine::Text>()->text = fmt::format("+{} more", hidden);
    _shade->SetActive(!listed.empty() && !_isPutAway);
}

void NotificationTray::OnOpen(int card) {
    const std::vector<std::size_t> listed = Listed();
    if (card >= 0 && static_cast<std::size_t>(card) < listed.size()) _service->Open(listed[card]);
}

void NotificationTray::OnClose() {
    _isPutAway = true;
    Refresh();
}

}  // namespace platform
