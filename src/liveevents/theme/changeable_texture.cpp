#include "liveevents/theme/changeable_texture.h"

#include "engine/ui/graphics/image.h"
#include "game/match/game_state.h"

namespace liveevents {

using game::GameType;

bool ChangeableTexture::ShouldApplyNewTexture(GameType gameType) {
    if (gameType == CurrentTextureGameType && !isFirstTimeChecking) return false;
    CurrentTextureGameType = gameType;
    isFirstTimeChecking = false;
    return true;
}

void ChangeableTexture::ChangeTextureForGameType(GameType gameType) {
    if (!IgnoreUpdate && gameType == GameType::Leaderboard) return ApplyLeaderboardTexture();
    if (!IgnoreUpdate && gameType == GameType::Event) return ApplyEventTexture();
    ApplyDefaultTexture();
}

void ChangeableImageTexture::ApplyDefaultTexture() {
    if (image && defaultSprite) image->SetSprite(defaultSprite);
}

}  // namespace liveevents
