#include "ui/menus/main_menu/menu_clock.h"

#include "app/config/live_event_rows.h"
#include "app/config/shared_app_config.h"
#include "app/time/game_time.h"
#include "engine/base/clock.h"
#include "engine/scene/scene_object.h"
#include "leaderboards/event/server_event_manager.h"
#include "leaderboards/event_leaderboard_manager.h"
#include "liveevents/events/live_event_manager.h"
#include "player/profile/local_user.h"
#include "skins/challenge/daily_skin_challenge_manager.h"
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

int DailySkinOnOffer() {
    DailySkinChallengeManager* challenge = DailySkinChallengeManager::Current;
    return challenge && challenge->ShouldShowChallengePanel() ? challenge->SkinID() : -1;
}

/// The starts and ends of the configured events that are behind us.
int EventMarksPassed(std::int64_t now) {
    app::SharedAppConfig* config = app::SharedAppConfig::LocalConfig();
    if (!config) return 0;
    int passed = 0;
    for (const auto& row : config->LiveEventConfigs()) {
        if (!row || !row->Enabled) continue;
        passed += (row->StartDate <= now ? 1 : 0) + (row->EndDate <= now ? 1 : 0);
    }
    return passed;
}

bool HasDailyChanged(const ClockMarks& before, const ClockMarks& after) {
    return before.day != after.day || before.dailySkin != after.dailySkin;
}

bool HasQuestChanged(const ClockMarks& before, const ClockMarks& after) {
    return before.questSlot != after.questSlot || after.isQuestOver;
}

bool HasEventChanged(const ClockMarks& before, const ClockMarks& after) {
    return before.eventMarksPassed != after.eventMarksPassed || before.boardEvent != after.boardEvent;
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

ClockMarks ClockMarks::Now() {
    ClockMarks marks;
    marks.day = GameTime::ConvertToEpochTicks(DailySkinChallengeManager::GetMidnightTimeNow());
    marks.dailySkin = DailySkinOnOffer();
    const std::int64_t now = SkinQuestSystem::Now();
    int elapsed = 0;
    marks.questSlot = player::LocalUser::IsLoaded() ? skins::LimitedQuestSkinCalculator::GetIndexFromOrigin(
                                                          player::LocalUser::LimitedQuestOriginTime(), now, elapsed)
                                                    : -1;
    const SkinQuestSystem* quests = SkinQuestSystem::Current;
    const skins::SkinQuest* quest = quests ? quests->CurrentSkinQuest() : nullptr;
    marks.isQuestOver = quest && quest->GetEndTime() > 0 && quest->GetEndTime() <= now;
    marks.eventMarksPassed = EventMarksPassed(GameTime::ServerTimeNowTicksInSecond());
    const leaderboards::ServerEventPtr board = leaderboards::ServerEventManager::OngoingServerEvent();
    marks.boardEvent = board ? board->EventKey : std::string();
    return marks;
}

void MenuClock::Start() {
    _marks = ClockMarks::Now();
    _seenClock = GameTime::ServerTimeNowTicksInSecond();
    _seenFrames = engine::Time::UnscaledNow();
    _isRebuildDue = false;
}

void MenuClock::Watch(const engine::SceneObject& menu) {
    const double frames = engine::Time::UnscaledNow();
    if (!_isRebuildDue && frames - _seenFrames < LookInterval) return;
    const std::int64_t clock = GameTime::ServerTimeNowTicksInSecond();
    const auto framesPassed = static_cast<std::int64_t>(frames - _seenFrames);
    const bool hasJumped = clock - _seenClock > framesPassed + JumpSeconds;
    _seenClock = clock;
    _seenFrames = frames;
    const ClockMarks now = ClockMarks::Now();
    if (_isRebuildDue || hasJumped || now != _marks) Rebuild(menu, now, _isRebuildDue || hasJumped);
    _isRebuildDue = false;
}

void MenuClock::Rebuild(const engine::SceneObject& menu, const ClockMarks& now, bool isWhole) {
    const ClockMarks before = _marks;
    const bool isDaily = isWhole || HasDailyChanged(before, now);
    const bool isEvent = isWhole || HasEventChanged(before, now);
    if (isDaily) RebuildDailyChallenge();
    if (isWhole || HasQuestChanged(before, now)) RebuildQuest(menu);
    if (isEvent) RebuildEvent();
    if (isDaily || isEvent) RebuildBanners(menu);
    if (isWhole || before.boardEvent != now.boardEvent) RefetchBoard();
    // What the rebuild itself changed, a challenge taken off the offer for one, is not a mark passed.
    _marks = ClockMarks::Now();
}

}  // namespace ui
