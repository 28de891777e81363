#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/object.h"
#include "game/match/game_state.h"

namespace game {

class SnakeController;

struct InGameLeaderboardItem {
    bool IsPlayer = false;
    std::string Name;
    /// From 1.
    int Rank = 0;
    int Score = 0;
    bool IsSpectatorTarget = false;

    bool IsHighlighted() const { return IsPlayer || IsSpectatorTarget; }
};

/// Where the top list gets its rows.
class IInGameLeaderboardDatasource {
public:
    virtual ~IInGameLeaderboardDatasource() = default;

    /// From 0, as of the last time that the player had a row; -1 before that.
    virtual int PlayerRank() const = 0;
    virtual game::GameType GameType() const = 0;
    /// Good until the next call. With `alwaysIncludePlayer`, a player further down takes the last row.
    virtual std::span<const InGameLeaderboardItem> LeaderboardItems(int visibleCount, bool alwaysIncludePlayer) = 0;
};

class IInGameLeaderboardColorSettings {
public:
    virtual ~IInGameLeaderboardColorSettings() = default;

    virtual void InitDefaultColors() = 0;
    /// Such as "#64FFFFFF".
    virtual const std::string& TextHexColorForItem(const InGameLeaderboardItem& item) const = 0;
    virtual Color CrownColorForItem(const InGameLeaderboardItem& item) const = 0;
};

class IInGameLeaderboardItemsFormatter {
public:
    virtual ~IInGameLeaderboardItemsFormatter() = default;

    /// Replaces the two rich texts, which have a line for each row.
    virtual void FormatItems(std::span<const InGameLeaderboardItem> items,
                             const IInGameLeaderboardColorSettings& colorSettings, std::string& formattedNames,
                             std::string& formattedScores, Color& crownColor) const = 0;
};

/// The snakes of the arena, longest first.
class SinglePlayerInGameLeaderboardDatasource : public IInGameLeaderboardDatasource {
public:
    explicit SinglePlayerInGameLeaderboardDatasource(game::GameType gameType) : _gameType(gameType) {}

    int PlayerRank() const override { return _playerRank; }
    game::GameType GameType() const override { return _gameType; }
    std::span<const InGameLeaderboardItem> LeaderboardItems(int visibleCount, bool alwaysIncludePlayer) override;

private:
    void AddRow(const SnakeController* snake, int index, bool isPlayer);

    game::GameType _gameType;
    int _playerRank = -1;
    std::vector<InGameLeaderboardItem> _items;
    std::vector<Ref<SnakeController>> _ranked;
};

/// Grey rows and a teal one for the player, or the colours of the event that is being played.
class SinglePlayerInGameLeaderboardColorSettings : public IInGameLeaderboardColorSettings {
public:
    void InitDefaultColors() override;
    const std::string& TextHexColorForItem(const InGameLeaderboardItem& item) const override {
        return item.IsHighlighted() ? _playerTextColor : _defaultTextColor;
    }
    Color CrownColorForItem(const InGameLeaderboardItem& item) const override {
        return item.IsHighlighted() ? _playerCrownColor : _defaultCrownColor;
    }

private:
    std::string _defaultTextColor;
    std::string _playerTextColor;
    Color _defaultCrownColor;
    Color _playerCrownColor;
};

/// Rank and shortened name in one column, the score in the other.
class DefaultInGameLeaderboardItemsFormatter : public IInGameLeaderboardItemsFormatter {
public:
    static constexpr std::string_view COLOR_FORMAT = "<color={0}>{1}</color>";
    static constexpr std::size_t MAX_NAME_CHAR_COUNT = 10;
    /// Room for the crown.
    static constexpr std::string_view FIRST_PLACE_RANK_FORMAT = "      ";
    static constexpr std::string_view SINGLE_DIGIT_RANK_FORMAT = ".   ";
    static constexpr std::string_view DEFAULT_FORMAT = ". ";

    void FormatItems(std::span<const InGameLeaderboardItem> items, const IInGameLeaderboardColorSettings& colorSettings,
                     std::string& formattedNames, std::string& formattedScores, Color& crownColor) const override;
};

}  // namespace game
