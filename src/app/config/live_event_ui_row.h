/*
 * Holds the look of live events as plain data: one object for each row, with no parsing or
 * checking of the texts here. The row type inherits two groups of colours and adds fields of its
 * own, and its DESCRIBE names both groups as bases so that their fields count as part of the row.
 * A field that a row leaves out keeps its initialiser, which is an empty text, 0 or false
 * everywhere but in LiveEventEndTextColor. SharedAppConfig::LiveEventUIConfigs decides by event id
 * which rows are in effect.
 */
#pragma once

#include <string>

#include "engine/describe/describe.h"

namespace app {

// One of the two groups that LiveEventUIConfigSet inherits. A field name used here must not be
// used in LiveEventLeaderboardColors as well, or plain access to it through the row would be
// ambiguous and fail to compile.
struct LiveEventSkinColors {
    std::string LiveEventInGameSkinUnlockHeaderTextColor;
    std::string LiveEventInGameSkinUnlockHeaderTextShadowColor;
    std::string LiveEventInGameSkinUnlockTextColor;
    std::string LiveEventSkinUnlockText;
    std::string LiveEventInfoSkinTitle;
    std::string LiveEventSkinUnlockValueTextColor;
    std::string LiveEventSkinUnlockDescriptionTextColor;
    std::string LiveEventSkinUnlockDescriptionTextColor1;
    std::string LiveEventSkinUnlockDescriptionTextColor2;
    std::string LiveEventSkinUnlockDescriptionTextColor3;
    std::string LiveEventSkinUnlockValueTextColor1;
    std::string LiveEventSkinUnlockValueTextColor2;
    std::string LiveEventSkinUnlockValueTextColor3;
    // The title gradients are start and end pairs numbered 1 to 4, each a field of its own rather
    // than an item of a list. Pair 4 stands at the end of the struct, and a further pair would
    // need new fields here and in DESCRIBE.
    std::string LiveEventInfoSkinTitleStartGradientColor1;
    std::string LiveEventInfoSkinTitleEndGradientColor1;
    std::string LiveEventInfoSkinTitleStartGradientColor2;
    std::string LiveEventInfoSkinTitleEndGradientColor2;
    std::string LiveEventInfoSkinTitleStartGradientColor3;
    std::string LiveEventInfoSkinTitleEndGradientColor3;
    std::string LiveEventSkinUnlockDescriptionTextShadowColor;
    std::string LiveEventInfoSkinTitleShadowStartGradientColor;
    std::string LiveEventInfoSkinTitleShadowEndGradientColor;
    std::string LiveEventInGameSkinUnlockTextShadowColor;
    // Spelt without "Text", unlike numbers 1 to 3, so a search for the longer name or a key built
    // from the number misses this one.
    std::string LiveEventSkinUnlockDescriptionColor4;
    std::string LiveEventSkinUnlockValueTextColor4;
    std::string LiveEventInfoSkinTitleStartGradientColor4;
    std::string LiveEventInfoSkinTitleEndGradientColor4;

    // The macro is given names only, so a new field has to be entered here as well as declared
    // above. The compiler does not notice a member that is missing from the list.
    DESCRIBE(LiveEventSkinColors, (), LiveEventInGameSkinUnlockHeaderTextColor,
             LiveEventInGameSkinUnlockHeaderTextShadowColor, LiveEventInGameSkinUnlockTextColor,
             LiveEventSkinUnlockText, LiveEventInfoSkinTitle, LiveEventSkinUnlockValueTextColor,
             LiveEventSkinUnlockDescriptionTextColor, LiveEventSkinUnlockDescriptionTextColor1,
             LiveEventSkinUnlockDescriptionTextColor2, LiveEventSkinUnlockDescriptionTextColor3,
             LiveEventSkinUnlockValueTextColor1, LiveEventSkinUnlockValueTextColor2, LiveEventSkinUnlockValueTextColor3,
             LiveEventInfoSkinTitleStartGradientColor1, LiveEventInfoSkinTitleEndGradientColor1,
             LiveEventInfoSkinTitleStartGradientColor2, LiveEventInfoSkinTitleEndGradientColor2,
             LiveEventInfoSkinTitleStartGradientColor3, LiveEventInfoSkinTitleEndGradientColor3,
             LiveEventSkinUnlockDescriptionTextShadowColor, LiveEventInfoSkinTitleShadowStartGradientColor,
             LiveEventInfoSkinTitleShadowEndGradientColor, LiveEventInGameSkinUnlockTextShadowColor,
             LiveEventSkinUnlockDescriptionColor4, LiveEventSkinUnlockValueTextColor4,
             LiveEventInfoSkinTitleStartGradientColor4, LiveEventInfoSkinTitleEndGradientColor4)
};

// The second inherited group. Its names begin with either "LiveEvent" or "EventLeaderboard", so
// neither prefix alone finds them all.
struct LiveEventLeaderboardColors {
    std::string LiveEventLeaderboardPlayerNameColor;
    std::string LiveEventInGameLeaderboardTextShadowColor;
    std::string EventLeaderboardBonusSkinTextColor;
    std::string EventLeaderboardBossSkinTextColor;
    std::string EventLeaderboardUnlockedAllSkinsTextColor;
    std::string EventLeaderboardGoalTextColor;
    std::string EventLeaderboardCongratulationsTextColor;
    std::string EventLeaderboardBannerStatsTextColor;
    std::string EventLeaderboardBannerStatsValueTextColor;
    std::string EventLeaderboardPopupTitleTextColor;
    std::string LiveEventLeaderboardScoreTextColor;
    std::string EventLeaderboardTabTextColor;
    std::string LiveEventInGameLeaderboardDefaultColor;
    std::string LiveEventInGameLeaderboardTopColor;

