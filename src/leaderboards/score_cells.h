#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/rect_transform.h"

namespace skins {
class UISkinItem;
}

namespace leaderboards {

/// A row of a board: its rank, a name and an icon. Names come from other players, so they are shown as they are.
class ScoreEntryBase : public engine::Component {
public:
    virtual void SetRank(const std::string& rank);
    /// A blank name becomes a made-up one such as "Player042".
    void SetPlayerName(const std::string& name);
    /// Shows the downloaded picture "<imageName>.jpeg" of the player pictures' folder on the icon; nothing without it.
    void SetPlayerIcon(const std::string& imageName);
    /// None for an empty path, a missing file or one that is no picture.
    static engine::SpritePtr LoadSprite(const std::filesystem::path& path);

protected:
    void Awake() override { BindTexts(); }
    /// Finds the row's texts. A row can be filled before it was ever shown, and so before it woke, as a popup does
    /// while it is still hidden; the setters bind the texts themselves for that.
    virtual void BindTexts();

    Ref<engine::SceneObject> PlayerRank, PlayerIcon, PlayerName;
    Ref<engine::Text> PlayerRankText, PlayerNameText;

    DESCRIBE(ScoreEntryBase, (engine::Component), PlayerRank, PlayerIcon, PlayerName)
};

/// A row of the global board, with the snake of the skin its player wore.
class LeaderboardScoreCell : public ScoreEntryBase {
public:
    virtual void SetPlayerScore(const std::string& score);
    /// The configured default skin stands in for one that the catalogue lacks or has switched off.
    void SetPlayerSnake(int skinID);
    void SetPlayer(bool isPlayer);
    void UpdateRectTransform(bool isPlayer);
    /// Restyles the player's own row.
    virtual void UpdateUI(bool isPlayer);

protected:
    void BindTexts() override;

    Ref<engine::SceneObject> PlayerSnake, PlayerScore;
    Ref<engine::Image> _backgroundImage;
    /// Shown on the player's own row only.
    Ref<engine::SceneObject> PlayerHighlight;
    Ref<engine::Text> PlayerScoreText;
    Ref<skins::UISkinItem> item;
    bool _isPlayer = false;

    DESCRIBE(LeaderboardScoreCell, (ScoreEntryBase), PlayerSnake, PlayerScore, _backgroundImage, PlayerHighlight)
};

/// A tab of a board's header; the selected one hides its resting background.
class TabButton : public engine::Component {
public:
    void SelectButton() { SetBackground(false); }
    void DeselectButton() { SetBackground(true); }

private:
    void SetBackground(bool shown);

    Ref<engine::SceneObject> background;

    DESCRIBE(TabButton, (engine::Component), background)
};

}  // namespace leaderboards
