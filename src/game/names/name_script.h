#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace core {
class JsonMap;
}
namespace engine {
class Text;
}
namespace leaderboards {
struct GlobalLeaderboardObject;
}

namespace game {

class IPlayerName;

/// Hands out names: the player's own, those of the AI snakes, and a rival's from the leaderboards. A name from the list
/// is worn by one snake at a time.
class nameScript : public engine::Component {
public:
    /// Snakes ask for names as they wake.
    static constexpr int ExecutionOrder = -100;
    static constexpr std::string_view DefaultPlayerName = "Player";
    static inline Ref<nameScript> Current;

    engine::Event<const std::string&> OnNameUpdated;

    std::string GetName(bool isPlayer, bool fromLeaderboard);
    void ReleaseName(const std::string& snakeName);
    void OnEnemyDie(const IPlayerName& player);

    /// The profile's handle, else the typed name, else the numbered default.
    std::string GetPlayerName();
    std::string GetDefaultPlayerName();
    /// Does nothing for an empty name, or while no menu text is bound.
    void SetPlayerName(const std::string& snakeName);
    void ResetPlayerName() { RegeneratePlayerNumber(); }
    /// Also forgets a typed name.
    void RegeneratePlayerNumber();
    bool IsChanged();
    /// True also while there is no filter to ask.
    static bool PlayerNameHasForbiddenWords(const std::string& playerName);
    static void SavePlayerNumber(int playerNumber);
    static std::string GenerateDefaultPlayerName(int playerNumber);

    /// The menu's text that shows the player's name.
    engine::Text* nameText() const { return _nameText; }
    void SetNameText(engine::Text* text);

    /// Replaces the rivals' names, over several frames if there are many.
    void TryToUpdateLeaderboardNames(std::vector<leaderboards::GlobalLeaderboardObject> scoreObjects);
    /// From a score reply, and only while there are none yet.
    void TryToUpdateLeaderboardNames(const core::JsonMap& dictionary);

private:
    static constexpr int LEADERBOARD_UPDATE_YIELD_LIMIT_MILLIS = 10;

    void Awake() override;
    void Start() override;

    void EnsurePlayerNumber();
    bool ShouldGenerateEnemyNamePlayer() const;
    std::string GeneratePlayerName() const;
    static bool IsPlayerNameAvailable(const std::string& name);
    std::string TakeListName();
    Routine UpdateLeaderboardNames(std::vector<leaderboards::GlobalLeaderboardObject> scoreObjects);

    /// The path of a text with one name a line.
    std::string nameList;
    std::vector<std::string> availableNames;
    std::vector<std::string> unavailableNames;
    std::vector<std::string> leaderboardNamesList;
    int enemiesWithPlayerNameCount = 0;
    Ref<engine::Text> _nameText;
    engine::RoutineHandle _leaderboardNamesUpdate;

    DESCRIBE(nameScript, (engine::Component), nameList)
};

}  // namespace game
