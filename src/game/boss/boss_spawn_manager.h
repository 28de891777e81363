#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "game/boss/boss_snake_controller.h"
#include "game/hud/count_down.h"

namespace app {
class OutlinedText;
}
namespace engine {
class SpriteRenderer;
}
namespace ui {
class TimerCircle;
}

namespace game {

class BossWarning;
class ReaperHealthBar;
enum class BossMessageType;
struct OnGameStateChangedEvent;
struct OnLeaderSnakeChanged;

/// Runs the boss's visits during a match: a quiet interval, an announcement with a countdown, and a stay whose length
/// grows with the leader, as do the boss's own length and health. The means to fight it are shown only while the
/// player leads.
class BossSpawnManager : public engine::Component {
public:
    static inline Ref<BossSpawnManager> Current;

    static constexpr int BossMinStartVector = 150;
    static constexpr int BossMaxStartVector = 850;

    Ref<BossSnakeController> BossSnake;
    // Since the last start or revive; kills are the player's only.
    int BossSpawnCount = 0;
    int KilledBossCount = 0;

    /// From its entry until its body is gone.
    bool IsBossActive() const { return BossSnake->IsActiveAndEnabled(); }
    Vec2 BossSnakeSpawnPosition() const { return _bossSnakeSpawnPosition; }
    int GetBossSkinID() const;
    int GetBossSnakeLength() const;

    void DamageBoss(int attackerID);
    /// The attacker is 0 when it has left by itself.
    void OnBossSnakeDie(int attackerID);
    /// A boss that is there stays out its time, but no other comes.
    void OnPlayerDie();
    void OnPlayerDespawn() { OnPlayerDie(); }

    // For developers: these skip the cycle.
    void ForceSpawnBossSnake();
    void KillBossSnake(bool isDramatic) { BossSnake->StartDeathProcess(0, isDramatic); }
    void DespawnBossSnake() { Despawn(false); }

private:
    void Awake() override;
    void Start() override;

    void OnGameStateChanged(const OnGameStateChangedEvent& event);
    void OnLeaderSnakeChangedHandler(const OnLeaderSnakeChanged& event);
    void OnBossWarningAnimationEnd(BossMessageType messageType);

    void EndCycle();
    void StartSpawnSystem();
    void PrepareBossSpawn();
    void StartBossSpawn();
    void SpawnBossSnake();
    Routine BringBossIn();
    void OnDurationExpire();
    void Despawn(bool shouldSpawnPellet);
    void ChooseSpawnPosition();
    static int GetLeaderSnakeLength();

    void StartBossTimer(float seconds, CountDownTimer::TickCallback onTick,
                        CountDownTimer::FinishedCallback onFinished);
    void SetupSpawnTimer();
    void SetupDurationTimer();
    void ShowTimerUI(bool show);
    void ColorTimer(std::string_view textColor, std::string_view outlineColor);
    void ShowSpawnIndicator(bool show);
    void ShowBossUI(bool show);
    void ShowHealthBar(bool show);
    bool ShouldShowHealthBar() const { return BossSnake->IsAlive() && _isPlayerLeading; }
    void ShowWarningUI(bool show, BossMessageType messageType);

    /// Holds all that is drawn on the screen, which is there only during play.
    Ref<engine::SceneObject> Display;
    Ref<engine::SceneObject> ArrowIndicator;
    Ref<ReaperHealthBar> HealthBarUI;
    Ref<engine::SpriteRenderer> SpawnIndicator;
    Ref<CountDownText> TimerUI;
    Ref<app::OutlinedText> TimerText;
    Ref<BossWarning> BossWarningUI;

    CountDownTimer BossTimer;
    Ref<ui::TimerCircle> _timerCircle;
    engine::RoutineHandle _entry;
    Vec2 _bossSnakeSpawnPosition{0};
    bool _isPlayerLeading = false;
    bool BossWarningAnimationHasEnded = false;

    DESCRIBE(BossSpawnManager, (engine::Component), BossSnake, Display, ArrowIndicator, HealthBarUI, SpawnIndicator,
             TimerUI, TimerText, BossWarningUI)
};

}  // namespace game
