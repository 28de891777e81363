/*
 * Turns an opened store link into a saved visit and a notice on screen. The notice is built at the
 * first such link and then only hidden and shown again, with its texts set anew each time so that
 * they follow the current language. Closing runs from `StoreNotice::OnClose` back to
 * `StoreApp::Close` through the `store` pointer set when the notice is built.
 */
#include "platform/store/store_app.h"

#include "engine/app/application.h"
#include "engine/app/project.h"
#include "engine/base/strings.h"
#include "engine/scene/registry.h"
#include "engine/scene/templates.h"
#include "engine/ui/graphics/text.h"
#include "platform/screen_texts.h"

namespace platform {
namespace {

constexpr std::string_view StorePage = "market://details?id=";
constexpr std::size_t KeptVisits = 20;

}  // namespace

StoreApp::StoreApp() {
    engine::Application::UrlOpened.Add(this, &StoreApp::OnUrlOpened);
}

void StoreApp::OnUrlOpened(const std::string& url) {
    if (!engine::AsciiLower(url).starts_with(StorePage)) return;
    const std::string id = url.substr(StorePage.size());
    _state->visits.push_back(id);
    // One visit is added at a time, so dropping the oldest is enough: the 21st pushes out the
    // first. Repeated ids each take a place.
    if (_state->visits.size() > KeptVisits) _state->visits.erase(_state->visits.begin());
    _state.Save();

    if (!_notice) {
        engine::Registry::Add<StoreNotice>();
        engine::SceneObject& root = engine::Instantiate(engine::LoadTemplate("platform/store_notice"));
        root.KeepAcrossScenes();
        _notice = &root;
        root.GetComponent<StoreNotice>()->store = this;
    }
    // Only this game's page is known here.
    const bool isThisGame = id == engine::Project::Current().identifier;
    _notice->FindChild("Store/Panel/Content/AppName")->GetComponent<engine::Text>()->text =
        isThisGame ? engine::Project::Current().name : id;
    const auto show = [this](const char* path, const char* key, std::string_view fallback) {
        _notice->FindChild(path)->GetComponentInChildren<engine::Text>()->text = ScreenText(ScreenTexts, key, fallback);
    };
    show("Store/Panel/Ribbon/Title", "storeTitle", "Store");
    show("Store/Panel/Content/Notice", "storeNotice",
         "This computer has no app store, so there is no page to open here.");
    show("Store/Panel/Content/StoreClose", "ok", "OK");
    UseLanguageFont(*_notice);
    _notice->SetActive(true);
}

void StoreApp::Close() {
    if (_notice) _notice->SetActive(false);
}

void StoreNotice::OnClose() {
    if (store) store->Close();
}

}  // namespace platform
