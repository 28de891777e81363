#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "skins/catalogue/skin.h"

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
    /// What these popups show may have changed: heard by the menu's popups, which these take their turns in, and which
    /// also put away one of these that the events have left behind.
    static inline engine::Event<> OnEventPopupsChanged;

    /// Asks the menu's popups for the next one that is due.
    void TryToShowEventPopup();
    /// After the first game, on the end menu, and not with the classic one.
    static bool CanShowEventPopups();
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
    /// The ended event's second try is due but for its theme, which is loading, or for the popup on screen; or, after a
    /// return, may be due once the back end says which event ended last.
    static bool IsLastChanceOfferWaiting();
    /// Its theme is in and the back end has said which event it is for.
    static bool IsLastChanceReady();
    /// The ended event's theme is loading for its second try.
    static bool IsLastChanceThemeLoading();
    /// The live events have not yet taken in the calendar: the event that runs by the dates is still loading or not
    /// started, the one that ended is not ended yet, an event is at its last second, neither running nor over, or the
    /// back end has not yet confirmed the calendar after a return to the front. What the menu shows would change under
    /// the player, and what an end brings is not known yet. An event that has ended with none dated after it has
    /// moved on as far as it will.
    static bool AreEventsMovingOn();
    static bool ShouldShowEventAdPopup();
    /// The coming event's announcement is due but for its theme, which is loading.
    static bool IsAnnouncementWaitingForItsTheme();
    static bool ShouldShowStartEventPopup();
    static bool ShouldShowEventInfoDaily();

    void ShowLastChancePopup();
    void ShowPreEventPopup();
    void ShowStartEventPopup();
    void ShowEventInfoDaily();

private:
    void Awake() override { Current = this; }
    void OnDestroy() override;

    static void MarkEventInfoShown();

    DESCRIBE(LiveEventPopupManager, (engine::Component))
};

}  // namespace liveevents
