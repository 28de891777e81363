/*
 * Counts the AI snakes in the arena by profile and shows the counts on a developer panel. Show
 * creates the statistics, counts the snakes already present and opens the panel; switching off
 * drops both. In between, reported spawns and deaths move the counts, and the panel rewrites its
 * rows on every update. activeStatistics owns the figures, and the panel only borrows them.
 */
#include "devtools/cheats/ai_spawning_statistics.h"

#include <fmt/format.h>

#include <array>
#include <memory>

#include "engine/scene/templates.h"
#include "engine/ui/graphics/text.h"
#include "game/ai/ai_snake_controller.h"
#include "game/ai/profiles/ai_profile.h"
#include "game/spawning/player_spawn_manager.h"

namespace devtools {
namespace {

constexpr std::string_view PanelTemplate = "devtools/ai_statistics";
// The texts must equal the profiles' Description, and Start pairs them with its rows by position.
// Boss stands before Coward here, unlike in AutoControlCheats::AiProfileId, so an id of that enum
// is no index into this list.
constexpr std::array<const char*, 6> ProfileKeys = {"Default", "Easy", "Normal", "Boss", "Coward", "Challenger"};

std::unique_ptr<AiSpawningStatistics> activeStatistics;
Ref<AiSpawningStatisticsPanel> shownPanel;

/// The AI snakes of the spawn manager's list.
template <class Visit>
void ForEachAiSnake(Visit visit) {
    const game::PlayerSpawnManager* spawner = game::PlayerSpawnManager::Current;
    if (!spawner) return;
    for (const auto& snake : spawner->playerList) {
        // A null entry fails the cast too and is passed over.
        if (const auto* ai = dynamic_cast<const game::AISnakeController*>(snake.Get())) visit(*ai);
    }
}

}  // namespace

AiSpawningStatistics* AiSpawningStatistics::Active() {
    return activeStatistics.get();
}

AiSpawningStatistics::AiSpawningStatistics() {
    // Creates the six entries; the reports of spawns and deaths only change entries that exist.
    ResetAiProfileCounts();
}

void AiSpawningStatistics::OnAiSnakeSpawned(const game::AIProfile& profile) {
    // A description outside the six is no profile of the statistics, and is left out.
    if (const auto found = AiProfileCounts.find(profile.Description); found != AiProfileCounts.end()) ++found->second;
}

void AiSpawningStatistics::OnAiSnakeDied(const game::AIProfile& profile) {
    // The description must be the one counted at the spawn, or two counts drift apart.
    if (const auto found = AiProfileCounts.find(profile.Description); found != AiProfileCounts.end()) --found->second;
}

void AiSpawningStatistics::ResetAiProfileCounts() {
    for (const char* key : ProfileKeys) AiProfileCounts[key] = 0;
}

void AiSpawningStatisticsPanel::Show(bool shown) {
    // A repeated switch-on would otherwise open a second panel and start the counts afresh.
    if (shown == IsShown()) return;
    if (!shown) {
        engine::Destroy(&shownPanel->Owner());
        shownPanel = nullptr;
        activeStatistics.reset();
        return;
    }
    // Must exist before the snakes are counted and before the panel receives its address.
    activeStatistics = std::make_unique<AiSpawningStatistics>();
    activeStatistics->AlgoName = "weighted by spawn chance";
    // The snakes already in the arena count from the start.
    ForEachAiSnake([](const game::AISnakeController& snake) {
        if (const game::AIProfile* profile = snake.OriginalProfile()) activeStatistics->OnAiSnakeSpawned(*profile);
    });
    engine::SceneObject& panel = engine::Instantiate(engine::LoadTemplate(PanelTemplate));
    panel.KeepAcrossScenes();
    shownPanel = panel.GetComponentInChildren<AiSpawningStatisticsPanel>();
    if (shownPanel) shownPanel->SetStatisticsReference(activeStatistics.get());
}

bool AiSpawningStatisticsPanel::IsShown() {
    return shownPanel != nullptr;
}

void AiSpawningStatisticsPanel::Start() {
    const std::array rows = {_defaultAiProfileStats, _easyAiProfileStats,   _normalAiProfileStats,
                             _bossAiProfileStats,    _cowardAiProfileStats, _challengerAiProfileStats};
    for (std::size_t i = 0; i < ProfileKeys.size(); ++i) _aiProfileStats[ProfileKeys[i]] = rows[i];
    UpdateAiProfileRandomizationAlgorithmName();
    UpdateAllAiProfileStats();
}

void AiSpawningStatisticsPanel::SetStatisticsReference(AiSpawningStatistics* statistics) {
    _statistics = statistics;
    UpdateAiProfileRandomizationAlgorithmName();
    UpdateAllAiProfileStats();
}

void AiSpawningStatisticsPanel::OnEnable() {
    // The copy can be enabled before Show hands it the statistics.
    if (!_statistics) return;
    UpdateAiProfileRandomizationAlgorithmName();
    UpdateAllAiProfileStats();
}

void AiSpawningStatisticsPanel::Update() {
    UpdateAllAiProfileStats();
}

void AiSpawningStatisticsPanel::UpdateAiProfileRandomizationAlgorithmName() {
    if (_randomizationAlgorithmName && _statistics)
        _randomizationAlgorithmName->SetText("Algorithm: " + _statistics->AlgoName);
}

void AiSpawningStatisticsPanel::UpdateAllAiProfileStats() {
    for (const char* key : ProfileKeys) UpdateProfileStats(key);
}

void AiSpawningStatisticsPanel::UpdateProfileStats(const std::string& key) {
    const auto row = _aiProfileStats.find(key);
    // Until Start has filled the map there is no row to find, so an earlier SetStatisticsReference
    // leaves these texts to Start.
    if (!_statistics || row == _aiProfileStats.end() || !row->second) return;
    const int count = _statistics->AiProfileCounts[key];
    int total = 0;
    ForEachAiSnake([&total](const game::AISnakeController&) { ++total; });
    // The total takes in AI snakes whose profile is not among the six, so the shares need not add
    // up to 100. With 3 of 12 the row reads "Easy: 3/12, 25.00 %".
    const float share = static_cast<float>(count) / static_cast<float>(total);
    row->second->SetText(fmt::format("{}: {}/{}, {:.2f} %", key, count, total, share * 100));
}

}  // namespace devtools
