/*
 * Fills the parts of a leaderboard row: rank, name, score, picture, skin preview and highlight,
 * and switches a tab's background. The text setters call BindTexts first, which finds labels not
 * yet set, so they can be called in any order. A part that is not there is passed over, and the
 * rest of the row still fills.
 */
#include "leaderboards/score_cells.h"

#include "app/config/shared_app_config.h"
#include "engine/base/files.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/render/picture_sprite.h"
#include "engine/scene/scene_object.h"
#include "game/names/name_script.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/menu/ui_skin_item.h"
#include "skins/menu/ui_skin_item_manager.h"
#include "ui/shell/file_manager.h"

namespace leaderboards {
namespace {

engine::Text* TextIn(const Ref<engine::SceneObject>& object) {
    return object ? object->GetComponentInChildren<engine::Text>() : nullptr;
}

}  // namespace

void ScoreEntryBase::BindTexts() {
    // A label that is already set is kept, and a search that found nothing is repeated at the next
    // call.
    if (!PlayerRankText) PlayerRankText = TextIn(PlayerRank);
    if (!PlayerNameText) PlayerNameText = TextIn(PlayerName);
}

void ScoreEntryBase::SetRank(const std::string& rank) {
    BindTexts();
    if (PlayerRankText) PlayerRankText->SetText(rank);
}

void ScoreEntryBase::SetPlayerIcon(const std::string& imageName) {
    const auto& pictures = ui::FileManager::Current;
    engine::Image* icon = PlayerIcon ? PlayerIcon->GetComponent<engine::Image>() : nullptr;
    if (!pictures || !icon) return;
    // The icon changes only when the picture loads; otherwise it keeps the sprite it had.
    if (engine::SpritePtr sprite = LoadSprite(pictures->GetFBImagePath(imageName + ".jpeg"))) icon->sprite = sprite;
}

engine::SpritePtr ScoreEntryBase::LoadSprite(const std::filesystem::path& path) {
    if (path.empty()) return nullptr;
    const std::optional<std::string> bytes = engine::ReadFile(path);
    return bytes ? engine::SpriteFromPicture(path.filename().string(), *bytes) : nullptr;
}

void ScoreEntryBase::SetPlayerName(const std::string& name) {
    BindTexts();
    if (!PlayerNameText) return;
    std::string shown = name;
    if (engine::Trim(shown).empty()) {
        // Drawn anew at each call, so a row without a name may show another one when it is filled
        // again.
        shown = game::nameScript::GenerateDefaultPlayerName(static_cast<int>(engine::Random::Range(0, 1000)));
    }
    // Names come from players, so markup in them is shown as plain characters instead of changing
    // the look of the row.
    PlayerNameText->richText = false;
    PlayerNameText->SetText(std::move(shown));
}

void LeaderboardScoreCell::BindTexts() {
    ScoreEntryBase::BindTexts();
    if (!PlayerScoreText) PlayerScoreText = TextIn(PlayerScore);
}

void LeaderboardScoreCell::SetPlayerScore(const std::string& score) {
    BindTexts();
    if (PlayerScoreText) PlayerScoreText->SetText(score);
}

void LeaderboardScoreCell::SetPlayerSnake(int skinID) {
    const auto& catalogue = skins::SkinController::Current;
    const auto& previews = skins::UISkinItemManager::Instance;
    if (!catalogue || !previews || !PlayerSnake) return;
    skins::SkinPtr skin = catalogue->GetSkin(skinID);
    // An unknown or disabled skin is replaced by the default one from the settings; if that is
    // missing too, the preview stays as it was.
    if (!skin || !skin->Enabled) skin = catalogue->GetSkin(app::SharedAppConfig::Tuning().DefaultSkinID);
    if (!skin) return;
    // Spawned once for each cell and then set up again, so refilling a row does not pile up
    // previews.
    if (!item) item = &previews->SpawnUISkinItem(*PlayerSnake);
    item->Setup(skin, false, 1, false, true);
}

void LeaderboardScoreCell::SetPlayer(bool isPlayer) {
    _isPlayer = isPlayer;
    UpdateUI(isPlayer);
}

void LeaderboardScoreCell::UpdateRectTransform(bool isPlayer) {
    auto& rect = engine::RectTransform::Of(Owner());
    // The player's own row is 10 wider and 5 taller than the others. SetPlayer does not change the
    // size, only the highlight.
    rect.SetSizeDelta(isPlayer ? Vec2(485, 40) : Vec2(475, 35));
}

void LeaderboardScoreCell::UpdateUI(bool isPlayer) {
    if (PlayerHighlight) PlayerHighlight->SetActive(isPlayer);
}

void TabButton::SetBackground(bool shown) {
    if (background) background->SetActive(shown);
}

}  // namespace leaderboards
