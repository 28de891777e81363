#pragma once

#include "core/time/date_time.h"
#include "engine/scene/component.h"
#include "game/match/match_events.h"

namespace app {
struct OnNetworkConnectionChangedEvent;
struct OnServerTimeRequestCompleteEvent;
}  // namespace app
namespace player {
class PendingGameEndMetricList;
}
namespace liveevents {
class SnakeLiveEvent;
}

namespace game {

class BoostTypeController;
class GameReviveHandler;
class PlayerSnakeController;

/// Keeps the app's `gameState` and runs the life cycle of a match: it starts games, passes the controls on to the
/// player's snake, and leads from a death to the revive offer or the results.
class CoreGameController : public engine::Component {
public:
    static inline Ref<CoreGameController> current;

    /// Null until the first game.
    Ref<PlayerSnakeController> player;
    Ref<BoostTypeController> boostTypeController;
    Ref<GameReviveHandler> reviveHandler;
    /// Stands at the centre of the arena.
    Ref<engine::SceneObject> arenaObject;
    Ref<engine::SceneObject> LoadingCircle;

    bool playerCanEject = true;
    bool DisableUserControl = false;
    bool isInited = false;
    /// Tells the next spawn whether it is a revive; spawning resets it to `normal`.
    game::RestartType RestartType = game::RestartType::normal;

    gameState state() const { return _state; }
    /// `unset` while there is no controller.
    static gameState CurrentState() { return current ? current->_state : gameState::unset; }
    static bool IsInState(gameState state) { return CurrentState() == state; }
    /// The screens hear of every call, the bus only of a change.
    void SetState(gameState state);
    /// Playing, dying, or on the revive or results screen.
    bool IsInGame() const;

    /// Of the running game, or of the last one.
    game::GameType GameType() const { return gameType; }
    void SetGameType(game::GameType type);
    static bool IsCurrentGameTypeLiveEvent() { return current && IsGameTypeLiveEvent(current->gameType); }
    bool ShouldShowCustomPellets() const { return IsGameTypeLiveEvent(gameType); }
    /// Null for a type without an event, and when that event is not there.
    static liveevents::SnakeLiveEvent* LiveEventWithGameType(game::GameType type);
    liveevents::SnakeLiveEvent* CurrentEventIngame() const { return LiveEventWithGameType(gameType); }
    /// Whether this game counts for the live event's tasks.
    bool ProgressesEventTasks() const;

    bool IsStartBigGame() const { return _isStartBigGame; }
    void SetStartBigGame(bool isStartBig) { _isStartBigGame = isStartBig; }

    // These open the tutorial instead until it has been finished.
    void StartGame(game::GameType type);
    void StartGame(game::RestartType restartType) { StartGame(restartType, gameType); }
    void StartGame(game::RestartType restartType, game::GameType type);
    void SetupGame(game::RestartType restartType, game::GameType type);
    /// Opens the boss tutorial instead when that is due; the tutorial calls this again.
    void SpawnPlayerAndStartGame();

    /// Zero keeps the heading.
    void setPlayerDirection(Vec2 direction);
    /// Turns the player's speed burst on or off.
    void ejectMass(bool isBursting);

    /// Stores, at once and in one write, what the life that has just ended earned and what is left to send of it,
    /// so that the game may be killed from here on without losing any of it. Once a life.
    void StoreLifeOutcome(int score);
    // `killerID` is what the board reported: a multiple of the killer's id, -1 for the wall, 0 for no killer.
    void onPlayerDie(int score, int killerID);
    void onPlayerDieAfter(int score, bool isReviveAvailable);
    void onSnakeKilled(int killerID);

    bool ShouldShowRevive(int score) const;
    static bool ShouldShowRevivePopup();
    static bool NewAdsExperience();

    void TryToUploadHighScore(int score);
    bool ShouldUploadHighScore(int length);
    // The day of the last upload to the global leaderboard, and the best score sent that day.
    static core::DateTime LatestUploadDate();
    static void SetLatestUploadDate(core::DateTime date);
    static int DailyHighScore();
    static void SetDailyHighScore(int score);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnApplicationPause(bool isPaused) override;

    void OnServerTimeFetched(const app::OnServerTimeRequestCompleteEvent& event);
    void OnNetworkChanged(const app::OnNetworkConnectionChangedEvent& event);
    void OnLoginSuccess();
    Routine LoadProfile();
    void RerollAISnakes(bool whenPersistent);
    void ShowOrHideSnakeNames() const;
    static Routine FinishDeathAfterDelay(int score);
    void OnEnemyEliminated();

    gameState _state = gameState::inGame;
    game::GameType gameType = game::GameType::Normal;
    bool _isStartBigGame = false;
    /// The life's outcome is stored; a new game clears it.
    bool _isLifeOutcomeStored = false;
    Ref<::player::PendingGameEndMetricList> _pendingGameEndMetricList;

    DESCRIBE(CoreGameController, (engine::Component), boostTypeController, reviveHandler, arenaObject, LoadingCircle,
             _pendingGameEndMetricList)
};

}  // namespace game
