#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ui {

class LocalizedNativePopup;

/// The mail to customer support, with what they need to know already filled in.
class CustomerSupportUtility {
public:
    /// The setting "support.email".
    static std::string SUPPORT_EMAIL();
    static std::string Subject();
    static std::string Message();
    static std::string SystemVersion();

    static bool CanSendEmail();
    static void ShowEmail();
};

/// A button's way to that mail. In a scene: `<EmailController mailNotYetSetupPopup="@objects/shell/no_mail_alert"/>`.
class EmailController : public engine::Component {
public:
    static void ShowEmail() { CustomerSupportUtility::ShowEmail(); }

    void EmailButtonPressed();

private:
    Ref<LocalizedNativePopup> _mailNotYetSetupPopup;

    DESCRIBE(EmailController, (engine::Component), _mailNotYetSetupPopup, EmailButtonPressed)
};

/// Support by chat, which this game does not offer.
class HelpchatterController : public engine::Component {
    DESCRIBE(HelpchatterController, (engine::Component))
};

}  // namespace ui
