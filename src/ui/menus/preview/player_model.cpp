/*
 * Shows a skin as a row of images and lets them sway like a snake. Setup() hands the skin's
 * sprites to the head, neck, body and tail and fills gaps from the skin's body list. The wiggler
 * moves its parts along a sine wave each frame, each part a step further in phase than the one
 * before, and returns them to a rest pose taken before the first move. PlayerModel reaches it only
 * to start and stop it, and does without a wiggler or an animator where none is set.
 */
#include "ui/menus/preview/player_model.h"

#include <ranges>

#include "app/device/device_info.h"
#include "engine/animation/animator.h"
#include "engine/base/clock.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_group.h"
#include "skins/catalogue/skin.h"

namespace ui {
namespace {

constexpr float WaveSpeed = 5;
constexpr float PhasePerPart = 6.8f;
constexpr float Swing = 12;
// Negative, so a taller layout draws its parts closer together: a height of 48 gives a spacing of
// -10 before the clamp.
constexpr float HeightPerSpacing = -4.8f;

}  // namespace

void PlayerModelWiggler::Update() {
    if (!_isAnimating || _images.empty()) return;
    // Taken once, before any part is moved; taken later, it would hold a swung position. The first
    // part's x and rotation serve for all parts.
    if (!_rest) _rest = Rest{_images.front()->LocalPosition().x, _images.front()->LocalRotation()};
    float phase = _clock * wiggleFrequency * WaveSpeed;
    for (engine::SceneObject* part : _images) {
        // The rate at which the sine below changes, so a part tilts most in mid-swing and not at
        // all at the turning points. With size and frequency 1 the swing reaches 12 and this value
        // 60.
        const float sideways = swingSize * Swing * std::cos(phase) * wiggleFrequency * WaveSpeed;
        Place(*part, _rest->x + swingOffset + swingSize * Swing * std::sin(phase),
              engine::Rotation::FromDegrees(rotationMultiplier * sideways - 180));
        phase += propogationDelay * PhasePerPart;
    }
    // Advances only in animated frames, so time spent stopped adds nothing to the phase.
    _clock += engine::Time::DeltaTime();
}

void PlayerModelWiggler::StopWiggle(bool reset) {
    _isAnimating = false;
    // Without a reset the parts stay where the wave left them. Without a rest pose none has been
    // moved yet.
    if (!reset || !_rest) return;
    for (engine::SceneObject* part : _images) Place(*part, _rest->x, _rest->rotation);
}

void PlayerModelWiggler::Place(engine::SceneObject& part, float x, engine::Rotation rotation) {
    // Only x is replaced, which leaves the height and depth of the part as they were.
    Vec3 position = part.LocalPosition();
    position.x = x;
    part.SetLocalPosition(position);
    part.SetLocalRotation(rotation);
}

void PlayerModel::Awake() {
    if (_animator) _animator->SetEnabled(!app::RamHelper::IsLowEndDevice());
}

void PlayerModel::Setup(const skins::SkinPtr& skin, PlayerModelDirection, float scaleMultiplier, bool) {
    // No skin leaves the model as it is, unlike a skin that is not ready, which hides it.
    if (!skin) return;
    // Art without a body is no art, and leaves nothing to show rather than the skin shown before.
    const bool hasArt = skin->IsReady();
    for (engine::Image* image : Images()) image->Owner().SetActive(hasArt);
    if (!hasArt) return;

    const auto show = [&](engine::Image& image, const skins::SkinPart& part) {
        image.SetSprite(part.Sprite);
        image.Owner().SetLocalScale(Vec3(part.Scale, part.Scale, 1) * scaleMultiplier);
    };
    const std::vector<skins::SkinPart>& body = skin->BodyList();
    // Counting starts at the second body part and wraps. With three parts, four body images and no
    // art for neck or tail, the neck gets 1, the body from its last image to its first 2, 0, 1, 2,
    // and the tail 0. An empty list would make the remainder divide by zero, so the return above
    // has to come first.
    std::size_t next = 1;
    const auto nextBodyPart = [&] { return body[next++ % body.size()]; };

    if (_head) show(*_head, skin->Head());
    if (_neck) show(*_neck, skin->Neck().Sprite && skins::Skin::IsNeckEnabled() ? skin->Neck() : nextBodyPart());
    for (engine::Image* image : std::views::reverse(_body)) show(*image, nextBodyPart());
    if (_tail) show(*_tail, skin->Tail().Sprite ? skin->Tail() : nextBodyPart());
}

std::vector<engine::Image*> PlayerModel::Images() const {
    std::vector<engine::Image*> images;
    for (engine::Image* image : {_head.Get(), _neck.Get(), _tail.Get()}) {
        if (image) images.push_back(image);
    }
    // Head, neck and tail may be unset, but the entries of _body are taken without a test and must
    // all be set.
    for (engine::Image* image : _body) images.push_back(image);
    return images;
}

void PlayerModel::SetColor(Color color) {
    for (engine::Image* image : Images()) image->color = color;
}

void PlayerModel::UpdateLayoutGroupSpacing() {
    auto* layout = Owner().GetComponent<engine::VerticalLayout>();
    if (layout)
        layout->SetSpacing(engine::Clamp(layout->Transform().Size().y / HeightPerSpacing, MinSpacing, MaxSpacing));
}

void PlayerModel::StartWiggleAnimation() {
    if (_wiggler) _wiggler->StartWiggle();
}

void PlayerModel::StopWiggleAnimation(bool reset) {
    if (_wiggler) _wiggler->StopWiggle(reset);
}

void PlayerModel::ResetTriggers() {
    // Awake() switches the animator off on low-end devices, where there are no triggers to clear.
    if (!_animator || !_animator->Enabled()) return;
    _animator->ResetTrigger("startAnimation");
    _animator->ResetTrigger("stopAnimation");
}

}  // namespace ui
