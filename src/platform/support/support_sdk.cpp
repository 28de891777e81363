/*
 * Answers the Java calls of a support SDK: the constructor binds the method names to members that
 * share the installed app id, the stored user, the listener and one FAQ panel. An install has to
 * succeed first; until then login returns false and showFAQs throws. Showing the panel starts a
 * session, EndSession, which the panel's OnClose reaches, ends it, and Tell passes both to the
 * listener if one is set.
 */
#include "platform/support/support_sdk.h"

#include <nlohmann/json.hpp>

#include "engine/app/system_info.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "engine/scene/templates.h"
#include "engine/ui/graphics/text.h"

namespace platform {
namespace {

using engine::JavaArguments;

constexpr std::size_t ShownQuestions = 3;

// A language code of "pt-BR" tries the keys "pt-BR", "pt" and "en", and the first that holds an
// array wins. A missing or malformed file ends in an empty array, because parse is told not to
// throw and its discarded result is not an object.
nlohmann::json Faqs() {
    const auto text = engine::Resources::TryRead("texts/support_faq.json");
    nlohmann::json all = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!all.is_object()) return nlohmann::json::array();
    const std::string language = engine::SystemInfo::LanguageCode();
    for (const std::string& key : {language, language.substr(0, 2), std::string("en")}) {
        if (all.contains(key) && all[key].is_array()) return all[key];
    }
    return nlohmann::json::array();
}

void Fill(engine::SceneObject& panel, const nlohmann::json& faqs) {
    for (std::size_t index = 0; index < ShownQuestions; ++index) {
        const Ref<engine::SceneObject> entry = panel.FindChild(fmt::format("Faq/Panel/Content/List/Question{}", index + 1));
        if (!entry) continue;
        // With two questions in the list, slots 1 and 2 are shown and slot 3 is hidden, so a
        // shorter list leaves no text from an earlier opening on screen.
        const bool exists = index < faqs.size() && faqs[index].is_object();
        entry->SetActive(exists);
        if (!exists) continue;
        entry->FindChild("Ask")->GetComponent<engine::Text>()->text = faqs[index].value("q", "");
        entry->FindChild("Answer")->GetComponent<engine::Text>()->text = faqs[index].value("a", "");
    }
}

}  // namespace

SupportSdk::SupportSdk() {
    _class.Define("install", [this](const JavaArguments& call) { Install(call); });
    _class.Define("login", [this](const JavaArguments& call) { return Login(call.Text(0)); });
    _class.Define("logout", [this] {
        _user->userId.clear();
        _user->userName.clear();
        _user.Save();
    });
    _class.Define("showFAQs", [this](const JavaArguments& call) { ShowFaqs(call[0].As<std::optional<std::string>>()); });
    _class.Define("setHelpshiftEventsListener", [this](const JavaArguments& call) { _listener = call.Object(0); });
}

SupportSdk::~SupportSdk() {
    // The handlers capture this, so the class is withdrawn before the members they use are
    // destroyed.
    _class.Revoke();
}

void SupportSdk::Install(const JavaArguments& call) {
    if (call.Text(0).empty() || call.Text(1).empty()) {
        throw engine::JavaException("java.lang.IllegalArgumentException: install needs an app id and a domain");
    }
    if (!nlohmann::json::accept(call.Text(2))) {
        throw engine::JavaException("java.lang.IllegalArgumentException: the install configuration is no JSON");
    }
    // Stored only after the checks, so a failed install keeps the earlier app id. IsInstalled
    // tests this string, which is why an empty id is refused.
    _installedApp = call.Text(0);
}

bool SupportSdk::Login(const std::string& json) {
    if (!IsInstalled()) return false;
    const nlohmann::json user = nlohmann::json::parse(json, nullptr, false);
    if (!user.is_object() || !user.contains("userId") || !user["userId"].is_string()) {
        if (_listener) _listener.Call("onUserAuthenticationFailure", "INVALID_AUTH_TOKEN");
        return false;
    }
    _user->userId = user["userId"].get<std::string>();
    _user->userName = user.value("userName", "");
    _user.Save();
    return true;
}

void SupportSdk::ShowFaqs(const std::optional<std::string>& config) {
    if (!IsInstalled()) throw engine::JavaException("java.lang.IllegalStateException: the support SDK is not installed");
    _lastConfig = config.value_or("");
    if (!_panel) {
        engine::Registry::Add<SupportPanel>();
        engine::SceneObject& root = engine::Instantiate(engine::LoadTemplate("platform/support_faq"));
        root.KeepAcrossScenes();
        _panel = &root;
        root.GetComponent<SupportPanel>()->sdk = this;
    }
    // Filled again at each opening, while the panel itself is built once and reused, so a change
    // of language shows up.
    Fill(*_panel, Faqs());
    _panel->SetActive(true);
    Tell("helpshiftSessionStarted");
}

void SupportSdk::EndSession() {
    // Closing a panel that is hidden or not yet built tells the listener nothing.
    if (!_panel || !_panel->ActiveSelf()) return;
    _panel->SetActive(false);
    Tell("helpshiftSessionEnded");
}

void SupportSdk::Tell(const char* eventName) {
    if (_listener) _listener.Call("onEventOccurred", eventName, "{}");
}

void SupportPanel::OnClose() {
    if (sdk) sdk->EndSession();
}

}  // namespace platform
