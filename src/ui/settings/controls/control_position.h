#pragma once

#include <vector>

#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/text.h"
#include "game/controls/control_position_helper.h"

namespace ui {

using game::ControlPositionHelper;
using game::ControlPositionType;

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
