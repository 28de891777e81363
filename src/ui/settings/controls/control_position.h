#pragma once

#include <vector>

#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/text.h"

namespace ui {

enum class ControlPositionType { Default, Higher };
DESCRIBE_ENUM(ControlPositionType, Default, Higher)

/// How high the joysticks and the boost button sit. Only a tablet has the choice, and it belongs to the device.
class ControlPositionHelper {
public:
    static constexpr char ControlPositionTypeKey[] = "ControlPositionType";
    static constexpr char HasAppliedInitialOffsetKey[] = "HasAppliedInitialOffset";

    static bool ShouldApplyControlOffset();
    static bool IsHigherControlsEnabled();
    static bool ShouldApplyInitialControlOffset() { return !HasAppliedInitialControlOffset(); }
    static bool HasAppliedInitialControlOffset();
    /// In canvas units.
    static constexpr float ControlMoveAmount() { return 100; }
};

/// One height to choose. Its toggle belongs to a toggle group.
class ControlPositionToggle : public engine::Component {
public:
    ControlPositionType Type() const { return _type; }
    void SwitchOnWithoutNotify();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnValueChanged(bool isOn);

    Ref<engine::Toggle> _toggle;
    ControlPositionType _type = ControlPositionType::Default;
    Ref<engine::Text> _label;

    DESCRIBE(ControlPositionToggle, (Component), _toggle, _type, _label)
};

/// Shows the stored height, and on anything but a tablet hides itself.
class ControlPositionToggleGroup : public engine::Component {
private:
    void OnEnable() override;

    std::vector<Ref<ControlPositionToggle>> _toggles;

    DESCRIBE(ControlPositionToggleGroup, (Component), _toggles)
};

}  // namespace ui
