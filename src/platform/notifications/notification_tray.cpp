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
/// How long the heads-up stays in view, time enough to read its card.
constexpr double ReadingSeconds = 20;
/// How long the menu takes to come in: the shade comes at its turn once the menu's panels are in place.
constexpr double ArrivalSeconds = 0.7;
/// The heads-up keeps to the top of the screen, clear of the menu's buttons and banners beneath.
constexpr float HeadsUpScale = 0.72f;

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
    Current = tray;
    tray->_service = &service;
    service.Changed.Add(tray.Get(), &NotificationTray::Refresh);
    engine::UiLanguage::Changed.Add(tray.Get(), &NotificationTray::Refresh);
    tray->Refresh();
}

void NotificationTray::Update() {
    const double now = engine::Time::RealNow();
    const double step = std::max(0.0, now - std::exchange(_lastUpdate, now));
    if (_hasTurn && _turnSince >= 0 && now - _turnSince >= ArrivalSeconds) {
        _turnSince = -1;
        ShowAsDue();
    }
    // Under a popup or an alert its cards could be neither read nor tapped; it waits for them to close.
    const bool isCovered = _shownCount > 0 && !_isPutAway && IsShownFrom(PopupOrder, Owner());
    if (isCovered != _isCovered) {
        _isCovered = isCovered;
        ShowAsDue();
    }
    if (_shade->ActiveSelf() && !_isExpanded && (_inView += step) >= ReadingSeconds) {
        _isPutAway = true;
        ShowAsDue();
    }
    if (now - _lastLook < LookInterval) return;
    _lastLook = now;
    // Moves whatever fell due into the list, which refreshes the shade.
    _service->Displayed();
}

void NotificationTray::OnApplicationPause(bool isPaused) {
    if (isPaused) return;
    // What came while the game was away is seen at each return, once the game gives the shade its turn.
    _hasTurn = false;
    _turnSince = -1;
    _isPutAway = false;
    _isExpanded = false;
    _inView = 0;
    ShowAsDue();
    if (_shownCount > 0) NewsArrived.InvokeGuarded("a notification tray listener");
}

void NotificationTray::OnDestroy() {
    if (Current == this) Current = nullptr;
}

bool NotificationTray::HasNews() {
    // Takes in what fell due, which refreshes the count.
    _service->Displayed();
    return _shownCount > 0 && !_isPutAway;
}

void NotificationTray::TakeTurn() {
    if (std::exchange(_hasTurn, true)) return;
    _turnSince = engine::Time::RealNow();
}

void NotificationTray::EndTurn() {
    if (!std::exchange(_hasTurn, false)) return;
    _turnSince = -1;
    _isExpanded = false;
    ShowAsDue();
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
    const bool hasNews = listed.size() > _shownCount;
    if (hasNews) _isPutAway = false;
    _shownCount = listed.size();
    for (std::size_t card = 0; card < _cards.size(); ++card) {
        engine::SceneObject& object = *_cards[card];
        if (card >= listed.size()) continue;
        const PostedNotification& notification = displayed[listed[card]];
        object.FindChild("Title")->GetComponent<engine::Text>()->text = notification.title;
        object.FindChild("Body")->GetComponent<engine::Text>()->text = notification.text;
        object.FindChild("When")->GetComponent<engine::Text>()->text = Ago(notification.fireTime);
    }
    _shade->FindChild("Head/Caption")->GetComponentInChildren<engine::Text>()->text =
        ScreenText(ScreenTexts, "caption", "Notifications");
    UseLanguageFont(Owner());
    ShowAsDue();
    if (hasNews) NewsArrived.InvokeGuarded("a notification tray listener");
}

void NotificationTray::ShowAsDue() {
    const bool isShown = _shownCount > 0 && !_isPutAway && !_isCovered && _hasTurn && _turnSince < 0;
    _shade->SetActive(isShown);
    if (!isShown) _inView = 0;
    // The heads-up: the newest card alone, and how many more the opened shade lists.
    const float scale = _isExpanded ? 1.f : HeadsUpScale;
    _shade->SetLocalScale({scale, scale, 1});
    _shade->FindChild("Head")->SetActive(_isExpanded);
    for (std::size_t card = 0; card < _cards.size(); ++card) {
        _cards[card]->SetActive(card < _shownCount && (_isExpanded || card == 0));
    }
    const std::size_t shown = _isExpanded ? std::min(_shownCount, _cards.size()) : 1;
    const std::size_t hidden = _shownCount > shown ? _shownCount - shown : 0;
    _more->SetActive(hidden > 0);
    if (hidden > 0) {
        _more->GetComponentInChildren<engine::Text>()->text =
            engine::Format(ScreenText(ScreenTexts, "more", "+{0} more"), hidden);
    }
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
    _isExpanded = false;
    Refresh();
}

void NotificationTray::OnExpand() {
    if (_isExpanded) return;
    _isExpanded = true;
    ShowAsDue();
}

}  // namespace platform
