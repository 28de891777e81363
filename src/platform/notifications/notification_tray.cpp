#include "platform/notifications/notification_tray.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/strings.h"
#include "engine/scene/registry.h"
#include "engine/scene/templates.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_language.h"
#include "platform/notifications/notification_service.h"
#include "platform/screen_layers.h"
#include "platform/screen_texts.h"

namespace platform {
namespace {

/// How often the shade looks for reminders that fell due while the game runs, in real seconds.
constexpr double LookInterval = 1;

std::string Ago(std::int64_t fireTime) {
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::milliseconds>(engine::WallClock::Now().time_since_epoch()).count();
    const std::int64_t minutes = std::max<std::int64_t>(0, now - fireTime) / 60'000;
    if (minutes < 1) return ScreenText(ScreenTexts, "now", "now");
    if (minutes < 60) return engine::Format(ScreenText(ScreenTexts, "minutes", "{0} min"), minutes);
    if (minutes < 48 * 60) return engine::Format(ScreenText(ScreenTexts, "hours", "{0} h"), minutes / 60);
    return engine::Format(ScreenText(ScreenTexts, "days", "{0} d"), minutes / (24 * 60));
}

}  // namespace

void NotificationTray::AttachTo(NotificationService& service) {
    engine::Registry::Add<NotificationTray>();
    engine::SceneObject& root = engine::Instantiate(engine::LoadTemplate("platform/notification_tray"));
    root.KeepAcrossScenes();
    const Ref<NotificationTray> tray = root.GetComponent<NotificationTray>();
    tray->_service = &service;
    service.Changed.Add(tray.Get(), &NotificationTray::Refresh);
    engine::UiLanguage::Changed.Add(tray.Get(), &NotificationTray::Refresh);
    tray->Refresh();
}

void NotificationTray::Update() {
    // Under a popup or an alert its cards could be neither read nor tapped; it waits for them to close.
    const bool isCovered = _shownCount > 0 && !_isPutAway && IsShownFrom(PopupOrder, Owner());
    if (isCovered != _isCovered) {
        _isCovered = isCovered;
        _shade->SetActive(_shownCount > 0 && !_isPutAway && !_isCovered);
    }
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
    // By when each came: what fell due while the game was away arrives together, in the order it was scheduled.
    std::ranges::stable_sort(listed, std::ranges::greater{},
                             [&](std::size_t index) { return displayed[index].fireTime; });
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
    if (hidden > 0) {
        _more->GetComponentInChildren<engine::Text>()->text =
            engine::Format(ScreenText(ScreenTexts, "more", "+{0} more"), hidden);
    }
    _shade->FindChild("Head/Caption")->GetComponentInChildren<engine::Text>()->text =
        ScreenText(ScreenTexts, "caption", "Notifications");
    UseLanguageFont(Owner());
    _shade->SetActive(!listed.empty() && !_isPutAway && !_isCovered);
}

void NotificationTray::OnOpen(int card) {
    const std::vector<std::size_t> listed = Listed();
    if (card < 0 || static_cast<std::size_t>(card) >= listed.size()) return;
    // As a phone's shade does, it makes way for what the tap opens.
    _isPutAway = true;
    _service->Open(listed[card]);
}

void NotificationTray::OnClose() {
    _isPutAway = true;
    Refresh();
}

}  // namespace platform
