/*
 * Turns one configuration row into a set of typed getters, each of which answers from the row when
 * it is there and from a built-in default when it is not. A single macro list names the values;
 * the class expands it once, so the getters hold no code of their own beyond that choice. The
 * stored row is the only state they share. Nothing is worked out when the row arrives: a getter
 * looks at it on each call, so values read before the row is set are the defaults, and those read
 * afterwards are the row's.
 */
#pragma once

#include <optional>
#include <string>

#include "app/config/live_event_ui_row.h"

namespace liveevents {

// Each value of an event's look: its type, its name, the row's field that holds it, and what it is without a row.
#define WRIGGLEHALL_LIVE_EVENT_UI_VALUES(X) \
    X(int, LiveEventInGameVignetteEnabled, LiveEventInGameVignetteEnabled, 0) \
    X(float, LiveEventInGameVignetteOpacity, LiveEventInGameVignetteOpacity, 0.f) \
    X(std::string, LiveEventTitleGradientColors, LiveEventTitleGradientColors, "#FFFFFFFF,#FFFFFFFF") \
    X(std::string, LiveEventTitleGradientDirection, LiveEventTitleGradientDirection, "Horizontal") \
    X(std::string, LiveEventTitleGradientMode, LiveEventTitleGradientMode, "TextArea") \
    X(std::string, LiveEventTitleShadowType, LiveEventTitleShadowType, "SoftShadow") \
    X(std::string, LiveEventTitleOutlineColor, LiveEventTitleOutlineColor, "FFFFFFFF") \
    X(std::string, LiveEventMainMenuTextColor, LiveEventMainMenuTextColor, "FFFFFFFF") \
    X(std::string, LiveEventDateTextColor, LiveEventDateTextColor, "#FFFFFFFF") \
    X(std::string, LiveEventTextColor, LiveEventTextColor, "#FFFFFFFF") \
    X(std::string, LiveEventEndTextColor, LiveEventEndTextColor, "#FFFFFFFF") \
    X(std::string, LiveEventTextShadowStartGradientColor, LiveEventTextShadowStartGradientColor, "#FFFFFFFF") \
    X(std::string, LiveEventTextShadowEndGradientColor, LiveEventTextShadowEndGradientColor, "000000FF") \
    X(std::string, LiveEventInGameSkinUnlockHeaderTextColor, LiveEventInGameSkinUnlockHeaderTextColor, "#FFFFFFFF") \
    X(std::string, LiveEventInGameSkinUnlockHeaderTextShadowColor, LiveEventInGameSkinUnlockHeaderTextShadowColor, "#FFFFFFFF") \
    X(std::string, LiveEventInGameSkinUnlockTextColor, LiveEventInGameSkinUnlockTextColor, "#FFFFFFFF") \
    X(std::string, LiveEventTaskStartTextColor, LiveEventTaskStartTextColor, "#FFFFFFFF") \
    X(std::string, LiveEventTaskStartShadowColor, LiveEventTaskStartShadowColor, "#FFFFFFFF") \
    X(std::string, LiveEventTaskCompletedTextColor, LiveEventTaskCompletedTextColor, "#FFFFFFFF") \
    X(std::string, LiveEventTaskCompletedShadowColor, LiveEventTaskCompletedShadowColor, "#FFFFFFFF") \
    X(std::string, LiveEventBannerBGColor, LiveEventBannerBGColor, "#FFFFFFFF") \
    X(std::string, LiveEventLeaderboardPlayerNameColor, LiveEventLeaderboardPlayerNameColor, "#FCEB48FF") \
    X(std::string, LiveEventPopupTextColor, LiveEventPopupTextColor, "#FFFFFFFF") \
    X(std::string, LiveEventPopupButtonTextColor, LiveEventPopupButtonTextColor, "#FFFFFFFF") \
    X(std::string, LiveEventSkinUnlockText, LiveEventSkinUnlockText, "#FFFFFFFF") \
    X(std::string, LiveEventInfoSkinTitle, LiveEventInfoSkinTitle, "#FFFFFFFF") \
    X(std::string, LiveEventSkinUnlockValueTextColor, LiveEventSkinUnlockValueTextColor, "#FFFFFFFF") \
    X(float, LiveEventPlayButtonIconAlpha, LiveEventPlayButtonIconAlpha, 1.f) \
    X(std::string, LiveEventSkinUnlockDescriptionColor, LiveEventSkinUnlockDescriptionTextColor, "#FFFFFFFF") \
    X(std::string, LiveEventSkinUnlockDescriptionColor1, LiveEventSkinUnlockDescriptionTextColor1, "#FFFFFF") \
    X(std::string, LiveEventSkinUnlockDescriptionColor2, LiveEventSkinUnlockDescriptionTextColor2, "#FFFFFF") \
    X(std::string, LiveEventSkinUnlockDescriptionColor3, LiveEventSkinUnlockDescriptionTextColor3, "#FFFFFF") \
    X(std::string, LiveEventSkinUnlockValueTextColor1, LiveEventSkinUnlockValueTextColor1, "#FFFFFFFF") \
    X(std::string, LiveEventSkinUnlockValueTextColor2, LiveEventSkinUnlockValueTextColor2, "#FFFFFFFF") \
    X(std::string, LiveEventSkinUnlockValueTextColor3, LiveEventSkinUnlockValueTextColor3, "#FFFFFFFF") \
    X(std::string, LiveEventMainMenuTextShadowColor, LiveEventMainMenuTextShadowColor, "#0000008A") \
    X(std::string, LiveEventInfoSkinTitleStartGradientColor1, LiveEventInfoSkinTitleStartGradientColor1, "#0000008A") \
    X(std::string, LiveEventInfoSkinTitleEndGradientColor1, LiveEventInfoSkinTitleEndGradientColor1, "#0000008A") \
    X(std::string, LiveEventInfoSkinTitleStartGradientColor2, LiveEventInfoSkinTitleStartGradientColor2, "#0000008A") \
    X(std::string, LiveEventInfoSkinTitleEndGradientColor2, LiveEventInfoSkinTitleEndGradientColor2, "#0000008A") \
    X(std::string, LiveEventInfoSkinTitleStartGradientColor3, LiveEventInfoSkinTitleStartGradientColor3, "#0000008A") \
    X(std::string, LiveEventInfoSkinTitleEndGradientColor3, LiveEventInfoSkinTitleEndGradientColor3, "#0000008A") \
    X(std::string, LiveEventSkinUnlockDescriptionTextShadowColor, LiveEventSkinUnlockDescriptionTextShadowColor, "#0000008A") \
    X(std::string, LiveEventInfoSkinTitleShadowStartGradientColor, LiveEventInfoSkinTitleShadowStartGradientColor, "#0000008A") \
    X(std::string, LiveEventInfoSkinTitleShadowEndGradientColor, LiveEventInfoSkinTitleShadowEndGradientColor, "#0000008A") \
    X(std::string, LiveEventInGameSkinUnlockTextShadowColor, LiveEventInGameSkinUnlockTextShadowColor, "#0000008A") \
    X(bool, RoamingPelletTrail, RoamingPelletTrail, false) \
    X(std::string, LiveEventInGameLeaderboardTextShadowColor, LiveEventInGameLeaderboardTextShadowColor, "#000000FF") \
    X(std::string, LiveEventTutorialDescriptionTextColor, LiveEventTutorialDescriptionTextColor, "#000000FF") \
    X(float, LiveEventOverlayAlpha, LiveEventOverlayAlpha, 0.f) \
    X(std::string, LiveEventInfoPopupUnlockTextColor, LiveEventInfoPopupUnlockTextColor, "#FFFFFFFF") \
    X(std::string, LiveEventInfoPopupUnlockTextShadowColor, LiveEventInfoPopupUnlockTextShadowColor, "#000000FF") \
    X(float, LiveEventPopupTextShadowImageOpacity, LiveEventPopupTextShadowImageOpacity, 1.f) \
    X(std::string, LiveEventTitleAnimationCurveKeys, LiveEventTitleAnimationCurveKeys, "") \
    X(std::string, LiveEventRoomScoreGoalTextColor, LiveEventRoomScoreGoalTextColor, "#FFFFFFFF") \
    X(std::string, LiveEventDateTextShadowStartGradientColor, LiveEventDateTextShadowStartGradientColor, "#0000008A") \
    X(std::string, LiveEventDateTextShadowEndGradientColor, LiveEventDateTextShadowEndGradientColor, "#0000008A") \
    X(std::string, EventLeaderboardBonusSkinTextColor, EventLeaderboardBonusSkinTextColor, "#FFFFFFFF") \
    X(std::string, EventLeaderboardBossSkinTextColor, EventLeaderboardBossSkinTextColor, "#FFFFFFFF") \
    X(std::string, EventLeaderboardUnlockedAllSkinsTextColor, EventLeaderboardUnlockedAllSkinsTextColor, "#FFFFFFFF") \
    X(std::string, EventLeaderboardGoalTextColor, EventLeaderboardGoalTextColor, "#FFFFFFFF") \
    X(std::string, EventLeaderboardCongratulationsTextColor, EventLeaderboardCongratulationsTextColor, "#FFFFFFFF") \
    X(std::string, EventLeaderboardBannerStatsTextColor, EventLeaderboardBannerStatsTextColor, "#FFFFFFFF") \
    X(std::string, EventLeaderboardBannerStatsValueTextColor, EventLeaderboardBannerStatsValueTextColor, "#FFFFFFFF") \
    X(std::string, LiveEventSkinUnlockDescriptionColor4, LiveEventSkinUnlockDescriptionColor4, "#FFFFFFFF") \
    X(std::string, LiveEventSkinUnlockValueTextColor4, LiveEventSkinUnlockValueTextColor4, "#FFFFFFFF") \
    X(std::string, LiveEventInfoSkinTitleStartGradientColor4, LiveEventInfoSkinTitleStartGradientColor4, "#FFFFFFFF") \
    X(std::string, LiveEventInfoSkinTitleEndGradientColor4, LiveEventInfoSkinTitleEndGradientColor4, "#FFFFFFFF") \
    X(std::string, EventLeaderboardPopupTitleTextColor, EventLeaderboardPopupTitleTextColor, "#FFFFFFFF") \
    X(std::string, LiveEventLeaderboardScoreTextColor, LiveEventLeaderboardScoreTextColor, "#FFFFFFFF") \
    X(std::string, EventLeaderboardTabTextColor, EventLeaderboardTabTextColor, "#FFFFFFFF") \
    X(std::string, LiveEventInGameLeaderboardDefaultColor, LiveEventInGameLeaderboardDefaultColor, "#D8D8D8FF") \
    X(std::string, LiveEventInGameLeaderboardTopColor, LiveEventInGameLeaderboardTopColor, "#FFFFFFFF") \
    X(std::string, MultipleEventsBannerTabColorSelected, MultipleEventsBannerTabColorSelected, "#2C5066FF") \
    X(std::string, MultipleEventsBannerTabColorDeselected, MultipleEventsBannerTabColorDeselected, "#2C5066A6") \
    X(std::string, LiveEventTitleGradientColorMode, LiveEventTitleGradientColorMode, "Override") \
    X(bool, CustomLiveEventTitleEnabled, CustomLiveEventTitleEnabled, false) \
    X(bool, ShouldRotateBossSnakeIconIngame, ShouldRotateBossSnakeIconIngame, false)

/// An event's look: colours as HTML texts, opacities and switches, from the event's row of the configuration. With a
/// row every value is the row's, even an empty one; without one each has the game's own. Some of those defaults lack
/// their "#" and so read as opaque black, which is why every event needs a full row.
class SnakeLiveEventUI {
public:
    // Colours here are "#" followed by two hex digits each for red, green, blue and alpha, with
    // alpha last, so this is white at full opacity. The list above spells its defaults out as
    // literals instead of naming these constants: changing a constant leaves the getters' defaults
    // as they are, and changing a default leaves the constant. The three are plain C strings, so
    // compare them with a std::string's text; == between two char pointers compares addresses.
    static constexpr const char* STRING_COLOR_WHITE = "#FFFFFFFF";
    // Full alpha, FF, makes this solid black. It has the same digits as the default of
    // LiveEventTutorialDescriptionTextColor, which therefore differs from the white that most text
    // colours in the list start with.
    static constexpr const char* STRING_COLOR_BLACK = "#000000FF";
    // Black again, but see-through: the alpha 8A is 138 of 255, or about 54 percent. Many of the
    // shadow and gradient defaults in the list carry this same text.
    static constexpr const char* STRING_COLOR_BLACK2 = "#0000008A";

