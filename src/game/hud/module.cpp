/*
 * Adds the component classes of the match display, among them the score, the top list, the
 * indicators and small text effects, to the engine's registry in a single call.
 */
#include "game/hud/module.h"

#include "engine/scene/registry.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/controls/in_game_controls_hud.h"
#include "game/hud/count_down.h"
#include "game/hud/in_game_leaderboard.h"
#include "game/hud/in_game_text.h"
#include "game/hud/in_game_ui.h"
#include "game/hud/indicators.h"
#include "game/hud/location_indicator.h"
#include "game/hud/small_displays.h"
#include "game/hud/snake_icon.h"
#include "ui/menus/displays/match_displays.h"
#include "ui/menus/preview/player_model.h"
#include "ui/widgets/animation/canvas_fade_transition.h"
#include "ui/widgets/layout/transform_selector.h"

namespace game {

void RegisterHudClasses() {
    // LocationIndicator has a pure virtual SetTarget and cannot be created itself, so its concrete
    // subclasses stand here instead. IndicatorClearZone is a component in its own right, not an
    // indicator.
    engine::Registry::Add<InGameUi, InGameScoreHud, InGameLeaderboard, InGameLeaderboardView,
                          InGameLeaderboardStateController, InGameLeaderBoardBackgroundSpriteProvider, InGameText,
                          LeaderIndicator, ChargingZoneIndicator, IndicatorClearZone, LeaderCrownIndicator, CountDownText, SnakeIcon,
                          TextDotsAnimator, UIFadeAnimation, LeaderboardNoDataUiController>();
}

}  // namespace game
