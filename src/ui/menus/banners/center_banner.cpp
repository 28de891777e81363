/*
 * Passes a banner's play tap on through the menu's handler, counts down the time an offer has
 * left, and places the banner background to suit an event's art. The countdown is given a current
 * and an end time, then moves on by the server's clock and redraws only when the second changes,
 * until it hides its own display. A new setup starts it afresh.
 */
#include "ui/menus/banners/center_banner.h"

#include "app/time/game_time.h"
#include "engine/ui/graphics/text.h"
#include "liveevents/events/live_event_manager.h"
#include "ui/localization/localization_manager.h"
#include "ui/menus/menu_support.h"
#include "ui/sound_manager.h"

namespace ui {

namespace {

constexpr float ShadowScale = 1.125f;
constexpr float ShadowOffset = -12.5f;

// Keeps the two largest units and drops the rest: 3725 seconds give 1 hour and 2 minutes, without
// the 5 seconds. Under a minute only the seconds remain.
std::string TimeLeftText(core::TimeSpan left) {
    const std::string hours = std::to_string(left.Hours()) + Localized("TimeHoursShort");
    const std::string minutes = std::to_string(left.Minutes()) + Localized("TimeMinutesShort");
    const std::string seconds = std::to_string(left.Seconds()) + Localized("TimeSecondsShort");
    if (left.Days() > 0) return std::to_string(left.Days()) + Localized("TimeDaysShort") + " " + hours;
    if (left.Hours() > 0) return hours + " " + minutes;
    return left.Minutes() > 0 ? minutes + " " + seconds : seconds;
}

}  // namespace

void CenterBannerUI::Play(const Action& start) const {
    PlayButtonTap();
    if (OnPlayPressed) {
        OnPlayPressed(start);
    } else {
        start();
    }
}

void CenterBannerCountdown::SetupCountdownText(std::int64_t currentDateTimestamp, std::int64_t endDateTimestamp,
                                               std::string_view label) {
    _end = endDateTimestamp;
    // With the caller at 1000 and the server at 400 the offset is 600, so at server time 410 the
    // countdown stands at 1010.
    _clockOffset = currentDateTimestamp - app::GameTime::ServerTimeNowTicksInSecond();
    _label = label;
    _isCounting = true;
    // A display that the countdown itself put away, as its time ran out, comes back for an offer with time left.
    if (std::exchange(_hasRunOut, false) &&
        app::GameTime::TimeSpanBetween(currentDateTimestamp, _end).TotalSeconds() >= 1) {
        SetDisplayActive(true);
    }
    Show(currentDateTimestamp);
}

void CenterBannerCountdown::Update() {
    if (!_isCounting) return;
    const std::int64_t current = app::GameTime::ServerTimeNowTicksInSecond() + _clockOffset;
    if (current == _shownFor) return;
    Show(current);
    // Only a countdown that ends while running sets the flag. One set up with no time left does
    // not, so a later setup leaves its display hidden.
    if (!_isCounting) _hasRunOut = true;
}

void CenterBannerCountdown::Show(std::int64_t current) {
    _shownFor = current;
    const core::TimeSpan left = app::GameTime::TimeSpanBetween(current, _end);
    if (left.TotalSeconds() < 1) {
        _isCounting = false;
        SetDisplayActive(false);
        return;
    }
    _countdownText->text = (_label.empty() ? "" : _label + ": ") + TimeLeftText(left);
    if (_foregroundText) _foregroundText->text = _countdownText->text;
}

void CenterBannerCountdown::SetupCountdownColor(Color color) {
    _countdownText->color = color;
}

void CenterBannerCountdown::SetDisplayActive(bool show) {
    SetShown(_textObject, show);
    SetShown(_backgroundObject, show);
}

void CenterPanelBackgroundHelper::OnEnable() {
    const auto* art = liveevents::LiveEventManager::Sprites();
    const bool hasShadow = art && art->CenterBannerEventBackgroundShadowEnabled;
    const float offset = hasShadow ? ShadowOffset : 0;
    _background->Owner().SetLocalScale(Vec3(hasShadow ? ShadowScale : 1));
    // Equal y offsets move the background without changing its height. They are written without a
    // shadow too, which undoes those of an earlier event.
    _background->SetOffsets({_background->OffsetMin().x, offset}, {_background->OffsetMax().x, offset});
}

}  // namespace ui
