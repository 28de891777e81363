#include "ui/menus/main_menu/menu_clock.h"

#include "app/config/live_event_rows.h"
#include "app/config/shared_app_config.h"
#include "app/time/game_time.h"
#include "core/time/date_time.h"
#include "engine/base/clock.h"
#include "engine/base/saturating.h"
#include "engine/scene/scene_object.h"
#include "leaderboards/event_leaderboard_manager.h"
#include "liveevents/events/live_event_manager.h"
#include "player/profile/local_user.h"
#include "skins/challenge/daily_skin_challenge_manager.h"
#include "skins/challenge/daily_skin_challenge_skin_controller.h"
#include "skins/quests/skin_quest_system.h"
#include "skins/quests/skin_quest_ui.h"
#include "ui/menus/banners/banner_ui_controller.h"

namespace ui {

using app::GameTime;
using skins::DailySkinChallengeManager;
using skins::SkinQuestSystem;

namespace {

/// How often the menu looks at the clock, in seconds of frames.
constexpr double LookInterval = 1;
/// A clock that ran this much further than the frames did jumped, as after a sleep.
constexpr std::int64_t JumpSeconds = 2;

constexpr std::int64_t SecondsPerDay = 86400;

/// Days since 1970 of a moment in seconds, earlier moments counting down as well.
std::int64_t DayOf(std::int64_t seconds) {
    return seconds / SecondsPerDay - (seconds % SecondsPerDay < 0 ? 1 : 0);
}

bool HasDailyChanged(const ClockMarks& before, const ClockMarks& after) {
    return before.localDay != after.localDay || before.challengeDay != after.challengeDay ||
           before.isChallengeOffered != after.isChallengeOffered;
}

bool HasQuestChanged(const ClockMarks& before, const ClockMarks& after) {
    return before.questSlot != after.questSlot || before.isQuestOver != after.isQuestOver;
}

void RebuildDailyChallenge() {
    DailySkinChallengeManager* challenge = DailySkinChallengeManager::Current;
    if (!challenge) return;
    challenge->UpdateLastDailyChallengeAttemptTime();
    challenge->SetupProgressUI();
    challenge->TryToShowDailyChallenge();
}

void RebuildQuest(const engine::SceneObject& menu) {
    if (SkinQuestSystem* quests = SkinQuestSystem::Current) quests->TryToStartAQuest();
    // The panel's countdown counts frames, so it is set again from the clock.
    if (auto* panel = menu.GetComponentInChildren<skins::SkinQuestUI>(true)) panel->TryToShowAQuest();
}

void RebuildEvent() {
    if (liveevents::LiveEventManager* events = liveevents::LiveEventManager::Current) events->UpdateLiveEvent();
}

void RebuildBanners(const engine::SceneObject& menu) {
    auto* banners = menu.GetComponentInChildren<CenterBannerUIController>(true);
    if (banners && banners->Owner().ActiveInHierarchy()) banners->UpdateUI(false);
}

/// The board answers from what it has until its cache time is out, and asks the back end after.
void RefetchBoard() {
    if (const auto& board = leaderboards::EventLeaderboardManager::current) board->GetScoresForEvent();
}

}  // namespace

int EventMarksPassed(std::int64_t moment) {
    app::SharedAppConfig* config = app::SharedAppConfig::LocalConfig();
    if (!config) return 0;
    const auto passed = [moment](std::int64_t mark) { return mark <= moment ? 1 : 0; };
    int count = 0;
    for (const auto& row : config->LiveEventConfigs()) {
        // An event is over only after its last second, as the live events count it: at that second it is neither
        // running nor ended, and what its end brings (its second try, its board's result) would not be seen yet.
        if (row && row->Enabled) count += passed(row->StartDate) + passed(engine::SaturatingAdd(row->EndDate, 1));
    }
    for (const auto& row : config->ServerEvent) {
        if (row && row->enable) {
            count +=
                passed(row->startTimeUnix) + passed(engine::SaturatingAdd(row->startTimeUnix, row->durationSeconds));
        }
    }
    return count;
}

ClockMarks ClockMarks::At(std::int64_t moment, std::int64_t zoneOffset) {
    using core::TimeSpan;
    ClockMarks marks;
    marks.localDay = DayOf(moment + zoneOffset);
    if (player::LocalUser::IsLoaded()) {
        const std::int64_t ticks = moment * TimeSpan::TicksPerSecond + core::DateTime::UnixEpochTicks;
        marks.challengeDay =
            skins::DailySkinChallengeSkinController::DaysSinceInstall(ticks, player::LocalUser::InstallDate());
        marks.isChallengeOffered =
            DailySkinChallengeManager::IsPastDelayBeforeShowingAt(ticks + zoneOffset * TimeSpan::TicksPerSecond);
    }
    SkinQuestSystem* quests = SkinQuestSystem::Current;
    if (quests && player::LocalUser::IsLoaded()) {
        int elapsed = 0;
        marks.questSlot =
            quests->LimitedRotation().GetIndexFromOrigin(player::LocalUser::LimitedQuestOriginTime(), moment, elapsed);
    }
    const skins::SkinQuest* quest = quests ? quests->CurrentSkinQuest() : nullptr;
    marks.isQuestOver = quest && quest->GetEndTime() > 0 && quest->GetEndTime() <= moment;
    marks.eventMarksPassed = EventMarksPassed(moment);
    return marks;
}

void MenuClock::Start() {
    _seenClock = GameTime::ServerTimeNowTicksInSecond();
    _seenFrames = engine::Time::UnscaledNow();
    _isRebuildDue = false;
}

void MenuClock::Watch(const engine::SceneObject& menu) {
    const double frames = engine::Time::UnscaledNow();
    if (!_isRebuildDue && frames - _seenFrames < LookInterval) return;
    const std::int64_t clock = GameTime::ServerTimeNowTicksInSecond();
    const auto framesPassed = static_cast<std::int64_t>(frames - _seenFrames);
    const bool isWhole = std::exchange(_isRebuildDue, false) || clock - _seenClock > framesPassed + JumpSeconds;
    const std::int64_t zoneOffset = GameTime::ServerTimeNowWithTimezoneOffsetTicksInSecond() - clock;
    const ClockMarks before = ClockMarks::At(_seenClock, zoneOffset);
    const ClockMarks after = ClockMarks::At(clock, zoneOffset);
    _seenClock = clock;
    _seenFrames = frames;
    if (!isWhole && before == after) return;

    const bool isDaily = isWhole || HasDailyChanged(before, after);
    const bool isEvent = isWhole || before.eventMarksPassed != after.eventMarksPassed;
    if (isDaily) RebuildDailyChallenge();
    if (isWhole || HasQuestChanged(before, after)) RebuildQuest(menu);
    if (isEvent) RebuildEvent();
    if (isDaily || isEvent) RebuildBanners(menu);
    if (isEvent) RefetchBoard();
}

}  // namespace ui
