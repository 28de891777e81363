/*
 * Picks one of three main menu layouts from the player's progress and a feature switch, and names
 * what the menu offered. The three ShouldShow questions exclude one another, so for given progress
 * and switches exactly one is true. GetCurrentMenuState does not ask them: it goes by
 * currentMainMenuType, which must therefore already hold the menu that was shown.
 */
#include "ui/shell/end_ui_helper.h"

#include "app/config/feature_keys.h"
#include "app/config/shared_app_config.h"
#include "liveevents/events/live_event_manager.h"
#include "player/profile/local_user.h"
#include "player/stats/global_game_metric_manager.h"
#include "skins/challenge/daily_skin_challenge_manager.h"

namespace ui {

bool EndUIHelper::IsCenterBannerEndUIEnabled() {
    return app::SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::CenterBannerEndUIEnabled);
}

bool EndUIHelper::IsMultiEventsV2EndUIEnabled() {
    return app::SharedAppConfig::IsGameUIFeatureOn(app::GameUIEnableFeatureConstants::MultiEventV2EndUIEnabled);
}

/// The classic menu is the title screen, which offers a returning player no Play, so the switches choose only between
/// the other two.
bool EndUIHelper::ShouldShowClassicEndUI() {
    // Either one missing is enough: a player who finished the tutorial but has not played a first
    // game still gets this menu.
    return !player::LocalUser::HasCompletedTutorial() || !player::LocalUser::HasPlayedFirstGame();
}

bool EndUIHelper::ShouldShowMultiEventsV2EndUI() {
    return !ShouldShowClassicEndUI() && IsMultiEventsV2EndUIEnabled();
}

bool EndUIHelper::ShouldShowCenterBannerEndUI() {
    return !ShouldShowClassicEndUI() && !IsMultiEventsV2EndUIEnabled();
}

MenuState EndUIHelper::GetCurrentMenuState() {
    using enum MenuState;
    const skins::DailySkinChallengeManager* challenge = skins::DailySkinChallengeManager::Current;
    const liveevents::LiveEventManager* events = liveevents::LiveEventManager::Current;
    if (!challenge || !events) return Default;

    const bool hasChallenge = challenge->ShouldShowChallengePanel();
    const bool hasEvent = events->IsEventActive();
    switch (currentMainMenuType) {
        case EndUIMenuType::ClassicEndMenu: {
            player::GlobalGameMetricManager* metrics = player::GlobalGameMetricManager::Instance;
            // A total of 0 or 1 gives TitleScreen and 2 gives FTUE, as does a missing metrics
            // manager.
            return !metrics || metrics->GetMetricValue(player::MetricType::GamesAI).Total > 1 ? FTUE : TitleScreen;
        }
        case EndUIMenuType::CenterBannerEndMenu:
            // This layout reports a single offer, so a running event hides the challenge; the
            // multi-event layout below reports both.
            if (hasEvent) return LiveEvent;
            return hasChallenge ? DailyChallenge : RandomSkin;
        case EndUIMenuType::MultiEventEndMenu:
            if (hasEvent) return hasChallenge ? LiveEvent_DailyChallenge_Combo : LiveEvent_RandomSkin_Combo;
            return hasChallenge ? DailyChallenge_RandomSkin_Combo : Default;
    }
    return Default;
}

}  // namespace ui
