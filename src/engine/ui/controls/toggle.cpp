/*
 * A toggle that goes on switches off the others in its group before it raises its own event, so
 * listeners to that event find the group already settled. Toggles and group keep references to
 * each other, and SetGroup updates both sides.
 */
#include "engine/ui/controls/toggle.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* group) {
    if (_group) std::erase(_group->_toggles, this);
    _group = group;
    if (!group) return;
    group->Add(*this);
    // A newcomer that is on wins over the one that was on before.
    if (_isOn) group->SwitchOffAllBut(*this, true);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    const bool mustStayOn = _isOn && _group && !_group->allowSwitchOff;
    if (!IsInteractable() || mustStayOn) return;
    SetIsOn(!_isOn);
    // Afterwards, so that a switch for sound is heard going on and not going off.
    SoundClick();
}

void Toggle::Awake() {
    // Setting the same group again enters the toggle in the group's list.
    SetGroup(_group);
    ShowValue();
}

void Toggle::Set(bool isOn, bool notifies) {
    if (isOn == _isOn) return;
    _isOn = isOn;
    ShowValue();
    if (_group && isOn) {
        _group->Add(*this);
        _group->SwitchOffAllBut(*this, notifies);
    }
    if (notifies) onValueChanged.Invoke(isOn);
}

void Toggle::ShowValue() const {
    if (_whenOn) _whenOn->SetActive(_isOn);
    if (_whenOff) _whenOff->SetActive(!_isOn);
}

Toggle* ToggleGroup::ActiveToggle() const {
    const auto on = std::ranges::find_if(_toggles, [](const Toggle* toggle) { return toggle && toggle->IsOn(); });
    return on == _toggles.end() ? nullptr : on->Get();
}

void ToggleGroup::Add(Toggle& toggle) {
    // Clears out destroyed toggles and an earlier entry of this one, so adding twice is harmless.
    std::erase_if(_toggles, [&](const Toggle* known) { return !known || known == &toggle; });
    _toggles.emplace_back(&toggle);
}

void ToggleGroup::SwitchOffAllBut(const Toggle& chosen, bool notifies) {
    // Loops over a copy, because listeners may add or remove toggles meanwhile.
    for (Toggle* toggle : std::vector(_toggles)) {
        if (toggle && toggle != &chosen) toggle->Set(false, notifies);
    }
}

}  // namespace engine
