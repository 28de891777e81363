/*
 * Fills the top list's panel with the sprite, position, texts and colours its callers have
 * prepared, and picks the background sprite for a game type. Only a Leaderboard or Event game with
 * a live event running can get a themed background.
 */
#include "game/hud/top_list/top_list_view.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "liveevents/events/live_event_manager.h"

namespace game {

void InGameLeaderboardView::InitView(const InitViewParams& params) {
    _backgroundImage->SetSprite(params.Background);
    // Only the height on screen is set; the x from the layout is kept.
    _parentPanel->SetAnchoredPosition({_parentPanel->AnchoredPosition().x, params.PanelYPos});
    _parentPanel->Owner().SetLocalScale(params.PanelScale);
}

void InGameLeaderboardView::UpdateView(const UpdateViewParams& params) {
    _crownImage->color = params.CrownColor;
    _playerNames->text = params.FormattedNames;
    _playerScores->text = params.FormattedScores;
}

// The background and the collapse button are left alone, so a minimized list can still be opened
// again.
void InGameLeaderboardView::SetChildViewsEnabled(bool isEnabled) {
    _crownImage->SetEnabled(isEnabled);
    _playerNames->SetEnabled(isEnabled);
    _playerScores->SetEnabled(isEnabled);
}

engine::SpritePtr InGameLeaderBoardBackgroundSpriteProvider::ProvideForGameType(GameType gameType) const {
    const liveevents::LiveEventManager* events = liveevents::LiveEventManager::Current;
    const bool isThemed = gameType == GameType::Leaderboard || gameType == GameType::Event;
    if (!isThemed || !events || !events->ActiveLiveEvent()) return _defaultBackground;

    const engine::SpritePtr themed =
        events->ActiveLiveEvent()->Sprites.GetSpriteOfType(liveevents::LiveEventSpriteType::LeaderboardBackground);
    // An event may come without a leaderboard background, and the default stands in for it.
    return themed ? themed : _defaultBackground;
}

}  // namespace game
