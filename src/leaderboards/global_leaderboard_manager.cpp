/*
 * Fetches the board of the selected tab, turns the reply into rows and hands them to the screen;
 * it also uploads scores. Requests go out through Leaderboard, and replies come back through the
 * "Fetched" and "FetchFailed" entries that Awake listens to. Start fetches the all-time board
 * first and keeps its rows off the screen; their arrival starts the daily fetch, whose rows are
 * shown. currentLeaderboard decides which replies count, and _builds which finished build does.
 */
#include "leaderboards/global_leaderboard_manager.h"

#include <algorithm>

#include "app/config/shared_app_config.h"
#include "app/context/application_info.h"
#include "app/context/log.h"
#include "app/events/object_variables.h"
#include "app/threading/future.h"
#include "game/names/name_script.h"
#include "leaderboards/global/leaderboard.h"
#include "player/profile/load_local_user_command.h"
#include "player/profile/local_user.h"
#include "skins/catalogue/skin_controller.h"
#include "ui/menus/leaderboards/leaderboard_ui_controller.h"
#include "ui/sound_manager.h"

namespace leaderboards {
namespace {

using player::LocalUser;

/// Rows from the first until one that cannot be shown, at most `maxEntry` of them.
std::vector<GlobalLeaderboardObject> BuildRows(const core::Json& result, const GlobalRowReader& reader,
                                               std::size_t maxEntry) {
    std::vector<GlobalLeaderboardObject> rows;
    const core::JsonList& data = result[GlobalLeaderboardConstants::LEADERBOARD_DATA_KEY].AsList();
    for (std::size_t index = 0; index < data.size() && index < maxEntry; ++index) {
        // Ranks follow the reply's order, so index 0 is read as position 1.
        auto row = reader.Read(data[index].AsMap(), static_cast<int>(index) + 1);
        // If the third of five rows cannot be read, two rows remain. Skipping it instead would
        // leave a gap in the ranks: 01, 02, 04.
        if (!row) break;
        rows.push_back(std::move(*row));
    }
    return rows;
}

/// The board that a payload of the feature's events is for.
std::optional<LeaderboardType> TypeOf(const core::Json& payload) {
    const std::int64_t type = payload["LeaderboardType"].AsInt();
    // Checked before the cast, since the payload may hold another number. A type of 0 or 4 gives
    // nothing, which equals no selected board.
    if (type < 1 || type > 3) return std::nullopt;
    return static_cast<LeaderboardType>(type);
}

}  // namespace

void GlobalLeaderboardManager::AddHighScoreToLeaderboard(int score) {
    LeaderboardScoreObject record;
    const auto& skins = skins::SkinController::Current;
    // Skin 4 is sent when there is no skin controller. GlobalRowReader::Read looks for the same
    // names, "skinID" and "uid", in a row's tag.
    record.tag = {{"skinID", std::to_string(skins ? skins->EquippedSkinID : 4)}, {"uid", app::ApplicationInfo::Udid()}};
    record.score = std::to_string(score);
    if (const auto& names = game::nameScript::Current) record.username = names->GetName(true, false);
    Leaderboard::AddScore(record);
}

/// The device's note of the score stays until an upload of at least that score succeeds, so that a kill between this
/// and the reply loses nothing.
void GlobalLeaderboardManager::SendHighestFailedToSubmitScore() {
    if (!LocalUser::IsLoaded()) return;
    // One upload covers both notes: with 120 in the profile and 300 on the device, 300 is sent.
    const int score = std::max(LocalUser::HighestFailedToSubmitScore(), Leaderboard::HighestFailedToSubmitScore());
    if (score < 1) return;
    if (LocalUser::HighestFailedToSubmitScore() != 0) {
        LocalUser::Update([] { LocalUser::SetHighestFailedToSubmitScore(0); });
    }
    AddHighScoreToLeaderboard(score);
}

void GlobalLeaderboardManager::Awake() {
    Current = this;
    if (!leaderboardEvents) return;
    leaderboardEvents->ResponseTo("Fetched").Add(this, &GlobalLeaderboardManager::OnLeaderboardFetchCompleted);
    leaderboardEvents->ResponseTo("FetchFailed").Add(this, &GlobalLeaderboardManager::OnLeaderboardFetchFailed);
}

/// The profile may come after the start, and another profile's at each switch; each gets its failed score sent.
void GlobalLeaderboardManager::Start() {
    WidgetLeaderboardFetch();
    SendHighestFailedToSubmitScore();
    player::LoadLocalUserCommand::OnUserLoadedEvent.Add(this, [this](bool) { SendHighestFailedToSubmitScore(); });
}

void GlobalLeaderboardManager::OnDestroy() {
    // The event is static and outlives this manager, so a handler left behind would run on a
    // destroyed object.
    player::LoadLocalUserCommand::OnUserLoadedEvent.RemoveAll(this);
    // Another manager may have set itself in its own Awake; clearing without the comparison would
    // drop that one.
    if (Current == this) Current = nullptr;
}

namespace {

ui::LeaderboardUIController* Screen() {
    return ui::LeaderboardUIController::Current.Get();
}

}  // namespace

void GlobalLeaderboardManager::UpdateLeaderboard() {
    // The panel goes up before the request, so that a reply arriving during the request is not
    // covered by it.
    if (ui::LeaderboardUIController* screen = Screen()) screen->ShowFetchUI(currentLeaderboard);
    Leaderboard::RequestForLeaderboard(currentLeaderboard);
}

void GlobalLeaderboardManager::UpdateLeaderboardState(LeaderboardType type) {
    // Set before the request, because replies are compared with it.
    currentLeaderboard = type;
    UpdateLeaderboard();
}

void GlobalLeaderboardManager::OnTabPressed(LeaderboardType type) {
    ui::PlayButtonTap();
    // The selected tab only makes the sound; fetching it again is left to
    // CurrentLeaderboardButtonPressed.
    if (type != currentLeaderboard) UpdateLeaderboardState(type);
}

void GlobalLeaderboardManager::CurrentLeaderboardButtonPressed() {
    ui::PlayButtonTap();
    UpdateLeaderboard();
}

void GlobalLeaderboardManager::WidgetLeaderboardFetch() {
    isWidgetLeaderboardFetch = true;
    UpdateLeaderboardState(LeaderboardType::All);
}

void GlobalLeaderboardManager::WidgetLeaderboardFetchCompleted() {
    // Cleared before the next request, or the daily reply would lead from UpdateUI back here and
    // fetch without end.
    isWidgetLeaderboardFetch = false;
    UpdateLeaderboardState(LeaderboardType::Daily);
}

/// A result for another board than the selected one came too late, and is not shown. The rows are built from a copy
/// of what they compare with, and only the newest build counts.
void GlobalLeaderboardManager::OnLeaderboardFetchCompleted(engine::AssetObject* value) {
    const auto* variable = dynamic_cast<app::ObjectVariable*>(value);
    if (!variable || !variable->Value || !variable->Value->IsMap()) return;
    const app::SharedJson result = variable->Value;
    if (TypeOf(*result) != currentLeaderboard) return;

    // If build 4 still runs when the next reply starts build 5, _builds is 5 and the rows of 4 are
    // dropped, even if they finish last.
    const std::uint64_t build = ++_builds;
    const GlobalRowReader reader{app::ApplicationInfo::Udid(), GlobalLeaderboardUtils::IntegrityKey()};
    // A negative setting becomes 0 rows; cast directly, -1 would turn into a huge number and lift
    // the limit.
    const auto maxEntry = static_cast<std::size_t>(std::max(0, app::SharedAppConfig::Tuning().MaxLeaderboardEntry));
    app::Future<std::vector<GlobalLeaderboardObject>>()
        .Process([result, reader, maxEntry] { return BuildRows(*result, reader, maxEntry); })
        .OnComplete(this, [this, build](const app::Future<std::vector<GlobalLeaderboardObject>>& rows) {
            if (build != _builds) return;
            leaderboardObjects = rows.Value();
            for (const GlobalLeaderboardObject& row : leaderboardObjects) app::Log::Verbose(TagKey, row.ToString());
            UpdateUI();
        });
}

void GlobalLeaderboardManager::UpdateUI() {
    if (isWidgetLeaderboardFetch) return WidgetLeaderboardFetchCompleted();
    if (ui::LeaderboardUIController* screen = Screen()) screen->UpdateUI(leaderboardObjects);
}

void GlobalLeaderboardManager::OnLeaderboardFetchFailed(engine::AssetObject* value) {
    const auto* variable = dynamic_cast<app::ObjectVariable*>(value);
    // Only a failure that names another board is passed over. One that names no board counts for
    // the selected one and shows the no-data panel.
    if (variable && variable->Value && TypeOf(*variable->Value) && TypeOf(*variable->Value) != currentLeaderboard) {
        return;
    }
    app::Log::Verbose(TagKey, "OnLeaderboardFetchFailed");
    if (ui::LeaderboardUIController* screen = Screen()) screen->ShowNoDataUI();
}

}  // namespace leaderboards
