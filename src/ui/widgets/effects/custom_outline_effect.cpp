/*
 * Draws an outline through a delegate that adds one drawing component to the owner and forwards
 * the settings to it. CustomOutlineEffect keeps the settings itself, so a change of algorithm can
 * destroy the old delegate, build another and hand it the same style, distance and colour. The
 * setting handlers do nothing while there is no delegate.
 */
#include "ui/widgets/effects/custom_outline_effect.h"

namespace ui {
namespace {

// Any component type fits that has SetEnabled, SetEffectDistance and SetEffectColor; it is added
// to the owner on construction.
template <class Outline>
class CustomOutlineEffectDelegate : public ICustomOutlineEffectDelegate {
public:
    explicit CustomOutlineEffectDelegate(engine::SceneObject& owner) : _outline(&owner.AddComponent<Outline>()) {}

    void OnDestroy() override {
        // The reference can be empty if the component has gone before its delegate.
        if (!_outline) return;
        // At once, or at the end of the frame it would erase what its successor has drawn.
        _outline->SetEnabled(false);
        engine::Destroy(_outline);
    }
    void SetStyle(OutlineEffectStyle) override {}
    void SetEffectDistance(Vec2 distance) override { _outline->SetEffectDistance(distance); }
    void SetEffectColor(Color color) override { _outline->SetEffectColor(color); }

protected:
    Ref<Outline> _outline;
};

using DefaultCustomOutlineEffectDelegate = CustomOutlineEffectDelegate<OutlineEffect>;
using ToJCustomOutlineEffectDelegate = CustomOutlineEffectDelegate<ToJOutlineEffect>;
using BetterCustomOutlineEffectDelegate = CustomOutlineEffectDelegate<BetterOutlineEffect>;

class CoffeeCustomOutlineEffectDelegate : public CustomOutlineEffectDelegate<UIShadow> {
public:
    using CustomOutlineEffectDelegate::CustomOutlineEffectDelegate;

    void SetStyle(OutlineEffectStyle style) override { _outline->SetStyle(ShadowStyleForEffectStyle(style)); }

private:
    // Thick draws wider at the same distance: Outline8 takes the length of the offset, about 1.41
    // for the default (1, -1), where Outline takes StraightReach.
    static ShadowStyle ShadowStyleForEffectStyle(OutlineEffectStyle style) {
        return style == OutlineEffectStyle::Thick ? ShadowStyle::Outline8 : ShadowStyle::Outline;
    }
};

}  // namespace

std::unique_ptr<ICustomOutlineEffectDelegate> CustomOutlineEffect::EffectForAlgorithm(
    OutlineEffectAlgorithm algorithm) {
    switch (algorithm) {
        case OutlineEffectAlgorithm::Default: return std::make_unique<DefaultCustomOutlineEffectDelegate>(Owner());
        case OutlineEffectAlgorithm::ToJ: return std::make_unique<ToJCustomOutlineEffectDelegate>(Owner());
        case OutlineEffectAlgorithm::Better: return std::make_unique<BetterCustomOutlineEffectDelegate>(Owner());
        case OutlineEffectAlgorithm::Coffee: return std::make_unique<CoffeeCustomOutlineEffectDelegate>(Owner());
    }
    // A value outside the enum gets no delegate, and so no outline.
    return nullptr;
}

void CustomOutlineEffect::InitEffect() {
    // A delegate that already exists is kept, so calling this before Awake does not add a second
    // component.
    if (!_effect) OnAlgorithmChanged();
}

void CustomOutlineEffect::OnAlgorithmChanged() {
    // The old component must be off before the new one draws, as both may write to the same text.
    // The new one knows none of the settings, so all three are sent again below.
    DestroyCurrentEffect();
    _effect = EffectForAlgorithm(_algorithm);
    OnStyleChanged();
    OnEffectDistanceChanged();
    OnEffectColorChanged();
}

void CustomOutlineEffect::OnStyleChanged() {
    if (_effect) _effect->SetStyle(_style);
}

void CustomOutlineEffect::OnEffectDistanceChanged() {
    if (_effect) _effect->SetEffectDistance(_effectDistance);
}

void CustomOutlineEffect::OnEffectColorChanged() {
    if (_effect) _effect->SetEffectColor(_effectColor);
}

void CustomOutlineEffect::DestroyCurrentEffect() {
    // Destroying the delegate object does not remove its component, so OnDestroy has to run before
    // the reset. A second call finds nothing and returns.
    if (_effect) _effect->OnDestroy();
    _effect.reset();
}

}  // namespace ui
