/*
 * Builds the label from three static getters and writes it whenever the component is enabled, so a
 * configuration applied while it is showing appears at the next UpdateLabel.
 */
#include "ui/settings/app_version_text.h"

#include "app/config/shared_app_config.h"
#include "app/context/application_info.h"
#include "engine/ui/graphics/text.h"

namespace ui {

void AppVersionText::UpdateLabel() {
    Ref(Owner().GetComponent<engine::Text>())->text =
        fmt::format("v{}, {}, #{}", VersionNameText(), VersionCodeText(), FlightVersionText());
}

std::string AppVersionText::VersionNameText() {
    return app::ApplicationInfo::Version;
}

std::string AppVersionText::VersionCodeText() {
    return app::BuildInfo::BuildNumber();
}

std::string AppVersionText::FlightVersionText() {
    const int version = app::SharedAppConfig::LocalConfig()->FlightVersion;
    // Version 57 reads "57", or "57B" while the binary configuration is in use.
    return fmt::format("{}{}", version, app::AppConfig::IsUsingBinaryConfig() ? "B" : "");
}

}  // namespace ui
