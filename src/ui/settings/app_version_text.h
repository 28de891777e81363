#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ui {

/// Shows the app's version, its build and the configuration's version in the Text beside it: "v2.3.0, 412, #57".
class AppVersionText : public engine::Component {
public:
    void UpdateLabel();

    static std::string VersionNameText();
    static std::string VersionCodeText();
    /// A trailing "B" shows that no served configuration has been applied.
    static std::string FlightVersionText();

private:
    void OnEnable() override { UpdateLabel(); }

    DESCRIBE(AppVersionText, (Component))
};

}  // namespace ui