    /// The event's row, taken when the live-event manager takes the event in.
    std::optional<app::LiveEventUIConfigSet> Config;

    // Copies the whole row, so the caller's row may change or go away afterwards without touching
    // this object. A second call replaces every value at once; rows are not merged, and nothing of
    // the earlier one shines through. This call can only put a row in. Going back to the defaults
    // takes a reset of Config itself, which is public and is what the getters test.
    void SetConfig(const app::LiveEventUIConfigSet& config) { Config = config; }

// The test asks only whether a row exists, never whether its field holds something useful.
// LiveEventPlayButtonIconAlpha, for example, gives 1 without a row, but 0 with a row whose field
// is 0. Type(Default) builds a value of the getter's own type, so a literal such as "Horizontal"
// becomes a std::string and both branches agree. The result is returned by value: a caller may
// keep it past the next SetConfig, but it won't follow the change, and each call for a text makes
// a new string.
#define WRIGGLEHALL_UI_GETTER(Type, Getter, Field, Default) \
    Type Getter() const { return Config ? Config->Field : Type(Default); }
    // Expands to one getter per entry of the list. A new value needs an entry there and a field of
    // the given name in the row's type; if the field is missing, the compiler's error points here.
    // Getter and field names are separate because they can differ:
    // LiveEventSkinUnlockDescriptionColor1 reads LiveEventSkinUnlockDescriptionTextColor1, whereas
    // LiveEventSkinUnlockDescriptionColor4 reads a field of its own name. Check the third column
    // before searching the row for a getter's name. The helper macro is undefined right after use,
    // while the list stays defined for whoever includes this header.
    WRIGGLEHALL_LIVE_EVENT_UI_VALUES(WRIGGLEHALL_UI_GETTER)
#undef WRIGGLEHALL_UI_GETTER

    /// Empty unless the row gives the description a colour of its own.
    std::string LiveEventTutorialDescriptionShadowColor() const;
};

}  // namespace liveevents
