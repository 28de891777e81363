#pragma once

#include <vector>

#include "core/runtime/asset_singleton.h"
#include "devtools/menu/debug_items.h"
#include "engine/base/color.h"

namespace devtools {

/// The developer menu's settings: in which builds it exists, how its button looks, and its items. The menu exists
/// only where the level allows it, so a player's release build never makes it and never spends a frame on it.
class DebugUI : public core::AssetSingleton<DebugUI> {
public:
    static constexpr EnableLevel DEFAULT_ENABLE_LVL = EnableLevel::DebugBuild;
    /// The setting in settings.json that raises (or lowers) the level of this installation, by name or number.
    static constexpr std::string_view LevelSetting = "developerMenuLevel";

    enum class ToggleAnchor { BottomLeft = 0, CenterLeft = 1, TopLeft = 2 };
    DESCRIBE_NESTED_ENUM(ToggleAnchor, BottomLeft, CenterLeft, TopLeft)

    /// Makes the menu when this build allows it; the engine calls it once the first scene has loaded.
    static void CreateMenu();
    /// True in a developer build: the dev preset's, or one with the setting "developmentBuild".
    static bool IsDebug();
    /// Whether something of that level stays out of this build.
    static bool ShouldSkip(EnableLevel level);
    /// The asset's level, unless the installation's setting names another.
    EnableLevel Level() const;

    static const std::vector<FunctionInfo>& Items();
    static Color ToggleHideColor();
    static Color ToggleShowColor();
    ToggleAnchor GetToggleAnchor() const { return debugMenuButtonAnchor; }
    bool VisibleMenuButton() const { return visibleMenuButton; }
    bool OpenUIOnLaunch() const { return openUIOnLaunch; }

    EnableLevel enabledIn = DEFAULT_ENABLE_LVL;
    bool visibleMenuButton = true;
    bool openUIOnLaunch = false;
    ToggleAnchor debugMenuButtonAnchor = ToggleAnchor::BottomLeft;
    Color toggleHideColor = Color::Clear;
    Color toggleShowColor = Color::White;
    std::vector<FunctionInfo> items;

    DESCRIBE(DebugUI, (AssetSingleton), enabledIn, visibleMenuButton, openUIOnLaunch, debugMenuButtonAnchor,
             toggleHideColor, toggleShowColor, items)
};

}  // namespace devtools
