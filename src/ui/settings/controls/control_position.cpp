/*
 * Stores the control height a player picks and shows the stored one again at the next visit. Each
 * toggle saves its own type when switched on, while the group only reads, through
 * ControlPositionHelper, and switches the matching toggle on without notifying, so that showing a
 * choice does not store it again.
 */
#include "ui/settings/controls/control_position.h"

#include "core/device/device_spy.h"
#include "engine/storage/preferences.h"
#include "ui/localization/localization_manager.h"

namespace ui {

using engine::Preferences;

void ControlPositionToggle::SwitchOnWithoutNotify() {
    _toggle->SetIsOnWithoutNotify(true);
}

void ControlPositionToggle::OnEnable() {
    _toggle->onValueChanged.Add(this, &ControlPositionToggle::OnValueChanged);
    // The key is made from the enumerator's name: Higher looks up "HigherControlsPositionText".
    _label->text = Localized(fmt::format("{}ControlsPositionText", engine::EnumName(_type)));
}

void ControlPositionToggle::OnDisable() {
    if (_toggle) _toggle->onValueChanged.RemoveAll(this);
}

void ControlPositionToggle::OnValueChanged(bool isOn) {
    // The toggle that loses the choice reports too, and must not store its type over the new one.
    if (!isOn) return;
    Preferences::SetInt(ControlPositionHelper::ControlPositionTypeKey, static_cast<int>(_type));
    Preferences::Save();
}

// At every showing, since a game reset wipes the choice.
void ControlPositionToggleGroup::OnEnable() {
    if (!core::DeviceSpy::IsTablet()) return Owner().SetActive(false);

    const bool isHigher =
        ControlPositionHelper::HasAppliedInitialControlOffset() && ControlPositionHelper::IsHigherControlsEnabled();
    const ControlPositionType shown = isHigher ? ControlPositionType::Higher : ControlPositionType::Default;
    const auto found = std::ranges::find(_toggles, shown, [](const auto& toggle) { return toggle->Type(); });
    if (found != _toggles.end()) (*found)->SwitchOnWithoutNotify();
}

}  // namespace ui
