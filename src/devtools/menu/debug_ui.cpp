/*
 * Decides whether the developer menu exists in the running build, and creates it if so. CreateMenu
 * takes the level from the settings asset or the installation's setting, lets ShouldSkip compare
 * it with the build, and only then instantiates the templates. The static getters answer with
 * fixed values while no asset is loaded.
 */
#include "devtools/menu/debug_ui.h"

#include "devtools/menu/ui_constructor.h"
#include "engine/app/application.h"
#include "engine/app/settings.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/describe/enum_names.h"
#include "engine/scene/templates.h"
#include "engine/ui/controls/toggle.h"

namespace devtools {

constexpr std::string_view MenuTemplate = "devtools/debug_menu";
/// The cheat switches exist beside the menu that sets them; without them the game plays honestly.
constexpr std::string_view CheatsTemplate = "devtools/cheats";

bool DebugUI::IsDebug() {
#ifdef WRIGGLEHALL_DEVELOPER_BUILD
    return true;
#else
    return engine::Application::IsDevelopmentBuild();
#endif
}

bool DebugUI::ShouldSkip(EnableLevel level) {
    // A debug build requires 2, so DebugBuild and ReleaseBuild pass and Editor is skipped;
    // elsewhere only ReleaseBuild, 3, passes.
    const int required =
        IsDebug() ? static_cast<int>(EnableLevel::DebugBuild) : static_cast<int>(EnableLevel::ReleaseBuild);
    return static_cast<int>(level) < required;
}

EnableLevel DebugUI::Level() const {
    const std::string setting = engine::Settings::Get(LevelSetting);
    if (setting.empty()) return enabledIn;
    // The range is checked before the cast: "3" gives ReleaseBuild, while "7" goes on to the name
    // lookup.
    if (const auto number = engine::ParseNumber<int>(setting); number && *number >= 0 && *number <= 3) {
        return static_cast<EnableLevel>(*number);
    }
    if (const auto named = engine::EnumFromName<EnableLevel>(setting)) return *named;
    engine::LogWarning("The setting {} names no level: {}", LevelSetting, setting);
    return enabledIn;
}

void DebugUI::CreateMenu() {
    const DebugUI* settings = Current;
    if (!settings || ShouldSkip(settings->Level())) return;
    // Comes after the level check, so a build that skips the menu gets no cheat switches either.
    engine::Instantiate(engine::LoadTemplate(CheatsTemplate)).KeepAcrossScenes();
    engine::SceneObject& menu = engine::Instantiate(engine::LoadTemplate(MenuTemplate));
    UIConstructor* builder = menu.GetComponent<UIConstructor>();
    if (!builder) return engine::LogError("The template {} has no menu builder", MenuTemplate);
    builder->ShowUI(settings->openUIOnLaunch);
}

const std::vector<FunctionInfo>& DebugUI::Items() {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<FunctionInfo> none;
    return Current ? Current->items : none;
}

Color DebugUI::ToggleHideColor() {
    return Current ? Current->toggleHideColor : Color::Clear;
}

Color DebugUI::ToggleShowColor() {
    return Current ? Current->toggleShowColor : Color::White;
}

}  // namespace devtools
