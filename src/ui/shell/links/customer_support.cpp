/*
 * Builds the support mail from the settings, the project and the device, and hands it to the mail
 * plug-in. The button handler asks CanSendEmail first, because ShowEmail does no check of its own;
 * when mail cannot be sent, a popup says so instead. Nothing is kept between taps: address,
 * subject and body are put together afresh each time.
 */
#include "ui/shell/links/customer_support.h"

#include "app/context/application_info.h"
#include "app/device/android_helpers.h"
#include "app/device/device_info.h"
#include "engine/app/project.h"
#include "engine/app/settings.h"
#include "engine/app/system_info.h"
#include "engine/base/strings.h"
#include "ui/shell/popups/localized_native_popup.h"
#include "ui/sound_manager.h"

namespace ui {

std::string CustomerSupportUtility::SUPPORT_EMAIL() {
    return engine::Settings::Get("support.email", "support@orvane.example");
}

std::string CustomerSupportUtility::Subject() {
    return engine::Project::Current().name + " Android Support";
}

std::string CustomerSupportUtility::Message() {
    return engine::Format("UDID: {0}\nTechnical: {1} / {2} / {3}", app::ApplicationInfo::Udid(),
                          app::ApplicationInfo::Version, app::DeviceInfoUtility::GetDeviceName(), SystemVersion()) +
           "\n\n(Please enter your issue here)";
}

std::string CustomerSupportUtility::SystemVersion() {
    if (!engine::Java::IsAvailable()) return "";
    const std::string description = engine::SystemInfo::OperatingSystem();
    // Keeps what stands before the first " /", so "A 1 / B" gives "A 1". Without that mark find
    // returns npos and substr keeps the whole text.
    return description.substr(0, description.find(" /"));
}

bool CustomerSupportUtility::CanSendEmail() {
    return app::MailPlugin::CanSendMail();
}

void CustomerSupportUtility::ShowEmail() {
    app::MailPlugin::SendMail(SUPPORT_EMAIL(), Subject(), Message());
}

void EmailController::EmailButtonPressed() {
    PlayButtonTap();
    if (CustomerSupportUtility::CanSendEmail()) {
        ShowEmail();
    } else {
        _mailNotYetSetupPopup->Show([popup = _mailNotYetSetupPopup] { popup->Dismiss(); });
    }
}

}  // namespace ui
