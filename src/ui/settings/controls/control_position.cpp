#include "ui/settings/controls/control_position.h"

#include "app/prefs/bool_pref.h"
#include "core/device/device_spy.h"
#include "ui/localization/localization_manager.h"

namespace ui {

using engine::Preferences;

bool ControlPositionHelper::ShouldApplyControlOffset() {
    return core::DeviceSpy::IsTablet() && IsHigherControlsEnabled();
}

bool ControlPositionHelper::IsHigherControlsEnabled() {
    return Preferences::GetInt(ControlPositionTypeKey) == static_cast<int>(ControlPositionType::Higher);
}

bool ControlPositionHelper::HasAppliedInitialControlOffset() {
    constexpr app::BoolPref HasApplied(HasAppliedInitialOffsetKey);
    if (!Preferences::HasKey(HasAppliedInitialOffsetKey)) {
        HasApplied.Reset();
        Preferences::Save();
    }
    return HasApplied.Val();
}

void ControlPositionToggle::SwitchOnWithoutNotify() {
    _toggle->SetIsOnWithoutNotify(true);
}

void ControlPositionToggle::OnEnable() {
    _toggle->onValueChanged.Add(this, &ControlPositionToggle::OnValueChanged);
    _label->text = Localized(fmt::format("{}ControlsPositionText", engine::EnumName(_type)));
}

void ControlPositionToggle::OnDisable() {
    if (_toggle) _toggle->onValueChanged.RemoveAll(this);
}

void ControlPositionToggle::OnValueChanged(bool isOn) {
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
