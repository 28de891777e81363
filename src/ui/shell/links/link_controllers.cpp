/*
 * Opens the more-games page and the legal pages: web and store links go to the system, a bare page
 * name to the game's web view. Links from the settings or the configuration are unescaped before
 * their kind is decided.
 */
#include "ui/shell/links/link_controllers.h"

#include "app/config/shared_app_config.h"
#include "engine/app/application.h"
#include "engine/app/settings.h"
#include "engine/base/strings.h"
#include "engine/net/url.h"
#include "ui/shell/web_view/web_view_manager.h"
#include "ui/sound_manager.h"

namespace ui {

using app::SharedAppConfig;

bool OpenRemoteLink(const std::string& link) {
    const std::string scheme = engine::AsciiLower(link.substr(0, link.find("://")));
    if (scheme == "http" || scheme == "https" || scheme == "market") return engine::Application::OpenUrl(link);
    engine::LogWarning("Not a web or store link: {}", link);
    return false;
}

void MoreGamesController::MoreGamesButtonPressed() {
    PlayButtonTap();
    OpenRemoteLink(engine::UnescapeUrl(SharedAppConfig::Tuning().MoreGamesLink) + "android");
}

std::string PrivacyAndTermsController::TermsAndConditionsLink() {
    return engine::UnescapeUrl(
        engine::Settings::Get("links.termsOfUse", SharedAppConfig::Tuning().TermsAndConditionsURL));
}

std::string PrivacyAndTermsController::PrivacyPolicyLink() {
    return engine::UnescapeUrl(
        engine::Settings::Get("links.privacyPolicy", SharedAppConfig::Tuning().PrivacyPolicyURL));
}

void PrivacyAndTermsController::Open(const std::string& link) {
    const core::DateTime now = core::DateTime::UtcNow();
    // The difference counts in both directions, so a clock set back by an hour does not block the
    // buttons for that hour.
    if (std::abs((now - _openURLCalledTime).TotalSeconds()) < TapLimitSeconds) return;
    _openURLCalledTime = now;
    PlayButtonTap();
    // A page that the game ships opens in its own web view.
    if (link.find(':') == link.npos) return WebViewManager::Open(engine::EscapeUrl(link));
    OpenRemoteLink(link);
}

}  // namespace ui
