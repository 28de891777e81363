#pragma once

#include <string>

#include "app/input/back_button_service.h"
#include "core/time/date_time.h"
#include "core/time/time_span.h"
#include "engine/scene/component.h"
#include "game/match/game_state.h"

namespace ui {

class LocalizedNativePopup;
class PageView;
class ServerAvailabilityManager;
struct OnServerConnectionChangedEvent;

/// A video page that is open now; the id is empty when none is.
struct YoutubeVideo {
    std::string CurrentVideoId;
    core::DateTime TimeStartedWatching;
};

/// Opens a page inside the game, over the menu: by default the community page that the game ships. While it is open
/// the music rests, a probe watches whether the community's site answers, and the page gives way to a notice while it
/// does not. A video page of the site that stays open long enough counts as a video watched.
class WebViewManager : public engine::Component, public app::IBackButtonAction {
public:
    static inline Ref<WebViewManager> current;

    /// The setting "webview.searchUrl", or else the configuration's search address; percent-encoded.
    static std::string SearchUrl();
    /// What the probe asks: the setting "webview.probeUrl", or else the back end's status. Empty for none, when the
    /// game plays without a back end: then nothing is probed and the pages always show.
    static std::string ProbeUrl();
    /// The host of the video site, the setting "webview.videoSite".
    static std::string VideoSite();
    /// Where a local page of that name goes, under the data folder; empty for a name that would leave it.
    static std::string LocalPagePath(std::string_view name);
    enum class CopyResult { Copied, Missing, Failed };
    /// Copies a file that the game ships among its pages, in the game's language where it has one, to its place
    /// under the data folder. A failed write is logged.
    static CopyResult CopyShippedFile(const std::string& file);

    /// Opens the view over the screen of the moment, on this page or else on the search address.
    static void Open(std::string encodedUrl = "");
    /// Opens this page the next time the view opens, in place of the search address.
    void SetNextPage(std::string encodedUrl) { _nextPage = std::move(encodedUrl); }

    void ShowUrlInWebView();
    void OpenUrlInWebView(const std::string& encodedUrl);
    void HideWebView();
    void HandleUrlChange(const std::string& message);
    void OnDoneWatchingVideo();
    bool IsVideoCounted(core::TimeSpan watchDuration) const;
    void OnServerConnectionChanged(const OnServerConnectionChangedEvent& event);
    void SetNoInternetIconEnabled(bool enabled);
    void OnCloseButtonPressed();
    void OnBackButtonPressed() override { HideWebView(); }
    void OnWebviewNotInstallPopupClosed();

    PageView* View() const;
    const YoutubeVideo& CurrentVideo() const { return currentVideoBeingWatched; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The bus tells only of changes, and the probe starts out thinking the site away: the first answer after
    /// opening is shown whichever it is, so that a site already away when the view opens brings the notice.
    void OnProbeAnswered(bool isConnected);
    void ShowReachable(bool isConnected);

    /// Copies the files of a shipped page to the data folder, where the view reads them. False when it has none.
    bool CopyLocalPage(const std::string& name);

    Ref<engine::SceneObject> noInternetIcon;
    /// What the view is made from, and where it goes.
    Ref<engine::SceneObject> viewTemplate;
    Ref<engine::SceneObject> viewPlace;
    Ref<engine::SceneObject> view;
    std::string url;
    std::string _nextPage;
    core::DateTime openStart;
    YoutubeVideo currentVideoBeingWatched;
    Ref<ServerAvailabilityManager> youtubeServerCheck;
    Ref<LocalizedNativePopup> WebviewIsNotInstalledPopup;
    bool _WebviewAlertViewInitialized = false;
    bool _isHiding = false;
    bool _awaitingFirstAnswer = false;
    game::gameState _returnState = game::gameState::onEndMenu;

    DESCRIBE(WebViewManager, (engine::Component), noInternetIcon, viewTemplate, viewPlace, WebviewIsNotInstalledPopup,
             OnCloseButtonPressed)
};

}  // namespace ui
