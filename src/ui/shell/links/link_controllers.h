#pragma once

#include <string>

#include "core/time/date_time.h"
#include "engine/scene/component.h"

namespace ui {

/// Opens a web or store link that came from outside. False, with a warning, for any other kind.
bool OpenRemoteLink(const std::string& link);

class MoreGamesController : public engine::Component {
public:
    void MoreGamesButtonPressed();

    DESCRIBE(MoreGamesController, (engine::Component), MoreGamesButtonPressed)
};

/// Opens the legal pages: the settings "links.privacyPolicy" and "links.termsOfUse", or else the configuration's
/// addresses. A web address opens in the browser and a page's bare name in the game's web view. A browser takes a
/// moment to come up, so taps are ignored for a while after one.
class PrivacyAndTermsController : public engine::Component {
public:
    static constexpr double TapLimitSeconds = 3;

    static std::string TermsAndConditionsLink();
    static std::string PrivacyPolicyLink();

    void TermsAndConditionsButtonPressed() { Open(TermsAndConditionsLink()); }
    void PrivacyPolicyButtonPressed() { Open(PrivacyPolicyLink()); }

private:
    void Open(const std::string& link);

    core::DateTime _openURLCalledTime;

    DESCRIBE(PrivacyAndTermsController, (engine::Component), TermsAndConditionsButtonPressed,
             PrivacyPolicyButtonPressed)
};

}  // namespace ui
