#pragma once

#include "engine/ui/controls/selectable.h"

namespace engine {

class ToggleGroup;

/// A switch or check box. It shows its state by which of two objects is active.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    WiredEvent<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn) { Set(isOn, true); }
    void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Awake() override;

private:
    friend class ToggleGroup;

    void Set(bool isOn, bool notifies);
    void ShowValue() const;

    bool _isOn = false;
    Ref<SceneObject> _whenOn;
    Ref<SceneObject> _whenOff;
    Ref<ToggleGroup> _group;

    DESCRIBE(Toggle, (Selectable), onValueChanged, _isOn, _whenOn, _whenOff, _group, SetIsOn)
};

/// Of the toggles that name it, at most one is on.
class ToggleGroup : public Component {
public:
    /// Lets a tap switch off the one that is on.
    bool allowSwitchOff = false;

    /// Null when all are off.
    Toggle* ActiveToggle() const;

private:
    friend class Toggle;

    void Add(Toggle& toggle);
    void SwitchOffAllBut(const Toggle& chosen, bool notifies);

    std::vector<Ref<Toggle>> _toggles;

    DESCRIBE(ToggleGroup, (Component), allowSwitchOff)
};

}  // namespace engine
