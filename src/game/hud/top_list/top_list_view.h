/*
 * Declares the view that holds the top list's widgets and the asset that chooses its background.
 * InitView places and dresses the panel, UpdateView refreshes the crown and the columns, and the
 * size states use the two accessors to animate the panel and the button.
 */
#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/asset_object.h"
#include "engine/scene/component.h"
#include "game/match/game_state.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

/// The top list's panel, with its crown and its two columns.
class InGameLeaderboardView : public engine::Component {
public:
    struct InitViewParams {
        engine::SpritePtr Background;
        float PanelYPos = 0;
        Vec3 PanelScale{1};
    };

    // Each column is one ready-made string for one text widget, so the caller does the formatting
    // and must keep the lines of names and scores in step.
    struct UpdateViewParams {
        Color CrownColor;
        std::string FormattedNames;
        std::string FormattedScores;
    };

    engine::RectTransform* MainPanel() const { return _mainPanel; }
    engine::SceneObject* CollapseButton() const { return _collapseButton; }

    void InitView(const InitViewParams& params);
    void UpdateView(const UpdateViewParams& params);
    void EnableChildViews() { SetChildViewsEnabled(true); }
    void DisableChildViews() { SetChildViewsEnabled(false); }
    void SetChildViewsEnabled(bool isEnabled);

private:
    Ref<engine::Image> _backgroundImage;
    // Takes the position and the scale from InitView; the size states do not touch it.
    Ref<engine::RectTransform> _parentPanel;
    // The size states resize this one, so their tweens do not disturb the placement of the parent
    // panel.
    Ref<engine::RectTransform> _mainPanel;
    Ref<engine::SceneObject> _collapseButton;
    Ref<engine::Image> _crownImage;
    Ref<engine::Text> _playerNames;
    Ref<engine::Text> _playerScores;

    DESCRIBE(InGameLeaderboardView, (engine::Component), _backgroundImage, _parentPanel, _mainPanel, _collapseButton,
             _crownImage, _playerNames, _playerScores)
};

class InGameLeaderBoardBackgroundSpriteProvider : public engine::AssetObject {
public:
    /// The running event's picture for an event game, if there is one; else the default.
    engine::SpritePtr ProvideForGameType(GameType gameType) const;

private:
    // Also the answer for a themed game when no event is running or the event has no such sprite.
    engine::SpritePtr _defaultBackground;

    DESCRIBE(InGameLeaderBoardBackgroundSpriteProvider, (engine::AssetObject), _defaultBackground)
};

}  // namespace game