    DESCRIBE(LiveEventLeaderboardColors, (), LiveEventLeaderboardPlayerNameColor,
             LiveEventInGameLeaderboardTextShadowColor, EventLeaderboardBonusSkinTextColor,
             EventLeaderboardBossSkinTextColor, EventLeaderboardUnlockedAllSkinsTextColor,
             EventLeaderboardGoalTextColor, EventLeaderboardCongratulationsTextColor,
             EventLeaderboardBannerStatsTextColor, EventLeaderboardBannerStatsValueTextColor,
             EventLeaderboardPopupTitleTextColor, LiveEventLeaderboardScoreTextColor, EventLeaderboardTabTextColor,
             LiveEventInGameLeaderboardDefaultColor, LiveEventInGameLeaderboardTopColor)
};

/// A row of "LiveEventUIConfig": the look of one event. Colours are HTML colours.
struct LiveEventUIConfigSet : LiveEventSkinColors, LiveEventLeaderboardColors {
    // The key of the row. When the live-event tables are merged, a separately fetched row with
    // this id displaces the built-in or synced row with the same id, so both must use the same
    // number for one event.
    int LiveEventID = 0;
    // A number, where the switches further down are bool; it stays 0 for a row that does not set
    // it.
    int LiveEventInGameVignetteEnabled = 0;
    // Starts at 0 like the other opacities and alphas of the row, so a row that leaves it out gets
    // 0 and not full strength.
    float LiveEventInGameVignetteOpacity = 0;
    // Several colours in one text, kept as it was read; splitting it is left to whoever uses it.
    std::string LiveEventTitleGradientColors;
    std::string LiveEventTitleGradientDirection;
    // Not the same field as LiveEventTitleGradientColorMode near the end of the struct. Both are
    // described, so a row can set one without the other.
    std::string LiveEventTitleGradientMode;
    std::string LiveEventTitleShadowType;
    std::string LiveEventTitleOutlineColor;
    std::string LiveEventMainMenuTextColor;
    std::string LiveEventDateTextColor;
    std::string LiveEventTextColor;
    /// Also where a row leaves it out.
    std::string LiveEventEndTextColor = "#FFFFFFFF";
    std::string LiveEventTextShadowStartGradientColor;
    std::string LiveEventTextShadowEndGradientColor;
    std::string LiveEventTaskStartTextColor;
    std::string LiveEventTaskStartShadowColor;
    std::string LiveEventTaskCompletedTextColor;
    std::string LiveEventTaskCompletedShadowColor;
    std::string LiveEventBannerBGColor;
    std::string LiveEventPopupTextColor;
    std::string LiveEventPopupButtonTextColor;
    float LiveEventPlayButtonIconAlpha = 0;
    std::string LiveEventMainMenuTextShadowColor;
    bool RoamingPelletTrail = false;
    std::string LiveEventTutorialDescriptionTextColor;
    std::string LiveEventTutorialDescriptionShadowColor;
    float LiveEventOverlayAlpha = 0;
    std::string LiveEventInfoPopupUnlockTextColor;
    std::string LiveEventInfoPopupUnlockTextShadowColor;
    float LiveEventPopupTextShadowImageOpacity = 0;
    // Stays a text like the gradient colours, so a malformed value is not noticed when the row is
    // filled but only where the keys are read.
    std::string LiveEventTitleAnimationCurveKeys;
    std::string LiveEventRoomScoreGoalTextColor;
    std::string LiveEventDateTextShadowStartGradientColor;
    std::string LiveEventDateTextShadowEndGradientColor;
    std::string MultipleEventsBannerTabColorSelected;
    std::string MultipleEventsBannerTabColorDeselected;
    std::string LiveEventTitleGradientColorMode;
    bool CustomLiveEventTitleEnabled = false;
    bool ShouldRotateBossSnakeIconIngame = false;

    // The second argument lists the bases. Their fields are described in their own structs and are
    // not repeated here, so without the two names the inherited colours would drop out of the
    // row's description.
    DESCRIBE(LiveEventUIConfigSet, (LiveEventSkinColors, LiveEventLeaderboardColors), LiveEventID,
             LiveEventInGameVignetteEnabled, LiveEventInGameVignetteOpacity, LiveEventTitleGradientColors,
             LiveEventTitleGradientDirection, LiveEventTitleGradientMode, LiveEventTitleShadowType,
             LiveEventTitleOutlineColor, LiveEventMainMenuTextColor, LiveEventDateTextColor, LiveEventTextColor,
             LiveEventEndTextColor, LiveEventTextShadowStartGradientColor, LiveEventTextShadowEndGradientColor,
             LiveEventTaskStartTextColor, LiveEventTaskStartShadowColor, LiveEventTaskCompletedTextColor,
             LiveEventTaskCompletedShadowColor, LiveEventBannerBGColor, LiveEventPopupTextColor,
             LiveEventPopupButtonTextColor, LiveEventPlayButtonIconAlpha, LiveEventMainMenuTextShadowColor,
             RoamingPelletTrail, LiveEventTutorialDescriptionTextColor, LiveEventTutorialDescriptionShadowColor,
             LiveEventOverlayAlpha, LiveEventInfoPopupUnlockTextColor, LiveEventInfoPopupUnlockTextShadowColor,
             LiveEventPopupTextShadowImageOpacity, LiveEventTitleAnimationCurveKeys, LiveEventRoomScoreGoalTextColor,
             LiveEventDateTextShadowStartGradientColor, LiveEventDateTextShadowEndGradientColor,
             MultipleEventsBannerTabColorSelected, MultipleEventsBannerTabColorDeselected,
             LiveEventTitleGradientColorMode, CustomLiveEventTitleEnabled, ShouldRotateBossSnakeIconIngame)
};

}  // namespace app
