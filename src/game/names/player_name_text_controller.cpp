/*
 * Sets the text, colour, scale and place of a snake's name label. SetSize stores the head's
 * height, which SetPosition multiplies into the lift, so a new size raises or lowers the label
 * only at the next SetPosition.
 */
#include "game/names/player_name_text_controller.h"

#include "core/text/color_helper.h"
#include "engine/base/strings.h"
#include "engine/text/markup.h"
#include "engine/text/world_text.h"
#include "game/match/meta_manager.h"

namespace game {
namespace {

/// For a snake that is at least half grown.
constexpr float LargeNameScale = 5;

}  // namespace

const std::string& playerNameTextController::NameText() const {
    static const std::string none;
    return _nameUIText ? _nameUIText->text : none;
}

void playerNameTextController::setName(std::string_view name) {
    if (_nameUIText && !engine::Trim(name).empty()) _nameUIText->text = engine::StripMarkup(name);
}

void playerNameTextController::setNameColor(bool isFriend) {
    _nameUIText->color =
        core::ColorHelper::HexStringToColor(isFriend ? DefaultFriendNameColor : DefaultPlayerNameColor);
}

void playerNameTextController::SetSize(float scale, Vec3 cachedScale, const engine::SceneObject* head) {
    SetSize(scale, cachedScale, head ? head->LocalScale() : cachedScale);
}

// From half of SnakeMaxBodySize up, x and y become headScale * 5 / cachedScale: a head of 3 with a
// cached scale of 2 gives 7.5. A zero in cachedScale's x or y can't be divided by, so it takes the
// default scale.
void playerNameTextController::SetSize(float scale, Vec3 cachedScale, Vec3 headScale) {
    _headSize = headScale.y;
    const bool isLarge = scale >= metaManager::SnakeMaxBodySize() / 2 && cachedScale.x != 0 && cachedScale.y != 0;
    _playerNameTransform->SetLocalScale(isLarge ? Vec3(Vec2(headScale) * LargeNameScale / Vec2(cachedScale), 0)
                                                : headScale * _defaultPlayerNameScale);
}

void playerNameTextController::SetPosition(Vec3 position) {
    position.y += _headSize * (_crown && _crown->ActiveSelf() ? _liftOverCrown : _lift);
    _playerNameTransform->SetLocalPosition(position);
}

}  // namespace game
