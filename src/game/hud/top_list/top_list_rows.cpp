/*
 * Gathers the arena's snakes into ranked rows and renders them as two rich texts, names and
 * scores, that match line for line. The datasource sorts a copy of the spawner's list and fills
 * rows that it keeps until its next call; the formatter asks the colour settings for each row's
 * colour and for the crown's. InitDefaultColors must have run before then, as the colour strings
 * start out empty.
 */
#include "game/hud/top_list/top_list_rows.h"

#include <algorithm>
#include <iterator>

#include "core/text/recycled_string_builder.h"
#include "engine/base/unicode.h"
#include "engine/text/markup.h"
#include "game/hud/color_catalog.h"
#include "game/match/core_game_controller.h"
#include "game/snake/player_snake_controller.h"
#include "game/spawning/player_spawn_manager.h"
#include "liveevents/events/live_event_manager.h"

namespace game {
namespace {

using Formatter = DefaultInGameLeaderboardItemsFormatter;

const liveevents::SnakeLiveEvent* ThemingEvent() {
    const CoreGameController* match = CoreGameController::current;
    return match ? match->CurrentEventIngame() : nullptr;
}

/// Leaves both as they are when `html` is no colour.
void TakeColor(std::string_view html, std::string& textColor, Color& crownColor) {
    const std::optional<Color> color = Color::FromHtml(html);
    if (!color) return;
    textColor = html;
    crownColor = *color;
}

void AppendRank(std::string& line, int rank) {
    if (rank == 1) {
        line += Formatter::FIRST_PLACE_RANK_FORMAT;
        return;
    }
    line += std::to_string(rank);
    // Rank 9 gives "9.   " and rank 10 gives "10. "; the extra spaces make up for the missing
    // digit.
    line += rank > 9 ? Formatter::DEFAULT_FORMAT : Formatter::SINGLE_DIGIT_RANK_FORMAT;
}

void AppendName(std::string& line, std::string_view name) {
    // Cut before escaping, so the limit counts the name's own characters and no escape sequence is
    // split. "Abracadabra" has 11 letters and becomes "Abracadabr...".
    const std::string_view kept = engine::Utf16Prefix(name, Formatter::MAX_NAME_CHAR_COUNT);
    line += engine::EscapeMarkup(kept);
    if (kept.size() < name.size()) line += "...";
}

void AppendColoredLine(std::string& text, std::string_view color, const auto& line) {
    fmt::format_to(std::back_inserter(text), Formatter::COLOR_FORMAT, color, line);
    text += '\n';
}

}  // namespace

std::span<const InGameLeaderboardItem> SinglePlayerInGameLeaderboardDatasource::LeaderboardItems(
    int visibleCount, bool alwaysIncludePlayer) {
    _items.clear();
    const PlayerSpawnManager* spawner = PlayerSpawnManager::Current;
    if (!spawner) return _items;

    // The spawner sorts its list once a second, but lengths change every frame: a list that says it is ranked must read
    // as ranked, so the rows are sorted by the lengths that they show.
    _ranked.assign(spawner->playerList.begin(), spawner->playerList.end());
    // Reorders the copy, not the spawner's own list.
    SnakeListManager::SortSnakeList(_ranked);
    const auto& snakes = _ranked;
    // The index of the last row, not a count: 5 visible rows and 3 snakes give 2, and an empty
    // arena gives -1.
    const int last = std::min(visibleCount, static_cast<int>(snakes.size())) - 1;
    if (last < 0) return _items;

    const SnakeController* player = spawner->PlayerSnake;
    const auto found = std::ranges::find(snakes, player, &Ref<SnakeController>::Get);
    const int playerIndex = found == snakes.end() ? -1 : static_cast<int>(found - snakes.begin());

    // Stops one short of the last slot so that the player can take it. With 5 visible rows and the
    // player in 12th place, the ranks read 1, 2, 3, 4, 12. A highlighted row further up, the
    // player's or a watched snake's, keeps the slot from being claimed this way.
    for (int i = 0; i < last; ++i) AddRow(snakes[i], i, i == playerIndex);
    if (alwaysIncludePlayer && playerIndex >= 0 &&
        std::ranges::none_of(_items, &InGameLeaderboardItem::IsHighlighted)) {
        AddRow(player, playerIndex, true);
    } else if (last != playerIndex) {
        AddRow(snakes[last], last, false);
    }
    return _items;
}

void SinglePlayerInGameLeaderboardDatasource::AddRow(const SnakeController* snake, int index, bool isPlayer) {
    // A missing snake leaves no row, and the ranks after it keep their numbers.
    if (!snake) return;
    if (isPlayer) _playerRank = index;
    const auto* named = dynamic_cast<const IPlayerName*>(snake);
    _items.push_back({.IsPlayer = isPlayer,
                      .Name = named ? named->PlayerName() : "",
                      .Rank = index + 1,
                      .Score = snake->GetScore(),
                      .IsSpectatorTarget = snake->IsSpectateFocus});
}

void SinglePlayerInGameLeaderboardColorSettings::InitDefaultColors() {
    _defaultTextColor = ColorCatalog::Hex::OffWhite;
    _playerTextColor = ColorCatalog::Hex::Teal;
    _defaultCrownColor = ColorCatalog::Color::OffWhite;
    _playerCrownColor = ColorCatalog::Color::Teal;
    // The defaults are set first, so an event colour that cannot be read falls back to them, each
    // of the two on its own.
    if (const liveevents::SnakeLiveEvent* event = ThemingEvent()) {
        TakeColor(event->UI.LiveEventInGameLeaderboardDefaultColor(), _defaultTextColor, _defaultCrownColor);
        TakeColor(event->UI.LiveEventLeaderboardPlayerNameColor(), _playerTextColor, _playerCrownColor);
    }
}

void DefaultInGameLeaderboardItemsFormatter::FormatItems(std::span<const InGameLeaderboardItem> items,
                                                         const IInGameLeaderboardColorSettings& colorSettings,
                                                         std::string& formattedNames, std::string& formattedScores,
                                                         Color& crownColor) const {
    formattedNames.clear();
    formattedScores.clear();
    core::RecycledStringBuilder line;
    for (const InGameLeaderboardItem& item : items) {
        line->clear();
        AppendRank(*line, item.Rank);
        AppendName(*line, item.Name);
        const std::string& color = colorSettings.TextHexColorForItem(item);
        AppendColoredLine(formattedNames, color, *line);
        AppendColoredLine(formattedScores, color, item.Score);
    }
    // With no rows there is no front item, so the caller's crown colour stays as it was.
    if (!items.empty()) crownColor = colorSettings.CrownColorForItem(items.front());
}

}  // namespace game
