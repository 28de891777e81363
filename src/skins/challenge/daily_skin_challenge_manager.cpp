/*
 * Runs the daily skin challenge from the banner to the win. StartDailySkinChallenge loads the
 * stored score, raises taskEnabled and starts a Daily match; OnGameStart then opens a session, and
 * each score update compares the stored score plus the current life's score with the goal.
 * Reaching the goal goes through CompleteTask, while a session that falls short is banked by
 * TryToSaveScore. _sessionScore ties these paths together: it is -1 whenever nothing is waiting to
 * be banked, so a win, a profile change or an earlier save leaves later callers nothing to add.
 * The choice of skin is left to _SkinController, whose answer of -1 means that there is no skin to
 * offer.
 */
#include "skins/challenge/daily_skin_challenge_manager.h"

#include <algorithm>

#include "analytics/log_manager.h"
#include "app/config/app_config.h"
#include "app/config/feature_keys.h"
#include "app/config/shared_app_config.h"
#include "app/time/game_time.h"
#include "app/time/server_time.h"
#include "devtools/cheats/new_cheat_manager.h"
#include "engine/base/math.h"
#include "engine/base/saturating.h"
#include "engine/base/strings.h"
#include "engine/storage/preferences.h"
#include "game/boosts/boost_type_controller.h"
#include "game/hud/in_game_text.h"
#include "game/match/core_game_controller.h"
#include "game/match/game_modes.h"
#include "game/match/match_events.h"
#include "game/snake/player_snake_controller.h"
#include "liveevents/popups/live_event_popups.h"
#include "player/cloud/cloud_save_manager.h"
#include "player/profile/local_user.h"
#include "player/profile/user_install_date.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/catalogue/skin_events.h"
#include "skins/catalogue/skin_helper.h"
#include "skins/unlocks/unlock_condition_tracker.h"
#include "ui/localization/localization_manager.h"
#include "ui/menus/banners/daily_skin_challenge_center_banner.h"
#include "ui/menus/banners/daily_skin_challenge_in_game_image.h"
#include "ui/menus/banners/daily_skin_challenge_ui_controller.h"
#include "ui/menus/live_events/live_event_skin_unlock_popup.h"
#include "ui/shell/ui_manager.h"

