/*
 * Runs a chain of timed steps in which each starts the next: an extra first delay in regular
 * games, the interval, the countdown, the boss's stay, and then the interval again. Entering play
 * clears what is left of the old chain and starts a new one. BossTimer carries these steps except
 * the countdown, which runs on TimerUI. The boss reports its end through OnBossSnakeDie, which
 * takes down its UI and the kill zone but leaves BossTimer running, so after an early kill the
 * next interval still waits until the stay would have ended.
 */
#include "game/boss/boss_spawn_manager.h"

#include "app/config/shared_app_config.h"
#include "app/scene/small_components.h"
#include "core/text/color_helper.h"
#include "engine/base/random.h"
#include "engine/render/sprite_renderer.h"
#include "game/ai/profiles/ai_profile_feature.h"
#include "game/boosts/snake_boost_controller.h"
#include "game/boss/boss_rules.h"
#include "game/boss/boss_warning.h"
#include "game/boss/kill_zone.h"
#include "game/boss/reaper_health_bar.h"
#include "game/match/core_game_controller.h"
#include "game/snake/player_snake_controller.h"
#include "game/spawning/player_spawn_manager.h"
#include "ui/menus/displays/match_displays.h"

namespace game {
namespace {

using app::EnableFeatureConstants;
using app::GlobalObserver;
using app::SharedAppConfig;

// Governs the timer and the messages, and through them the health bar; the boss comes either way.
bool IsBossUIEnabled() {
    return SharedAppConfig::IsFeatureOn(EnableFeatureConstants::BossSnakeUI);
}

}  // namespace

void BossSpawnManager::Awake() {
    Current = this;
    _timerCircle = TimerUI->Owner().GetComponent<ui::TimerCircle>();
    BossWarningUI->OnAnimationEndEvent.Add(this, &BossSpawnManager::OnBossWarningAnimationEnd);
}

void BossSpawnManager::Start() {
    GlobalObserver::AddObserver<OnGameStateChangedEvent>(this, &BossSpawnManager::OnGameStateChanged);
    GlobalObserver::AddObserver<OnLeaderSnakeChanged>(this, &BossSpawnManager::OnLeaderSnakeChangedHandler);
}

void BossSpawnManager::OnGameStateChanged(const OnGameStateChangedEvent& event) {
    const bool isPlaying = event.currentGameState == gameState::inGame;
    Display->SetActive(isPlaying);
    // Leaving play only hides the display. The timers may run on, so the steps that lead to a boss
    // check the state again.
    if (!isPlaying) return;

    // This comes first because it stops BossTimer, which StartSpawnSystem starts again.
    EndCycle();
    BossSpawnCount = 0;
    KilledBossCount = 0;
    StartSpawnSystem();
}

// Nothing of the last life's cycle may reach into this one, which need not even have a boss.
void BossSpawnManager::EndCycle() {
    BossTimer.StopTimer();
    TimerUI->StopTimer();
    // An entry cut short may have switched the boss on without setting it up; left on, it would
    // keep IsBossActive true and block the next one.
    if (_entry) {
        _entry.Stop();
        BossSnake->Owner().SetActive(false);
    }
    BossSnake->StartDeathProcess(0, false);
    ShowTimerUI(false);
}

void BossSpawnManager::OnLeaderSnakeChangedHandler(const OnLeaderSnakeChanged& event) {
    // Also between games: a lead that is lost there is not announced again.
    _isPlayerLeading = event.LeaderSnake == PlayerSpawnManager::Current->PlayerSnake;
    if (CoreGameController::current->IsInGame() && IsBossActive()) ShowBossUI(_isPlayerLeading);
}

void BossSpawnManager::StartSpawnSystem() {
    const BossRules rules = BossRules::OfThisGame();
    if (!CoreGameController::IsInState(gameState::inGame) || !rules.HasBoss()) return;
    if (!rules.IsRegularGame()) return PrepareBossSpawn();
    // With a delay of 60 and an interval of 30, the first countdown here starts after 90 seconds,
    // in other games with a boss after 30.
    StartBossTimer(static_cast<float>(BossRules::Config().RegularSystemDelay), {}, [this] { PrepareBossSpawn(); });
}

void BossSpawnManager::PrepareBossSpawn() {
    if (!CoreGameController::IsInState(gameState::inGame)) return;
    StartBossTimer(static_cast<float>(BossRules::OfThisGame().GetSpawnInterval()), {}, [this] { StartBossSpawn(); });
}

void BossSpawnManager::StartBossSpawn() {
    if (!CoreGameController::IsInState(gameState::inGame)) return;
    ChooseSpawnPosition();
    ShowSpawnIndicator(true);
    SpawnIndicator->Owner().SetPosition({_bossSnakeSpawnPosition, 0});
    SetupSpawnTimer();
}

void BossSpawnManager::ChooseSpawnPosition() {
    _bossSnakeSpawnPosition = Vec2{engine::Random::Range(BossMinStartVector, BossMaxStartVector),
                                   engine::Random::Range(BossMinStartVector, BossMaxStartVector)};
}

void BossSpawnManager::ForceSpawnBossSnake() {
    ChooseSpawnPosition();
    SpawnBossSnake();
}

void BossSpawnManager::SpawnBossSnake() {
    // _entry covers the frame in which the entry has begun but the boss is not switched on yet.
    if (!CoreGameController::IsInState(gameState::inGame) || IsBossActive() || _entry) return;
    ++BossSpawnCount;
    _entry = StartRoutine(BringBossIn());
}

Routine BossSpawnManager::BringBossIn() {
    co_await engine::NextFrame();
    ShowSpawnIndicator(false);
    SetupDurationTimer();
    BossSnake->Owner().SetActive(true);
    co_await engine::NextFrame();

    BossSnake->SetSkin(GetBossSkinID(), false);
    BossSnake->SetAIProfile(AIProfileController::Current->GetBossAIProfile());
    BossSnake->Setup(GetBossSnakeLength());
    // The length above and this increase both follow the leader as it is now. Health 5 and an
    // increase of 3 give 8; the sum stops at the integer limit.
    const int extraHealth = BossRules::OfThisGame().GetHealthIncrease(GetLeaderSnakeLength());
    BossSnake->SetHealth(engine::SaturatingAdd(BossRules::Config().Health, extraHealth));
    HealthBarUI->SetHealth(BossSnake->Health);

    // This has to precede ShowBossUI: a message that is shown clears BossWarningAnimationHasEnded,
    // and that holds the health bar back until the message has faded.
    ShowWarningUI(true, BossMessageType::SpawnMessage);
    ArrowIndicator->SetActive(true);
    KillZoneController::Current->SpawnKillZone(_isPlayerLeading);
    ShowBossUI(_isPlayerLeading);
}

void BossSpawnManager::OnDurationExpire() {
    ShowHealthBar(false);
    // Without effect if the boss was killed before its time ran out; the next interval starts in
    // both cases.
    Despawn(true);
    PrepareBossSpawn();
}

void BossSpawnManager::Despawn(bool shouldSpawnPellet) {
    if (!BossSnake->IsAlive()) return;
    if (shouldSpawnPellet) {
        BossSnake->StartDeathProcess(0, true);
    } else {
        BossSnake->StartDespawnProcess();
    }
}

void BossSpawnManager::DamageBoss(int attackerID) {
    if (!BossSnake->IsAlive()) return;
    // A last hit runs through death and OnBossSnakeDie before this returns, so the lines below may
    // meet a boss that is already dead.
    BossSnake->TakeDamage(attackerID);
    HealthBarUI->OnDamageTaken(true);
    if (BossSnake->Health.IsDead() && BossSnakeController::IsPlayersID(attackerID)) ++KilledBossCount;
}

void BossSpawnManager::OnBossSnakeDie(int attackerID) {
    const bool wasKilled = attackerID != 0;
    ArrowIndicator->SetActive(false);
    ShowWarningUI(wasKilled, BossMessageType::DefeatMessage);
    ShowTimerUI(false);
    ShowHealthBar(false);
    KillZoneController::Current->DespawnKillZone();

    if (!wasKilled || !SharedAppConfig::IsFeatureOn(EnableFeatureConstants::BossSnakeKillReward)) return;
    // The ID was taken when the zone was charged, before the projectile flew. Its snake may be
    // gone or dead by now, and then nobody is rewarded.
    SnakeController* winner = PlayerSpawnManager::Current->GetPlayerWithID(attackerID);
    if (winner && winner->IsAlive()) winner->Boost->ActivateEventRoamingPelletBoosts();
}

void BossSpawnManager::OnPlayerDie() {
    ShowSpawnIndicator(false);
    ShowTimerUI(false);
    BossWarningUI->Owner().SetActive(false);
    ShowHealthBar(false);
    // With a boss there, BossTimer holds its stay and must run on to see it off.
    if (!IsBossActive()) BossTimer.StopTimer();
}

int BossSpawnManager::GetBossSkinID() const {
    return BossRules::OfThisGame().GetBossSkinID();
}

int BossSpawnManager::GetLeaderSnakeLength() {
    return PlayerSpawnManager::Current->GetLeaderSnakeLength();
}

int BossSpawnManager::GetBossSnakeLength() const {
    const float share = BossRules::OfThisGame().GetLengthPercentage();
    // A leader of 400 and a share of 0.5 give 200.
    return engine::SaturatingCast(static_cast<float>(GetLeaderSnakeLength()) * share);
}

void BossSpawnManager::StartBossTimer(float seconds, CountDownTimer::TickCallback onTick,
                                      CountDownTimer::FinishedCallback onFinished) {
    BossTimer.StartTimer(*this, seconds, std::move(onTick), std::move(onFinished));
    _timerCircle->StartAnimation(seconds);
}

void BossSpawnManager::SetupSpawnTimer() {
    const app::BossConfig& config = BossRules::Config();
    const float delay = static_cast<float>(BossRules::OfThisGame().GetSpawnDelay());
    ShowTimerUI(IsBossUIEnabled());
    ColorTimer(config.SpawnTimerColor, config.SpawnTimerOutlineColor);
    TimerUI->StartTimer(*this, delay, [this] { SpawnBossSnake(); });
    _timerCircle->StartAnimation(delay);
}

void BossSpawnManager::SetupDurationTimer() {
    const app::BossConfig& config = BossRules::Config();
    const BossRules rules = BossRules::OfThisGame();
    // A despawn delay of 60 and an increase of 15 make a stay of 75 seconds, fixed at the entry
    // however the leader grows.
    const float stay = static_cast<float>(rules.GetDespawnDelay()) + rules.GetTimeIncrease(GetLeaderSnakeLength());
    ShowTimerUI(IsBossUIEnabled());
    ColorTimer(config.DespawnTimerColor, config.DespawnTimerOutlineColor);
    // A forced boss can come during a countdown, which would otherwise go on beside the stay. From
    // here TimerUI only shows the seconds of BossTimer.
    TimerUI->StopTimer();
    StartBossTimer(
        stay, [this](float secondsLeft) { TimerUI->Show(secondsLeft); }, [this] { OnDurationExpire(); });
}

void BossSpawnManager::ShowTimerUI(bool show) {
    TimerUI->Owner().SetActive(show);
}

void BossSpawnManager::ColorTimer(std::string_view textColor, std::string_view outlineColor) {
    TimerText->SetTextColor(core::ColorHelper::HexStringToColor(textColor));
    TimerText->SetTextOutlineColor(core::ColorHelper::HexStringToColor(outlineColor));
}

void BossSpawnManager::ShowSpawnIndicator(bool show) {
    SpawnIndicator->SetEnabled(show && _isPlayerLeading);
}

void BossSpawnManager::ShowBossUI(bool show) {
    KillZoneController::Current->ShowKillZone(show);
    KillZoneController::Current->ShowArrowIndicator(show);
    // The lead is not passed on here, because ShouldShowHealthBar checks it; the flag adds that
    // the announcement is over.
    ShowHealthBar(BossWarningAnimationHasEnded);
}

void BossSpawnManager::ShowHealthBar(bool show) {
    if (!show || !ShouldShowHealthBar()) return HealthBarUI->Hide();
    HealthBarUI->SetHealth(BossSnake->Health);
    HealthBarUI->Show();
}

void BossSpawnManager::ShowWarningUI(bool show, BossMessageType messageType) {
    if (!show) return BossWarningUI->Owner().SetActive(false);
    if (!PlayerSpawnManager::Current->PlayerSnake->IsActiveAndEnabled() || !IsBossUIEnabled()) return;
    BossWarningUI->ShowWarning(messageType);
    BossWarningAnimationHasEnded = false;
}

void BossSpawnManager::OnBossWarningAnimationEnd(BossMessageType messageType) {
    // The end of a defeat message changes nothing, nor does that of a spawn message that outlasts
    // its boss.
    if (messageType != BossMessageType::SpawnMessage || !IsBossActive()) return;
    HealthBarUI->SetReaperHeadImage(BossSnake->HeadSprite());
    BossWarningAnimationHasEnded = true;
    ShowHealthBar(true);
}

}  // namespace game
