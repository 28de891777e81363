#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "skins/catalogue/skin.h"

namespace ui {
struct OnPopupDismissedEvent;
}

namespace liveevents {

class SnakeLiveEvent;

/// Picks the one live-event popup that the end menu shows, if any is due: Last Chance for a won event, the Last Chance
/// offer, the announcement of the coming event (once a server day), the start of the event (once an event) and the
/// daily information (once a server day). What was shown and when is kept in the stored preferences; days are UTC
/// days of the server's clock.
class LiveEventPopupManager : public engine::Component {
public:
    static constexpr const char* PreEventPopupLastShownKey = "PreEventPopupLastShown";
    static constexpr const char* EventInfoLastShownKey = "EventInfoLastShown";
    static constexpr const char* EventInfoLastShownTicksKey = "EventInfoLastShownTicks";
    static constexpr const char* HasShownStartEventPopupForEventIDKey = "HasShownStartEventPopupForEventID";

    static inline Ref<LiveEventPopupManager> Current;

    /// Shows at most one popup.
    void TryToShowEventPopup();
    /// The popups are held back while the coming event's announcement waits for its theme.
    bool IsHoldingPopups() const { return _isWaitingForTheAnnouncement; }
    /// A new event's tutorial is due again.
    void TryToResetLiveEventTutorialPopup();
    void TryToShowLiveEventTutorialPopup();
    void TryToShowEventInfoDaily();

    bool ShouldShowUnlockedEventSkinPopup() const;
    void ShowUnlockedEventSkinPopup(int skinID) const;
    static bool CanShowEventSkinUnlockedPopupForSkin(const skins::Skin& skin);
    static std::int64_t RemainingTimeBeforeEventStarts(const SnakeLiveEvent& liveEvent);
    static bool HasShownStartEventPopupForCurrentEvent();

    /// Midnight, UTC, of the server's day.
    static std::int64_t ServerTodayMidnight();
    static std::int64_t PreEventPopupLastShown();
    static void SetPreEventPopupLastShown(std::int64_t day);
    static std::int64_t EventPopupLastShown();
    static void SetEventPopupLastShown(std::int64_t day);
    static std::int64_t EventPopupLastShownTicks();
    static void SetEventPopupLastShownTicks(std::int64_t second);

    static bool ShouldShowLastChanceAllSkinsUnlockedPopup();
    static bool ShouldShowLastChanceEventPopup();
    /// The ended event's second try is due but for its theme, which is loading, or for the popup on screen.
    static bool IsLastChanceOfferWaiting();
    static bool ShouldShowEventAdPopup();
    /// The coming event's announcement is due but for its theme, which is loading.
    bool IsAnnouncementWaitingForItsTheme() const;
    static bool ShouldShowStartEventPopup();
    static bool ShouldShowEventInfoDaily();

private:
    void Awake() override { Current = this; }
    void OnDestroy() override;

    void ShowLastChancePopup();
    void ShowPreEventPopup();
    void ShowStartEventPopup();
    void ShowEventInfoDaily();
    static void MarkEventInfoShown();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPopupDismissed(const ui::OnPopupDismissedEvent& event);
    Routine TryAgainAfterTheScreen();
    Routine TryAgainWithTheAnnouncedTheme();

    /// The new event's popups were held back for the ended event's offer.
    bool _isWaitingForTheOffer = false;
    bool _isWaitingForTheAnnouncement = false;
    /// The event whose theme took too long: its announcement holds nothing back any more in this run.
    int _announcementGivenUpFor = 0;

    DESCRIBE(LiveEventPopupManager, (engine::Component))
};

}  // namespace liveevents