namespace skins {
namespace {

using app::GameTime;
using app::GlobalObserver;
using app::SharedAppConfig;
using game::CoreGameController;
using game::gameState;
using game::GameType;
using player::LocalUser;

bool IsFeatureOn(std::string_view key) {
    return SharedAppConfig::IsFeatureOn(key);
}

std::string Localized(std::string_view key, std::string_view fallback) {
    return ui::LocalizationManager::Instance().GetLocalizedText(key, fallback);
}

// Without a cheat manager the answer is false, so the task line shows as normal.
bool IsCheatUIHidden() {
    const auto& cheats = devtools::NewCheatManager::Current;
    return cheats && !cheats->IsUIVisible();
}

/// A stored flag: 1 is true, anything else false.
bool TakeFlag(std::string_view key) {
    // This only reads the flag; StartDailySkinChallenge clears it afterwards.
    return engine::Preferences::GetInt(key) == 1;
}

// Multiplies as doubles because two ints can exceed the int range: 100000 times 100000 would be
// 10000000000, and the cast holds it at 2147483647 instead of letting it wrap.
int SaturatingProduct(int a, int b) {
    return engine::SaturatingCast<int>(static_cast<double>(a) * b);
}

// Gives 0 when there is no match or no player, so callers need no check of their own.
int PlayerScoreSinceSpawn() {
    const auto& match = CoreGameController::current;
    return match && match->player ? match->player->AccumulatedScoreSinceSpawn() : 0;
}

// Adding and removing go through the same event and method pair, so a listener cannot be
// registered in one form and taken back in another.
template <class Event, class Method>
void Observe(DailySkinChallengeManager* manager, bool isListening, Method method) {
    if (isListening) {
        GlobalObserver::AddObserver<Event>(manager, method);
    } else {
        GlobalObserver::RemoveObserver<Event>(manager, method);
    }
}

}  // namespace

void DailySkinChallengeManager::Awake() {
    _SkinController.RefreshSkinList();
}

// The day check runs here and again when server time arrives, since the first run may have had
// only the device's clock to go by.
void DailySkinChallengeManager::OnEnable() {
    KomponentSingleton::OnEnable();
    Listen(true);
    UpdateLastDailyChallengeAttemptTime();
}

void DailySkinChallengeManager::OnDisable() {
    KomponentSingleton::OnDisable();
    Listen(false);
}

// Repeats the removal done in OnDisable. The events were given a pointer to this object and must
// not keep it once the object is gone.
void DailySkinChallengeManager::OnDestroy() {
    KomponentSingleton::OnDestroy();
    Listen(false);
}

/// One list for adding the listeners and for taking them back.
void DailySkinChallengeManager::Listen(bool isListening) {
    using Self = DailySkinChallengeManager;
    Observe<app::ConfigUpdatedEvent>(this, isListening, &Self::OnConfigUpdated);
    Observe<OnFinishLoadingSkinEvent>(this, isListening, &Self::OnSkinsLoaded);
    Observe<OnSkinReadyEvent>(this, isListening, &Self::OnSkinReady);
    Observe<game::OnGameStartEvent>(this, isListening, &Self::OnGameStart);
    Observe<game::OnGameEndEvent>(this, isListening, &Self::OnGameEnd);
    Observe<game::OnGameStateChangedEvent>(this, isListening, &Self::OnGameStateChanged);
    Observe<game::OnGameSessionEndEvent>(this, isListening, &Self::OnSessionEnd);
    Observe<app::OnServerTimeRequestCompleteEvent>(this, isListening, &Self::OnServerTimeFetched);
    if (isListening) {
        // This event is not part of GlobalObserver, so it is added and removed by hand. A
        // downloaded save can bring another stored score, which SetupProgressUI reads into the
        // cache.
        player::CloudSaveManager::OnCloudSaveDownloadFinished.Add(this, &Self::SetupProgressUI);
        return;
    }
    player::CloudSaveManager::OnCloudSaveDownloadFinished.RemoveAll(this);
    // Added for the length of a challenge game.
    ui::UImanager::onPlayerScoreUpdate.RemoveAll(this);
}

// Queries

int DailySkinChallengeManager::GetIncrement() const {
    return SaturatingProduct(LocalUser::DailyChallengeProgress(),
                             SharedAppConfig::Tuning().DailySkinChallengeScoreGoalIncrements);
}

// The goal grows with each win and is capped last. With a base of 3000, increments of 500 and 4
// wins it is 3000 + 2000 = 5000, or 4000 if the maximum is 4000. The fallback replaces only a sum
// of exactly 0, and the cap applies to it as well.
int DailySkinChallengeManager::scoreToUnlock() const {
    const app::GameConfig& tuning = SharedAppConfig::Tuning();
    int goal = engine::SaturatingAdd(tuning.DailySkinChallengeScoreGoal, GetIncrement());
    if (goal == 0) goal = DailySkinChallengeConstants::FallbackScoreGoal;
    return std::min(goal, tuning.DailySkinChallengeMaxScoreGoal);
}

bool DailySkinChallengeManager::IsCurrentDCSkinUnlocked() const {
    return SkinHelper::IsSkinUnlocked(SkinID());
}

core::DateTime DailySkinChallengeManager::GetServerTimeNow() {
    return GameTime::IsServerTimeAvailable() ? GameTime::ServerTimeNow() : core::DateTime::UtcNow();
}

// The start of the player's day: the date of the shifted server time, or the device's local date
// until server time is known. The attempt reset and the completion stamp both use it, so they
// agree on when a day begins.
core::DateTime DailySkinChallengeManager::GetMidnightTimeNow() {
    return GameTime::IsServerTimeAvailable() ? GameTime::ServerTimeNowWithTimezoneOffset().Date()
                                             : core::DateTime::Today();
}

// Takes today's midnight in seconds, adds a day and steps back one second. With midnight at second
// 172800 and a day of 86400 seconds, the result is 259199.
std::int64_t DailySkinChallengeManager::DailyChallengeEndTime() const {
    return GameTime::ConvertToEpochTicks(GameTime::ServerTimeNowWithTimezoneOffset().Date()) /
               GameTime::TicksPerSecond +
           GameTime::SecondsInADay - 1;
}

std::int64_t DailySkinChallengeManager::CurrentSkinEndTime() const {
    // The addition must saturate: OfferSecondsLeft returns the largest 64-bit value when the skin
    // never changes, and a plain sum would overflow.
    return engine::SaturatingAdd(GameTime::ServerTimeNowWithTimezoneOffsetTicksInSecond(),
                                 _SkinController.OfferSecondsLeft());
}

// An exact comparison works because CompleteTask stores the midnight from this same helper.
// ResetDailyChallenge stores 0, which does not match the present day.
bool DailySkinChallengeManager::IsChallengeDoneToday() const {
    return GameTime::ConvertToEpochTicks(GetMidnightTimeNow()) == LocalUser::DailyChallengeLastDateCompleted();
}

bool DailySkinChallengeManager::IsPastDelayBeforeShowing() const {
    return IsPastDelayBeforeShowingAt(GameTime::ServerTimeNowWithTimezoneOffset().Ticks());
}

// The comparison is strict: with a delay of 2 days the challenge opens on the first tick after
// install plus 2 days, not on that tick itself. A huge configured delay saturates and keeps the
// challenge closed instead of wrapping into the past.
bool DailySkinChallengeManager::IsPastDelayBeforeShowingAt(std::int64_t localTicks) {
    const std::int64_t delay = engine::SaturatingCast<std::int64_t>(
        static_cast<double>(SharedAppConfig::Tuning().DaysBeforeShowingDailyChallenge) * core::TimeSpan::TicksPerDay);
    return engine::SaturatingAdd(player::UserInstallDate::InstallDateServerTimestamp(), delay) < localTicks;
}

bool DailySkinChallengeManager::ShouldShowChallengePanel() const {
    if (!IsPastDelayBeforeShowing() || !IsFeatureOn(app::EnableFeatureConstants::SkinChallengeEnabled) ||
        !skinsDoneLoading || !LocalUser::HasCompletedTutorial()) {
        return false;
    }
    // This query also writes: it clears the profile's completed flag when it finds a skin that has
    // art and is still to be won. It skips skins without art, so it can be true while some are
    // still missing, which is why the next check also asks IsAllSkinsReady.
    const bool isAllWon = _SkinController.IsAllSkinsUnlocked();
    // Until today's skin has its art the challenge waits, rather than offer a skin nobody can see or praise a win
    // over skins that have not even arrived.
    if (SkinID() < 0 && !(isAllWon && _SkinController.IsAllSkinsReady())) return false;
    // With everything won, the panel stays up until the profile's completed flag is set.
    return !isAllWon || !LocalUser::DailyChallengeCompleted();
}

// The score passed in must leave out the stored part, which is added here. Nothing is changed, so
// asking does not complete the task.
bool DailySkinChallengeManager::CheckTaskProgress(int score) const {
    return engine::SaturatingAdd(score, _TotalScoreForCurrentSkin) >= scoreToUnlock();
}

std::string DailySkinChallengeManager::GetCurrentTaskString() const {
    return engine::Format(Localized("DailyChallengeScoreTotalText", "Score {0}/{1} Total"), _PlayerCurrentScore,
                          scoreToUnlock());
}

std::string DailySkinChallengeManager::GetCurrentUnlockCondition() const {
    return engine::Format(Localized("DailyChallengeTotalScore", "Score {0} Total To Keep This Skin!"), scoreToUnlock());
}

DailyChallengeSetupProgressUIValues DailySkinChallengeManager::GetCurrentProgressValues() const {
    return {GetCurrentUnlockCondition(), _TotalScoreForCurrentSkin, scoreToUnlock()};
}

std::string DailySkinChallengeManager::LocalizedCurrentSkinName() const {
    return ui::LocalizedSkinName(SkinID());
}

// The pointer leads into centerBannerBackgrounds, so it lasts only as long as that list is
// unchanged. It is null when no entry has the chosen ID; the default ID is not tried a second
// time.
const DailyChallengeCenterBannerBackground* DailySkinChallengeManager::FindCenterBannerBackground() const {
    int id = DailyChallengeBannerBackgrounds::DefaultID;
    if (const int skinID = SkinID(); skinID >= 0 && SkinController::Current) {
        id = GetBGBannerIDForSkinBiome(SkinController::Current->GetSkin(skinID));
    }
    const auto found = std::ranges::find(centerBannerBackgrounds, id, &DailyChallengeCenterBannerBackground::ID);
    return found == centerBannerBackgrounds.end() ? nullptr : &*found;
}

// A Terra skin gives 6; a null skin, or a biome missing from the table, gives the default 2.
int DailySkinChallengeManager::GetBGBannerIDForSkinBiome(const SkinPtr& skin) {
    using Backgrounds = DailyChallengeBannerBackgrounds;
    if (!skin) return Backgrounds::DefaultID;
    const auto found = std::ranges::find(Backgrounds::ByBiome, skin->SkinBiomeType(), &BiomeBannerBackground::biome);
    return found == Backgrounds::ByBiome.end() ? Backgrounds::DefaultID : found->backgroundID;
}

// The all-won case comes first, because SkinID may then be -1 and no row would be found. A row
// whose colour text cannot be parsed gives black, and a missing row gives white.
Color DailySkinChallengeManager::GetCenterBannerOverlayColor() const {
    if (_SkinController.IsAllSkinsUnlocked()) return Color::Black.WithAlpha(0.6f);
    const DailySkinChallengeSkinController::Row* row = _SkinController.GetCurrentChallengeSkin();
    if (!row) return Color::White;
    return Color::FromHtml(row->CenterBannerOverlayColor).value_or(Color::Black);
}

bool DailySkinChallengeManager::IsBannerSwapped() const {
    return _CenterBanner ? _CenterBanner->IsNextClicked() : true;
}

void DailySkinChallengeManager::SetCenterBanner(ui::DailySkinChallengeCenterBanner* banner) {
    _CenterBanner = banner;
}

// The line and its owning object are set together, since ShowTaskUI switches the object while the
// other methods write to the line. Passing null clears both.
void DailySkinChallengeManager::SetTaskText(game::InGameText* line) {
    TaskText = line;
    TaskTextObject = line ? &line->Owner() : nullptr;
}

void DailySkinChallengeManager::SetInGameSkinImage(ui::DailySkinChallengeInGameImage* image) {
    InGameSkinImage = image;
}

// The hand-over happens only when this component is enabled, so the manager has to exist by then;
// otherwise nothing is passed on.
void DailySkinChallengeTaskLine::OnEnable() {
    DailySkinChallengeManager* manager = DailySkinChallengeManager::Current;
    if (!manager) return;
    manager->SetTaskText(line);
    manager->SetInGameSkinImage(skinImage);
}

// Commands

void DailySkinChallengeManager::StartDailySkinChallenge() {
    const int skinID = SkinID();
    // Without a skin there is nothing to win, and a win would hand out skin -1.
    if (skinID < 0 || !CoreGameController::current) {
        engine::LogWarning("[DailySkinChallengeManager] There is no challenge skin today");
        return;
    }
    // The attempt is counted before the log reads the counter, so the logged number is meant to
    // include this one.
    LocalUser::Update(LocalUser::IncrementDailyChallengeAttempts);
    if (analytics::LogManager* log = analytics::LogManager::SharedInstance) {
        log->LogDailyChallengeAttempt(LocalUser::DailyChallengeAttempts(), skinID, "");
    }
    UnlockConditionTracker::OnPlayDailySkinChallenge();
    // The cache has to hold the stored score before the match starts, because every score update
    // adds the current life's score to it.
    _TotalScoreForCurrentSkin = LocalUser::DailyChallengeScore();
    // Must be set before StartGame: OnGameStart opens a session and shows the task line only when
    // this is true.
    taskEnabled = true;

    using enum game::BoostType;
    if (game::BoostTypeController* boosts = game::BoostTypeHelper::GetPlayerBoostTypeController()) {
        boosts->SetEnabledBoostType(Invincibility,
                                    TakeFlag(DailySkinChallengeConstants::SkinChallengeInvincibilityKey));
        boosts->SetEnabledBoostType(MoreMass, TakeFlag(DailySkinChallengeConstants::SkinChallengeMoreMassKey));
        boosts->SetEnabledBoostType(Speed, TakeFlag(DailySkinChallengeConstants::SkinChallengeSpeedKey));
    }
    // The flags are cleared after they have been read above, so each one counts for a single
    // start. Clearing them earlier would switch the boosts off.
    for (const std::string_view key : {DailySkinChallengeConstants::SkinChallengeMoreMassKey,
                                       DailySkinChallengeConstants::SkinChallengeInvincibilityKey,
                                       DailySkinChallengeConstants::SkinChallengeSpeedKey}) {
        engine::Preferences::SetInt(key, 0);
    }

    // The boss keeps the skin chosen at the start, even if the rotation moves on during the match.
    BossSkinID = skinID;
    if (game::CoreGameModeController* modes = game::CoreGameModeController::Current) {
        modes->gameMode = static_cast<game::GameMode>(SharedAppConfig::Tuning().DailyChallengeGameMode);
    }
    CoreGameController::current->StartGame(GameType::Daily);
}

void DailySkinChallengeManager::TryToShowDailyChallenge() {
    if (ui::DailySkinChallengeUIController* panel = ui::DailySkinChallengeUIController::Current) {
        panel->RefreshDailyChallenge();
    }
    OnDailyChallengeChanged.Invoke();
}

// A finished task wins over the argument: once taskCompleted is set, even a call with true hides
// the line. While the cheat UI is hidden, the line is left as it is.
void DailySkinChallengeManager::ShowTaskUI(bool show) {
    if (!Owner().ActiveInHierarchy() || IsCheatUIHidden() || !TaskTextObject) return;
    TaskTextObject->SetActive(show && !taskCompleted);
}

// Needs taskEnabled, so a Daily match that was not started as a challenge gets no line. The text
// reads _PlayerCurrentScore, which OnGameStart must have filled beforehand.
void DailySkinChallengeManager::StartAnimatingInGameTaskText() {
    if (IsCheatUIHidden() || IsCurrentDCSkinUnlocked() || !taskEnabled || !TaskText) return;
    ShowTaskUI(true);
    TaskText->ChangeTextColor(SharedAppConfig::Tuning().SkinChallengeStartTextHexColor);
    TaskText->SetupInGameText(GetCurrentTaskString(), SkinID(), false);
}

void DailySkinChallengeManager::UpdateTaskText() {
    if (TaskText && TaskText->IsActiveAndEnabled()) TaskText->ChangeText(GetCurrentTaskString());
}

void DailySkinChallengeManager::DisableInGameTaskText() {
    if (TaskText) TaskText->HideText(true);
    if (TaskCompleteText) TaskCompleteText->HideText(true);
    if (InGameSkinImage) InGameSkinImage->HideSkin();
}

void DailySkinChallengeManager::OnTopListOrientationChanged(game::DeviceOrientation orientation) {
    for (game::InGameText* line : {TaskText.Get(), TaskCompleteText.Get()}) {
        if (!line) continue;
        line->SetOrientation(orientation);
        line->MoveToEndPosition();
    }
}

// Turns a reached goal into a win. The session state is closed first, then the skin is granted,
// the profile updated and saved, and the displays told last, so that they read the finished
// result.
void DailySkinChallengeManager::CompleteTask() {
    // Read once and kept: unlocking the last skin of the rotation can turn SkinID into -1, and the
    // later steps still need the skin that was won.
    const int id = SkinID();
    if (id < 0) return;
    _TotalScoreForCurrentSkin = 0;
    // What the win used up must not count again, neither in this session nor for tomorrow's skin.
    _PlayerCurrentScore = 0;
    _sessionScore = -1;
    // Stays set until the next game starts. Until then it keeps the task line hidden and stops
    // TryToSaveScore from banking anything.
    taskCompleted = true;
    if (TaskText) TaskText->HideText(false);
    // Stops OnPlayerScoreUpdateHandler, so further score updates in the same match cannot complete
    // the task again.
    taskEnabled = false;

    SkinController* catalogue = SkinController::Current;
    if (catalogue) {
        catalogue->UnlockSkin(id, "Daily Challenge");
        if (IsFeatureOn(app::EnableFeatureConstants::ShouldUseDCSkinOnDCGame)) catalogue->EquipSkin(id, false);
    }
    // Raises the next goal, because GetIncrement multiplies this count by the configured
    // increment.
    LocalUser::IncrementDailyChallengeProgress();
    LocalUser::ResetDailyChallengeScoreDueToCompletion();
    LocalUser::SetDailyChallengeLastDateCompleted(GameTime::ConvertToEpochTicks(GetMidnightTimeNow()));
    LocalUser::Update([id] { LocalUser::AddNewlyUnlockedSkin(id); });
    // Comes after all the profile changes above, so the skin, the emptied score and the completion
    // date are saved together.
    LocalUser::FlushSave();
    if (catalogue) catalogue->currentSessionUnlockedSkinIds.push_back(id);
    if (ui::LiveEventSkinUnlockPopup* popup = ui::LiveEventSkinUnlockPopup::current) popup->ShowPopup();
    if (analytics::LogManager* log = analytics::LogManager::SharedInstance) {
        log->LogDailyChallengeComplete(LocalUser::DailyChallengeAttempts(), id, "");
    }
    TryToShowDailyChallenge();
}

// The cache is refreshed even when the app is in the background or there is no banner; only the
// event is held back. Game logic can therefore rely on the cached total after this call.
void DailySkinChallengeManager::SetupProgressUI() {
    _TotalScoreForCurrentSkin = LocalUser::DailyChallengeScore();
    if (_IsAppOnBackground || !_CenterBanner) return;
    OnCachedScoreFinalized.Invoke(GetCurrentProgressValues());
}

void DailySkinChallengeManager::UpdateLastDailyChallengeAttemptTime() {
    const std::int64_t midnight = GameTime::ConvertToEpochTicks(GetMidnightTimeNow());
    // Makes repeated calls harmless. If the stored midnight is Monday's, the first call on Tuesday
    // resets the attempts and stores Tuesday's; a second call that day finds them equal and
    // returns. A clock that moves back resets nothing either.
    if (LocalUser::LastDailyChallengeAttemptTime() >= midnight) return;
    LocalUser::SetLastDailyChallengeAttemptTime(midnight);
    LocalUser::ResetDailyChallengeAttempts();
    LocalUser::Update({});
}

// Clears the session fields along with the stored ones, so a match that is still running cannot
// bank its score into the emptied profile.
void DailySkinChallengeManager::ResetDailyChallenge() {
    _TotalScoreForCurrentSkin = _PlayerCurrentScore = 0;
    _sessionScore = -1;
    taskEnabled = false;
    LocalUser::ResetDailyChallengeScore();
    LocalUser::ResetDailyChallengeProgress();
    LocalUser::SetDailyChallengeLastDateCompleted(0);
}

// Listeners

void DailySkinChallengeManager::OnSkinsLoaded(const OnFinishLoadingSkinEvent&) {
    // Set before the displays are told, because ShouldShowChallengePanel answers false until this
    // is true.
    skinsDoneLoading = true;
    // The catalogue loads again for every profile, so the cache follows the one signed in.
    _TotalScoreForCurrentSkin = LocalUser::DailyChallengeScore();
    TryToShowDailyChallenge();
    _SkinController.GetNextAvailableSkin();
}

// New art can turn today's skin from -1 into a real one, so whatever shows the challenge is told
// to build itself again.
void DailySkinChallengeManager::OnSkinReady(const OnSkinReadyEvent&) {
    _SkinController.RefreshSkinList();
    TryToShowDailyChallenge();
}

void DailySkinChallengeManager::OnGameStart(const game::OnGameStartEvent& event) {
    taskCompleted = false;
    if (event.GameType != GameType::Daily) return;
    // Removing first keeps a single subscription even when a second start arrives without an end
    // in between.
    ui::UImanager::onPlayerScoreUpdate.RemoveAll(this);
    ui::UImanager::onPlayerScoreUpdate.Add(this, &DailySkinChallengeManager::OnPlayerScoreUpdateHandler);
    // Opens the session only for a challenge whose skin is still to be won. A start within an open
    // session keeps its values; a fresh one begins with the stored score, so the line opens at
    // 1200 of 3000, not at 0.
    if (taskEnabled && !IsCurrentDCSkinUnlocked()) {
        if (_sessionScore < 0) _sessionScore = 0;
        if (_PlayerCurrentScore == 0) _PlayerCurrentScore = _TotalScoreForCurrentSkin;
    }
    StartAnimatingInGameTaskText();
}

// The score passed in is ignored in favour of the player's score since spawn. With 1200 stored and
// a goal of 3000, 900 in this life shows 2100 and 1800 completes the task. The stored part stays
// unchanged during the match, so repeated updates do not count points twice.
void DailySkinChallengeManager::OnPlayerScoreUpdateHandler(int) {
    const CoreGameController* match = CoreGameController::current;
    if (IsCurrentDCSkinUnlocked() || !match || match->GameType() != GameType::Daily || !taskEnabled ||
        match->state() != gameState::inGame) {
        return;
    }
    _PlayerCurrentScore = engine::SaturatingAdd(_TotalScoreForCurrentSkin, PlayerScoreSinceSpawn());
    if (_PlayerCurrentScore < scoreToUnlock()) {
        UpdateTaskText();
    } else {
        CompleteTask();
    }
}

// The life's score replaces the session's and is not added: a life that ends at 500 and is revived
// to end at 800 leaves 800, not 1300. After a win the session is -1 and stays so, which keeps the
// winning score from being banked.
void DailySkinChallengeManager::OnGameEnd(const game::OnGameEndEvent& event) {
    if (event.GameType != GameType::Daily) return;
    ui::UImanager::onPlayerScoreUpdate.RemoveAll(this);
    // A revived life starts from the last one's length, so the latest life holds the whole session's score.
    if (_sessionScore >= 0) _sessionScore = PlayerScoreSinceSpawn();
}

void DailySkinChallengeManager::OnSessionEnd(const game::OnGameSessionEndEvent&) {
    TryToSaveScore();
}

void DailySkinChallengeManager::OnGameStateChanged(const game::OnGameStateChangedEvent& event) {
    switch (event.currentGameState) {
        case gameState::onEndMenu:
            // A way to the menu that skipped the results still banks, and only once.
            TryToSaveScore();
            // Still needed when TryToSaveScore returned early, as it does after a win: the banner
            // then has to show the emptied score and the raised goal.
            SetupProgressUI();
            break;
        case gameState::onHalvaneProfileSwitching:
        case gameState::onHalvaneProfileSignedOut:
            // Nothing of one player's session may reach the next player's score.
            _sessionScore = -1;
            _TotalScoreForCurrentSkin = _PlayerCurrentScore = 0;
            taskEnabled = false;
            break;
        default: break;
    }
}

void DailySkinChallengeManager::TryToSaveScore() {
    // Reads and closes the session in one step, before any early return. With 1200 stored and 900
    // to bank, the first call makes 2100; a second finds -1 and adds nothing.
    const int score = std::exchange(_sessionScore, -1);
    _PlayerCurrentScore = 0;
    if (score <= 0 || taskCompleted || IsCurrentDCSkinUnlocked()) return;
    LocalUser::Update([score] { LocalUser::IncrementDailyChallengeScore(score); });
    LocalUser::FlushSave();
    // Reads the stored score back after the increment, so the cache and the banner both include
    // the session just banked.
    SetupProgressUI();
}

}  // namespace skins
