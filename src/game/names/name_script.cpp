/*
 * Chooses and tracks the names that snakes wear. Awake loads the name list, and GetName then
 * serves the player, a leaderboard rival or an ordinary AI snake, moving list names from
 * availableNames to unavailableNames until ReleaseName brings them back. The player's own name
 * rests on the saved profile, so a number drawn before the save is loaded is stored through a
 * pending action. Leaderboard names arrive either from score objects, spread over frames, or from
 * a reply read in one go.
 */
#include "game/names/name_script.h"

#include <algorithm>

#include "app/config/shared_app_config.h"
#include "core/json/json.h"
#include "engine/assets/resources.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/ui/graphics/text.h"
#include "game/names/forbidden_words_manager.h"
#include "game/snake/snake_controller.h"
#include "game/spawning/player_spawn_manager.h"
#include "leaderboards/global_leaderboard_object.h"
#include "player/profile/local_user.h"
#include "sdk/identity/halvane_sdk_center.h"
#include "skins/unlocks/unlock_condition_tracker.h"

namespace game {
namespace {

using player::LocalUser;

int DrawPlayerNumber() {
    // The upper bound is left out, as in DrawIndex, so the result is 1 to 998. It must not be 0,
    // because a stored number of 0 or less means that none has been drawn.
    return engine::Random::Range(1, 999);
}

/// Never the last of several.
int DrawIndex(const std::vector<std::string>& names) {
    // Three names give index 0 or 1, and a single name gives 0. An empty list has no valid index,
    // so callers test for that first. ReleaseName appends, so a name just released has to wait for
    // another behind it, unless it is alone.
    return engine::Random::Range(0, static_cast<int>(names.size()) - 1);
}

bool LooksLikePlayerName(std::string_view name) {
    // The word may stand anywhere, so "Player042" and "ProPlayer" both count.
    return name.find(nameScript::DefaultPlayerName) != std::string_view::npos;
}

const core::Json* TryGetLeaderboardUsername(const core::JsonMap& row) {
    const core::Json* name = row.Find("facebookName");
    // The second key is tried only if the first is absent; the result is null if the row has
    // neither.
    return name ? name : row.Find("name");
}

}  // namespace

void nameScript::Awake() {
    const std::string text = nameList.empty() ? "" : engine::Resources::Read(nameList);
    for (const std::string_view line : engine::Split(text, '\n')) {
        // Blank lines are dropped, so no snake can draw an empty name from the list.
        if (const std::string_view name = engine::Trim(line); !name.empty()) availableNames.emplace_back(name);
    }
    Current = this;
}

void nameScript::Start() {
    // Until the player's own save is loaded, the record is a blank one.
    if (sdk::HalvaneHelper::IsCorrectSaveFileLoaded()) {
        EnsurePlayerNumber();
    } else {
        LocalUser::TryAddPendingAction(this, &nameScript::EnsurePlayerNumber);
    }
}

void nameScript::EnsurePlayerNumber() {
    // The test matters because RegeneratePlayerNumber also wipes a typed name, which would
    // otherwise be lost at each start.
    if (LocalUser::PlayerNumber() <= 0) RegeneratePlayerNumber();
}

std::string nameScript::GetName(bool isPlayer, bool fromLeaderboard) {
    if (isPlayer) return GetPlayerName();
    if (fromLeaderboard && !leaderboardNamesList.empty()) {
        const std::string& rival = leaderboardNamesList[DrawIndex(leaderboardNamesList)];
        // A rival's name is copied and stays in its list, so several snakes may wear it. An empty
        // one falls through to the ordinary draw.
        if (!rival.empty()) return rival;
    }
    // A made-up name joins the list when it is released, so one from the list may count too.
    std::string name = ShouldGenerateEnemyNamePlayer() ? GeneratePlayerName() : TakeListName();
    // ReleaseName counts down by the same test, so the two must change together.
    if (LooksLikePlayerName(name)) ++enemiesWithPlayerNameCount;
    return name;
}

bool nameScript::ShouldGenerateEnemyNamePlayer() const {
    const app::GameConfig& tuning = app::SharedAppConfig::Tuning();
    // The chance is a percentage: at 20 about one draw in five makes a numbered name. Once the
    // count reaches the limit, no draw is made.
    return enemiesWithPlayerNameCount < tuning.EnemiesWithPlayerNameSpawnLimit &&
           engine::Random::Range(0.f, 100.f) <= tuning.EnemiesWithPlayerNameSpawnChance;
}

std::string nameScript::GeneratePlayerName() const {
    // Draws until a number is neither the player's own nor in use. There are 998 numbers, so the
    // spawn limit has to stay well below that for the loop to end quickly.
    while (true) {
        const int number = DrawPlayerNumber();
        std::string name = GenerateDefaultPlayerName(number);
        if (number != LocalUser::PlayerNumber() && IsPlayerNameAvailable(name)) return name;
    }
}

bool nameScript::IsPlayerNameAvailable(const std::string& name) {
    const PlayerSpawnManager* spawner = PlayerSpawnManager::Current;
    // Without a spawner every name is free. Snakes that carry no IPlayerName are passed over.
    return !spawner || std::ranges::none_of(spawner->playerList, [&](const SnakeController* snake) {
        const auto* named = dynamic_cast<const IPlayerName*>(snake);
        return named && named->PlayerName() == name;
    });
}

std::string nameScript::TakeListName() {
    // When the list is used up, snakes share the bare default name. It is not noted as taken, but
    // GetName still counts it.
    if (availableNames.empty()) return std::string(DefaultPlayerName);
    const auto drawn = availableNames.begin() + DrawIndex(availableNames);
    // The name is moved out before its slot is erased, since erasing makes the iterator invalid.
    unavailableNames.push_back(std::move(*drawn));
    availableNames.erase(drawn);
    return unavailableNames.back();
}

void nameScript::ReleaseName(const std::string& snakeName) {
    if (snakeName.empty()) return;
    if (LooksLikePlayerName(snakeName)) --enemiesWithPlayerNameCount;
    std::erase(unavailableNames, snakeName);
    // Keeps the list free of duplicates: two snakes that both wore the bare default name add it
    // only once.
    if (std::ranges::count(availableNames, snakeName) == 0) availableNames.push_back(snakeName);
}

void nameScript::OnEnemyDie(const IPlayerName& player) {
    ReleaseName(player.PlayerName());
}

std::string nameScript::GetPlayerName() {
    const sdk::HalvaneSdkCenter* center = sdk::HalvaneSdkCenter::Current;
    // A missing center, a missing handle and an empty handle all end as "", so the next source is
    // tried.
    std::string name = center ? center->GetCachedPlayerHandle().value_or("") : "";
    if (name.empty()) name = LocalUser::PlayerName();
    return name.empty() ? GetDefaultPlayerName() : name;
}

std::string nameScript::GetDefaultPlayerName() {
    int number = LocalUser::PlayerNumber();
    if (number <= 0) {
        number = DrawPlayerNumber();
        if (sdk::HalvaneHelper::IsCorrectSaveFileLoaded()) {
            SavePlayerNumber(number);
        } else {
            // The profile that arrives may have a number of its own.
            LocalUser::TryAddPendingAction(this, [number] {
                // Tested again when the action runs. Several early calls may each have drawn a
                // number, and once one is stored the others leave it alone.
                if (LocalUser::PlayerNumber() <= 0) SavePlayerNumber(number);
            });
        }
    }
    return GenerateDefaultPlayerName(number);
}

std::string nameScript::GenerateDefaultPlayerName(int playerNumber) {
    // Pads to three digits: 7 gives "Player007" and 42 gives "Player042".
    return fmt::format("{}{:03}", DefaultPlayerName, playerNumber);
}

void nameScript::SavePlayerNumber(int playerNumber) {
    LocalUser::Update([playerNumber] { LocalUser::SetPlayerNumber(playerNumber); });
}

void nameScript::RegeneratePlayerNumber() {
    LocalUser::Update([] {
        LocalUser::SetPlayerName("");
        LocalUser::SetPlayerNameChanged(false);
    });
    SavePlayerNumber(DrawPlayerNumber());
    // Comes after both updates, so that the name is worked out from the cleared text and the new
    // number.
    OnNameUpdated.Invoke(GetPlayerName());
}

void nameScript::SetPlayerName(const std::string& snakeName) {
    if (snakeName.empty() || !_nameText) return;
    _nameText->text = snakeName;
    LocalUser::Update([&] {
        LocalUser::SetPlayerName(snakeName);
        LocalUser::SetPlayerNameChanged(true);
    });
    OnNameUpdated.Invoke(snakeName);
    skins::UnlockConditionTracker::OnNameChange();
}

void nameScript::SetNameText(engine::Text* text) {
    _nameText = text;
    // A newly bound text shows the name at once. Binding null lets go of the old text, and
    // SetPlayerName then does nothing.
    if (text) text->text = GetPlayerName();
}

bool nameScript::IsChanged() {
    // The flag covers a typed name that equals the default: "Player042" typed by the player with
    // number 42 still counts as changed.
    return GetPlayerName() != GenerateDefaultPlayerName(LocalUser::PlayerNumber()) || LocalUser::PlayerNameChanged();
}

bool nameScript::PlayerNameHasForbiddenWords(const std::string& playerName) {
    return !ForbiddenWordsManager::current || ForbiddenWordsManager::current->hasForbiddenWord(playerName);
}

void nameScript::TryToUpdateLeaderboardNames(std::vector<leaderboards::GlobalLeaderboardObject> scoreObjects) {
    if (_leaderboardNamesUpdate || scoreObjects.empty()) return;
    // The rows are moved into the routine, which takes them by value because it may go on running
    // after this call has returned.
    _leaderboardNamesUpdate = StartRoutine(UpdateLeaderboardNames(std::move(scoreObjects)));
}

Routine nameScript::UpdateLeaderboardNames(std::vector<leaderboards::GlobalLeaderboardObject> scoreObjects) {
    // The old names go at once, so GetName may meanwhile draw from a partly filled list, or use an
    // ordinary name while it is empty.
    leaderboardNamesList.clear();
    const std::string ownName = GetPlayerName();
    double sliceStart = engine::Time::RealNow();
    for (const leaderboards::GlobalLeaderboardObject& row : scoreObjects) {
        // Keeps an AI snake from appearing under the player's own name.
        if (row.facebookName == ownName) continue;
        leaderboardNamesList.push_back(row.facebookName);
        // Time is turned from seconds into milliseconds: after 0.004 s the loop goes on, after
        // 0.012 s it passes the limit of 10 and waits for the next frame.
        if ((engine::Time::RealNow() - sliceStart) * 1000 < LEADERBOARD_UPDATE_YIELD_LIMIT_MILLIS) continue;
        co_await engine::NextFrame();
        // Restarted after the wait, so the time between frames is not charged to the new slice.
        sliceStart = engine::Time::RealNow();
    }
}

void nameScript::TryToUpdateLeaderboardNames(const core::JsonMap& dictionary) {
    if (_leaderboardNamesUpdate || !leaderboardNamesList.empty()) return;
    const std::string ownName = GetPlayerName();
    for (const core::Json& row : dictionary["LeaderboardData"].AsList()) {
        const core::Json* name = TryGetLeaderboardUsername(row.AsMap());
        // Rows without a name are skipped. An empty name can still get in, which is why GetName
        // tests for one.
        if (name && name->AsText() != ownName) leaderboardNamesList.push_back(name->AsText());
    }
}

}  // namespace game
