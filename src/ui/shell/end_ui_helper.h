#pragma once

#include "engine/describe/describe.h"

namespace ui {

enum class EndUIMenuType { MultiEventEndMenu, CenterBannerEndMenu, ClassicEndMenu };
DESCRIBE_ENUM(EndUIMenuType, MultiEventEndMenu, CenterBannerEndMenu, ClassicEndMenu)

/// What the main menu had on offer, for analytics.
enum class MenuState {
    TitleScreen,
    FTUE,
    Default,
    LiveEvent,
    DailyChallenge,
    RandomSkin,
    LiveEvent_DailyChallenge_Combo,
    DailyChallenge_RandomSkin_Combo,
    LiveEvent_RandomSkin_Combo,
};
DESCRIBE_ENUM(MenuState, TitleScreen, FTUE, Default, LiveEvent, DailyChallenge, RandomSkin,
              LiveEvent_DailyChallenge_Combo, DailyChallenge_RandomSkin_Combo, LiveEvent_RandomSkin_Combo)

/// Chooses the layout of the main menu. The classic one is the title screen, until the tutorial and a first game are
/// behind the player.
class EndUIHelper {
public:
    /// Of the menu shown last.
    static inline EndUIMenuType currentMainMenuType = EndUIMenuType::CenterBannerEndMenu;

    static bool ShouldShowClassicEndUI();
    static bool ShouldShowMultiEventsV2EndUI();
    static bool ShouldShowCenterBannerEndUI();

    // The feature switches alone.
    static bool IsCenterBannerEndUIEnabled();
    static bool IsMultiEventsV2EndUIEnabled();

    static MenuState GetCurrentMenuState();
};

}  // namespace ui
