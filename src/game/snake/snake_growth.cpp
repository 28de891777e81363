// How a SnakeController's length becomes parts and size, and how the parts are dressed.

#include "app/context/log.h"
#include "engine/base/saturating.h"
#include "game/boosts/snake_boost_controller.h"
#include "game/match/meta_manager.h"
#include "game/names/player_name_text_controller.h"
#include "game/pellets/pellet_manager.h"
#include "game/snake/snake_controller.h"
#include "skins/catalogue/skin.h"
#include "skins/catalogue/skin_controller.h"

namespace game {
namespace {

/// Seconds of burst that one unit of length pays for.
constexpr float EjectMassInterval = 0.1f;
// Relative to the head: on a head of scale 2 the smoke comes out at 6.
constexpr float SmokeScale = 3;

}  // namespace

// The length beyond the starting amount, which is what earns parts and size. Shorter snakes get 0,
// not a negative number that would eat into the minimum body.
int SnakeController::GetSignificantLength() const {
    return std::max(0, engine::SaturatingSubtract(_length, SignificantLengthStart));
}

int SnakeController::MaxBodyPart() const {
    return metaManager::SnakeMaxBodyCount();
}

// The minimum plus one part for each full share of significant length. With a minimum of 5, a
// factor of 10 and a significant length of 37, that is 5 + 3 = 8. A factor of zero or less earns
// nothing. The maximum isn't applied here but in AddBodyPart.
int SnakeController::TargetPartCount() const {
    const int lengthPerPart = metaManager::SnakeBodyCountFactor();
    const int earned = lengthPerPart > 0 ? GetSignificantLength() / lengthPerPart : 0;
    return std::max(1, engine::SaturatingAdd(metaManager::SnakeMinBodyCount(), earned));
}

void SnakeController::AddLength(int value) {
    _length = engine::SaturatingAdd(_length, value);
    // One call adds one part at most, however large the value; later calls catch up. With a target
    // of 8, a body of 8 still grows to 9, while RemoveLength shrinks only from 10 down. So 9 is
    // stable both ways, and small changes of length don't make the tail flicker.
    if (BodyPartCount() <= TargetPartCount()) AddBodyPart();
    UpdateSize(false);
}

void SnakeController::RemoveLength(int value) {
    _length = engine::SaturatingSubtract(_length, value);
    // The target is at least 1, so a body that loses a part here has three or more, and
    // RemoveBodyPart can count on a part being left.
    if (BodyPartCount() - 1 > TargetPartCount()) RemoveBodyPart();
    UpdateSize(false);
}

void SnakeController::AppendPart(Vec2 position, engine::Rotation rotation) {
    BodyList.push_back({.Position = position, .Rotation = rotation, .SpawnPosition = position});
    // Done after the push, since the sprite depends on the new count and the former tail needs a
    // new one too.
    UpdateSkinSprite(BodyPartCount() - 1);
}

void SnakeController::AddBodyPart() {
    if (BodyList.empty() || BodyPartCount() >= MaxBodyPart()) return;
    BodyPart& oldTail = BodyList.back();
    // The new part starts on the very spot of the old tail, so an old tail that hasn't moved yet
    // is hidden beneath it. RepositionBodyParts shows hidden parts later.
    if (_refactorShowSnakeTail && !oldTail.IsMovedFromSpawn(true)) oldTail.Hide();
    // May move the parts in memory, so oldTail must not be used after this. Its position and
    // rotation are passed by value for the same reason.
    AppendPart(oldTail.Position, oldTail.Rotation);
    BodyList.back().IsHidden = !_refactorShowSnakeTail;
    OnBodyPartAdded(BodyList.back());
}

void SnakeController::RemoveBodyPart() {
    // Taken out of the list first, but kept alive for the glow and the callback below.
    BodyPart removed = std::move(BodyList.back());
    BodyList.pop_back();
    SnakeBoostController::DisableInvincibilityGlowOnBodyPart(removed);
    OnBodyPartRemoved(removed);
    // The part that is now last has to be dressed as the tail.
    UpdateSkinSprite(BodyPartCount() - 1);
    if (_refactorShowSnakeTail) BodyList.back().IsHidden = false;
}

// Only works out the size; ApplySize puts it on the snake. With a scale of 2, a minimum of 1, a
// factor of 100 and a significant length of 50, it is 2 * (1 + 0.5) = 3, unless the maximum is
// lower.
void SnakeController::UpdateSize(bool forced) {
    if (_isDying) return;
    const auto lengthPerSize = static_cast<float>(metaManager::SnakeBodySizeFactor());
    const float earned = lengthPerSize > 0 ? static_cast<float>(GetSignificantLength()) / lengthPerSize : 0;
    _size = std::min(metaManager::SnakeMaxBodySize(),
                     metaManager::SnakeBodyScale() * (metaManager::SnakeMinBodySize() + earned));
    _forcedUpdateSize = forced;
}

void SnakeController::ApplySize() {
    _lastUpdatedSize = _size;
    SetPartScale(_size);
    OnSizeUpdate(HeadTransform->LocalScale());
}

void SnakeController::SetPartScale(float scale) {
    // Also the width at which UpdatePath and DrawCorpse stamp the body into the collision board.
    _cachedScale = scale;
    const Vec3 scales(scale, scale, 1);
    HeadTransform->SetLocalScale(scales);
    // The smoke is a child of the head, and so has the head's scale on top of this.
    if (Boost && Boost->Smoke()) Boost->Smoke()->SetScale(Vec3(SmokeScale));
    if (PlayerNameText) PlayerNameText->SetSize(_size, scales, scales);
}

void SnakeController::SetSkin(int skinID, bool resetSkin) {
    skins::SkinController* catalogue = skins::SkinController::Current;
    if (!catalogue) return;
    _currentSkin = catalogue->GetSkin(skinID);
    if (!_currentSkin) {
        _currentSkin = catalogue->DefaultOrFallbackSkin();
        app::Log::Warning("Snake Controller", fmt::format("Could not get assigned skin skin: {}, all skins: {}", skinID,
                                                          catalogue->GetAllSkins().size()));
    }
    // Taken from the skin that was found, so after a fallback it differs from skinID.
    EquippedSkinID = _currentSkin->ID;
    // Without a reset the parts keep their old sprites until UpdateSkinSprite next reaches them.
    if (resetSkin) UpdateWholeSkin();
}

void SnakeController::UpdateSkinSprite(int index) {
    if (!_currentSkin || _currentSkin->ID < 0 || !_currentSkin->IsReady()) return;
    // The part in front may have been the tail until now.
    for (int i = std::max(0, index - 1); i <= index; ++i) {
        BodyList[i].Sprite = _currentSkin->SpriteForSnakePart(i, BodyPartCount());
    }
}

void SnakeController::UpdateWholeSkin() {
    for (int i = 0; i < BodyPartCount(); ++i) UpdateSkinSprite(i);
}

void SnakeController::EjectMass(float deltaTime) {
    if (BodyList.empty() || !IsAlive()) return;
    const bool hasTailSprite = _currentSkin && _currentSkin->IsReady() && _currentSkin->Tail().Sprite;
    // Time left over is carried to the next frame: 0.25 seconds pay for two units and leave about
    // 0.05.
    for (_ejectMassTime += deltaTime; _ejectMassTime >= EjectMassInterval; _ejectMassTime -= EjectMassInterval) {
        // The interval is still used up, so a snake too short to boost doesn't save up a burst for
        // later.
        if (_length <= _minimumBoostLength) continue;
        RemoveLength(1);
        if (Boost) Boost->EnableBoostFX();
        // Looked up after RemoveLength, which may have taken the last part. The pellet wears the
        // part's sprite, so a tail with a sprite of its own is passed over for the part in front.
        const BodyPart& part = BodyList[BodyList.size() - (hasTailSprite ? 2 : 1)];
        DropPellet(part.Position, EatableObjectType::Ejectable, part);
    }
}

void SnakeController::DropPellet(Vec2 position, EatableObjectType type, const BodyPart& part) {
    if (PelletManager* pellets = PelletManager::Current) pellets->EnqueuePellet({type, position, part.Sprite}, false);
}

}  // namespace game
