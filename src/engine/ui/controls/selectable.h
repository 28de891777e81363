#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/wired_event.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/graphics/image.h"

namespace engine {

/// How a control shows that it is pressed or out of use.
enum class Transition {
    None,
    ColorTint,   ///< tints the object and all below it
    SpriteSwap,  ///< only swaps the target's sprite
    Animation,   ///< tints, and eases to a smaller size while pressed
};
DESCRIBE_ENUM(Transition, None, ColorTint, SpriteSwap, Animation)

enum class ControlState { Normal, Pressed, Disabled };

/// What all controls share: they can be pressed, selected and put out of use, and show it. None of that touches the
/// object's scale or its graphics' colours, so the game is free to animate those.
class Selectable : public UiComponent,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    /// An audible control was clicked. The game answers with its tap sound.
    static inline Event<> AudibleClick;

    bool audible = false;
    Transition transition = Transition::ColorTint;
    Color pressedColor{0.84f, 0.84f, 0.88f};
    Color disabledColor{0.8f, 0.8f, 0.8f, 0.6f};
    /// Any transition but None shows these, where they are given, on the target.
    SpritePtr pressedSprite;
    SpritePtr disabledSprite;
    float pressedZoom = 0.94f;
    /// For transitions of the game's own.
    Event<ControlState> stateChanged;

    /// Its own switch.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Also asks the groups above it.
    bool IsInteractable() const;
    ControlState State() const;
    /// By default the object's own image.
    Image* TargetGraphic() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    /// Something else, or nothing, has become the selected object.
    virtual void OnDeselect() {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void SoundClick() const {
        if (audible) AudibleClick.Invoke();
    }

private:
    void Show(ControlState state);

    bool _interactable = true;
    Ref<Image> _targetGraphic;
    bool _isDown = false;
    bool _isPointerInside = false;
    ControlState _shownState = ControlState::Normal;
    Transition _shownTransition = Transition::None;

    DESCRIBE(Selectable, (UiComponent), audible, transition, pressedColor, disabledColor, pressedSprite, disabledSprite,
             pressedZoom, _interactable, _targetGraphic, SetInteractable)
};

}  // namespace engine
