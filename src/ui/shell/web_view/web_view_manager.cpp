/*
 * Runs the web view from opening to closing. Open leaves a page and a return state with the
 * manager and activates its object; OnEnable then shows the page, starts the probe and pauses the
 * music. A page name passes through LocalPagePath and CopyLocalPage, which place the shipped file
 * where PageView reads it. Addresses reported by the view reach HandleUrlChange, which times a
 * video until the next web address, a failure or the closing. HideWebView deactivates the object,
 * and OnDisable undoes what OnEnable set up.
 */
#include "ui/shell/web_view/web_view_manager.h"

#include "app/config/shared_app_config.h"
#include "engine/app/application.h"
#include "engine/app/settings.h"
#include "engine/assets/resources.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/net/url.h"
#include "engine/render/screen.h"
#include "engine/scene/templates.h"
#include "game/match/core_game_controller.h"
#include "player/stats/global_game_metric_manager.h"
#include "skins/unlocks/unlock_condition_tracker.h"
#include "ui/localization/localization_helper.h"
#include "ui/shell/popups/localized_native_popup.h"
#include "ui/shell/ui_manager.h"
#include "ui/shell/web_view/page_view.h"
#include "ui/shell/web_view/server_availability_manager.h"
#include "ui/sound_manager.h"

namespace ui {
namespace {

using engine::Settings;

/// Where the pages that the game ships lie among its assets.
constexpr std::string_view ShippedPages = "web/";
constexpr std::string_view PagesFolder = "web";

/// The value of one query parameter of an address, still encoded; empty when it has none.
std::string QueryParameter(std::string_view address, std::string_view name) {
    // Takes the part between the question mark and any fragment. From "?a=1&v=x%20y#t" the name
    // "v" gives "x%20y". A parameter without an equals sign is passed over.
    const std::size_t query = address.find('?');
    if (query == address.npos) return {};
    std::string_view rest = address.substr(query + 1);
    rest = rest.substr(0, rest.find('#'));
    for (const std::string_view pair : engine::Split(rest, '&')) {
        const std::size_t equals = pair.find('=');
        if (pair.substr(0, equals) == name && equals != pair.npos) return std::string(pair.substr(equals + 1));
    }
    return {};
}

std::string HostOf(std::string_view address) {
    const std::size_t start = address.find("://");
    if (start == address.npos) return {};
    const std::string_view rest = address.substr(start + 3);
    // The host ends at the first slash, question mark, hash or colon, so "A.b:80/c" after the
    // scheme gives "a.b". Lower case is needed because VideoSite is in lower case as well.
    return engine::AsciiLower(rest.substr(0, rest.find_first_of("/?#:")));
}

}  // namespace

std::string WebViewManager::SearchUrl() {
    return Settings::Get("webview.searchUrl", app::SharedAppConfig::Tuning().SearchURL);
}

std::string WebViewManager::ProbeUrl() {
    // A setting that is present wins even when it is empty, which leaves the probe off. With
    // neither this setting nor a back end the result is empty too.
    if (Settings::Has("webview.probeUrl")) return Settings::Get("webview.probeUrl");
    const std::string backend = Settings::Get("backend.url");
    return backend.empty() ? "" : backend + "/status";
}

std::string WebViewManager::VideoSite() {
    return engine::AsciiLower(Settings::Get("webview.videoSite", "video.example"));
}

std::string WebViewManager::LocalPagePath(std::string_view name) {
    // A page's name comes from the configuration: it may name a file beside the others, and nothing else.
    const std::filesystem::path relative(name);
    // Backslash and colon are tested by hand because a path treats them as ordinary characters on
    // some platforms. The empty result means refusal, and callers must test for it before using
    // the path.
    if (name.empty() || relative.is_absolute() || relative.has_root_name() || name.find('\\') != name.npos ||
        name.find(':') != name.npos) {
        return {};
    }
    for (const auto& part : relative) {
        // Whole parts are compared, so "a..b.html" and a subfolder such as "legal/a.html" are
        // accepted, while "../a.html" is not.
        if (part == ".." || part == ".") return {};
    }
    return (engine::Application::DataPath() / PagesFolder / relative).string();
}

void WebViewManager::Open(std::string encodedUrl) {
    engine::SceneObject* object = UImanager::current ? UImanager::current->Owner().FindChild("WebView") : nullptr;
    WebViewManager* manager = object ? object->GetComponent<WebViewManager>() : nullptr;
    if (!manager) return engine::LogWarning("There is no web view to open");
    manager->SetNextPage(std::move(encodedUrl));
    // The settings' legal pages lead back to the settings, and the community page to the menu.
    const auto state = game::CoreGameController::CurrentState();
    manager->_returnState = state == game::gameState::onSettingsMenu ? state : game::gameState::onEndMenu;
    // Activation comes last because OnEnable uses up the page set above.
    object->SetActive(true);
}

void WebViewManager::Awake() {
    current = this;
    url = SearchUrl();
    if (noInternetIcon) noInternetIcon->SetActive(false);
    youtubeServerCheck = &Owner().AddComponent<ServerAvailabilityManager>();
    // Bound once for the life of the object, unlike the bus observer, which comes and goes with
    // OnEnable and OnDisable. OnProbeAnswered must therefore check for itself that the view is
    // active.
    youtubeServerCheck->answered.Add(this, &WebViewManager::OnProbeAnswered);
}

void WebViewManager::OnDestroy() {
    // Another manager may have taken this place since, and its entry must stay.
    if (current == this) current = nullptr;
}

void WebViewManager::OnEnable() {
    // Cleared before the page is shown, because ShowUrlInWebView may call HideWebView at once, and
    // that would return early on a flag left from the last closing.
    _isHiding = false;
    ShowUrlInWebView();
    openStart = core::DateTime::Now();
    // A game that plays without a back end has no site that could come back, and its own pages need none: they show.
    const std::string probe = ProbeUrl();
    _awaitingFirstAnswer = !probe.empty();
    if (youtubeServerCheck && !probe.empty()) youtubeServerCheck->CheckServerAvailability(probe);
    app::GlobalObserver::AddObserver<OnServerConnectionChangedEvent>(this, &WebViewManager::OnServerConnectionChanged);
    app::BackButtonService::TryToRegisterAction(this, false);
    if (const auto& sound = SoundManager::Instance) sound->PauseBGM();
}

void WebViewManager::OnDisable() {
    if (view) engine::Destroy(view.Get());
    view = nullptr;
    // Closing the view ends the current video, which is counted if it ran long enough.
    OnDoneWatchingVideo();
    // Probes already sent can still be answered after this.
    if (youtubeServerCheck) youtubeServerCheck->StopCheckingServerAvailability();
    app::GlobalObserver::RemoveObserver<OnServerConnectionChangedEvent>(this,
                                                                        &WebViewManager::OnServerConnectionChanged);
    app::BackButtonService::TryToUnregisterAction(this);
    if (const auto& sound = SoundManager::Instance) sound->UnpauseBGM();
}

PageView* WebViewManager::View() const {
    return view ? view->GetComponent<PageView>() : nullptr;
}

void WebViewManager::ShowUrlInWebView() {
    // The page set by Open is used once and cleared, so a later activation without Open shows the
    // default address.
    const std::string page = _nextPage.empty() ? url : std::exchange(_nextPage, {});
    const std::string decoded = engine::UnescapeUrl(page);
    // This view shows the game's own pages alone; anything else gets the notice.
    const bool canShow = !decoded.starts_with("http") && !LocalPagePath(decoded).empty() &&
                         engine::Resources::Exists(std::string(ShippedPages) + decoded);
    // The page is passed on still encoded because OpenUrlInWebView decodes it itself. Passing the
    // decoded form would decode twice and turn "a%2520b" into "a b" instead of "a%20b".
    if (canShow) return OpenUrlInWebView(page);
    if (!WebviewIsNotInstalledPopup) return HideWebView();
    // The callbacks that close the view are handed over with the first showing only; later ones
    // pass none.
    if (!_WebviewAlertViewInitialized) {
        _WebviewAlertViewInitialized = true;
        WebviewIsNotInstalledPopup->Show(
            [self = Ref<WebViewManager>(this)] {
                if (self) self->OnWebviewNotInstallPopupClosed();
            },
            {}, {},
            [self = Ref<WebViewManager>(this)] {
                if (self) self->OnWebviewNotInstallPopupClosed();
            });
    } else {
        WebviewIsNotInstalledPopup->Show();
    }
}

void WebViewManager::OpenUrlInWebView(const std::string& encodedUrl) {
    const std::string decoded = engine::UnescapeUrl(encodedUrl);
    if (!viewTemplate) return;
    if (view) engine::Destroy(view.Get());
    engine::SceneObject& made = engine::Instantiate(*viewTemplate, viewPlace ? viewPlace.Get() : &Owner());
    made.SetActive(true);
    view = &made;
    PageView& page = *made.GetComponent<PageView>();
    const Ref<WebViewManager> self = this;
    page.Init({.message =
                   [self](const std::string& message) {
                       if (!self) return;
                       self->HandleUrlChange(message);
                       self->SetNoInternetIconEnabled(false);
                   },
               .error =
                   [self](const std::string& message) {
                       if (!self) return;
                       engine::LogWarning("The web view failed: {}", message);
                       // A failure ends the timing of the current video, so time spent on the
                       // error does not count towards it.
                       self->OnDoneWatchingVideo();
                       self->SetNoInternetIconEnabled(true);
                   },
               .loaded =
                   [self](const std::string& message) {
                       if (!self) return;
                       self->SetNoInternetIconEnabled(false);
                       self->HandleUrlChange(message);
                   },
               .fetch = [self](const std::string& name) { return self && self->CopyLocalPage(name); }});
    // An eighth of the width and a twelfth of the height stay free at each side.
    const auto screen = engine::Screen::Size();
    // The division inside the brackets is in whole pixels: a width of 1080 gives 135, and 135 /
    // 1080 = 0.125. The lower bound of 1 avoids dividing by zero when the screen reports no size.
    const float side = static_cast<float>(screen.x / 8) / static_cast<float>(std::max(screen.x, 1));
    const float edge = static_cast<float>(screen.y / 12) / static_cast<float>(std::max(screen.y, 1));
    page.SetMargins(side, edge, side, edge);
    page.SetVisibility(true);

    if (decoded.starts_with("http")) return page.LoadURL(decoded);
    // The files are copied at every opening, so a change of language takes effect the next time.
    // CopyLocalPage has logged the reason when it returns false.
    if (!CopyLocalPage(decoded)) return;
    page.LoadURL("file://" + FileAddressPart(LocalPagePath(decoded)));
}

WebViewManager::CopyResult WebViewManager::CopyShippedFile(const std::string& file) {
    const std::string target = LocalPagePath(file);
    // A refused name counts as missing, so nothing is written outside the pages folder.
    if (target.empty()) return CopyResult::Missing;
    // Each page is written in every language of the game, in a folder of the language's code beside the English.
    const std::string language = std::string(ShippedPages) + LocalizationHelper::GetLanguageCode() + "/";
    std::optional<std::string> bytes = engine::Resources::TryRead(language + file);
    // The file in the base folder stands in when the language has none. Both are written to the
    // same target, so links between pages do not depend on the language.
    if (!bytes) bytes = engine::Resources::TryRead(std::string(ShippedPages) + file);
    if (!bytes) return CopyResult::Missing;
    if (const std::error_code error = engine::WriteFile(target, *bytes)) {
        engine::LogWarning("Cannot copy the page {}: {}", file, error.message());
        // Kept apart from Missing because CopyLocalPage gives up on a failed write but carries on
        // past a file that is not shipped.
        return CopyResult::Failed;
    }
    return CopyResult::Copied;
}

bool WebViewManager::CopyLocalPage(const std::string& name) {
    if (LocalPagePath(name).empty()) {
        engine::LogWarning("Refused to open the page \"{}\": only a page of the game's own will do", name);
        return false;
    }
    bool found = false;
    // A page may come with its script and its picture, of the same name.
    for (const std::string_view extension : {".jpg", ".js", ".html"}) {
        // "legal.html" gives "legal.jpg", "legal.js" and "legal.html" in turn. A name without
        // ".html" stays the same in every round.
        const std::string file = engine::ReplaceAll(name, ".html", extension);
        const CopyResult result = CopyShippedFile(file);
        if (result == CopyResult::Failed) return false;
        // Only the page itself decides the result; a missing picture or script is no error.
        found = found || (result == CopyResult::Copied && file == name);
    }
    if (!found) engine::LogWarning("The game has no page {}", name);
    return found;
}

void WebViewManager::HideWebView() {
    if (view) engine::Destroy(view.Get());
    view = nullptr;
    // Deactivating the object or setting the state may lead back here, and such a call stops at
    // this line, so the state is set once per closing. OnEnable clears the flag.
    if (std::exchange(_isHiding, true)) return;
    if (Owner().ActiveSelf()) Owner().SetActive(false);
    if (game::CoreGameController* controller = game::CoreGameController::current) {
        // The return state goes back to the end menu as it is read, so a state left by one opening
        // does not carry over to the next.
        controller->SetState(std::exchange(_returnState, game::gameState::onEndMenu));
    }
}

void WebViewManager::OnCloseButtonPressed() {
    PlayButtonTap();
    HideWebView();
}

void WebViewManager::OnWebviewNotInstallPopupClosed() {
    HideWebView();
    if (WebviewIsNotInstalledPopup) WebviewIsNotInstalledPopup->Dismiss();
}

void WebViewManager::HandleUrlChange(const std::string& message) {
    // The view also reports file addresses and message words. These return before the video is
    // ended, so they leave its timing running.
    if (!message.starts_with("http")) return;
    // Any new web address closes the last video first, even if it names the same one, which then
    // starts again from zero.
    OnDoneWatchingVideo();
    const std::string host = HostOf(message);
    const std::string site = VideoSite();
    // The added dot admits subdomains only: for "video.example" the host "m.video.example" fits
    // and "myvideo.example" does not. An empty site turns the timing off.
    if (site.empty() || (host != site && !host.ends_with("." + site))) return;
    const std::string id = engine::UnescapeUrl(QueryParameter(message, "v"));
    if (id.empty()) return;
    currentVideoBeingWatched = {id, core::DateTime::Now()};
    engine::LogInfo("VideoID:{}", id);
}

bool WebViewManager::IsVideoCounted(core::TimeSpan watchDuration) const {
    // The id is tested first because the start time means nothing when no video is set. The limit
    // itself counts: with a minimum of 30, exactly 30 seconds is enough.
    return !currentVideoBeingWatched.CurrentVideoId.empty() &&
           watchDuration.TotalSeconds() >= app::SharedAppConfig::Tuning().YoutubeVideoMinimumSecondsRequired;
}

void WebViewManager::OnDoneWatchingVideo() {
    if (IsVideoCounted(core::DateTime::Now() - currentVideoBeingWatched.TimeStartedWatching)) {
        if (player::GlobalGameMetricManager* metrics = player::GlobalGameMetricManager::Instance) {
            metrics->IncrementMetric(player::MetricType::YoutubeVideosWatched);
        }
        skins::UnlockConditionTracker::OnYoutubeVideosWatchedInrease();
    }
    // Clearing the video keeps it from being counted twice when a failure or a new address is
    // followed by the closing.
    currentVideoBeingWatched = {};
}

void WebViewManager::OnServerConnectionChanged(const OnServerConnectionChangedEvent& event) {
    ShowReachable(event.IsConnected);
}

void WebViewManager::OnProbeAnswered(bool isConnected) {
    // The view is tested before the flag is used up, so an answer that comes while it is hidden
    // leaves the flag set. Only the first answer matters here, since later changes come over the
    // bus. A first answer that is also a change arrives both ways, with the same result.
    if (!Owner().ActiveInHierarchy() || !std::exchange(_awaitingFirstAnswer, false)) return;
    ShowReachable(isConnected);
}

void WebViewManager::ShowReachable(bool isConnected) {
    // The page is hidden rather than destroyed, so it comes back without a new load once the
    // server answers.
    if (PageView* page = View()) page->SetVisibility(isConnected);
    SetNoInternetIconEnabled(!isConnected);
}

void WebViewManager::SetNoInternetIconEnabled(bool enabled) {
    if (noInternetIcon) noInternetIcon->SetActive(enabled);
}

}  // namespace ui
