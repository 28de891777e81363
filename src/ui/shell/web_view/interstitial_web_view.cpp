/*
 * Shows a promotion page in a PageView and turns what the page reports into calls on the opener's
 * handlers. The view is made from its template on the first opening and reused until HideWebView
 * destroys it. Each opening installs the callbacks anew and then loads either a web address or the
 * shipped page, whose files are first copied to the folder the view reads from.
 */
#include "ui/shell/web_view/interstitial_web_view.h"

#include <fmt/format.h>

#include "app/context/log.h"
#include "engine/base/log.h"
#include "engine/net/url.h"
#include "engine/scene/templates.h"
#include "ui/shell/web_view/page_view.h"
#include "ui/shell/web_view/web_view_manager.h"

namespace ui {
namespace {

constexpr std::string_view Tag = "Web View";
/// The files of the promotion page that the game ships, the page last.
constexpr std::string_view PageFiles[] = {"close.png", "interstitial.html"};
constexpr std::string_view UserAgentScript = "window.location = 'message:ua=' + navigator.userAgent;";

/// The source as a quoted script string.
std::string Quoted(std::string_view text) {
    // A backslash goes before each quote and backslash, so the text cannot end the script string
    // early: it's becomes 'it\'s'.
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "'";
}

}  // namespace

PageView* InterstitialWebView::View() const {
    return view ? view->GetComponent<PageView>() : nullptr;
}

void InterstitialWebView::ShowUrlInWebView() {
    OpenUrlInWebView(url);
}

void InterstitialWebView::OpenUrlInWebView(const std::string& encodedUrl) {
    if (!view) {
        if (!viewTemplate) return engine::LogWarning("The promotion has no view to show its page in");
        view = &engine::Instantiate(*viewTemplate, &Owner());
    }
    view->SetActive(true);
    PageView& page = *View();
    // The callbacks test this reference before use, so one that fires after the component is gone
    // does nothing.
    const Ref<InterstitialWebView> self = this;
    // This has to come before LoadURL, which calls the started, error and loaded callbacks before
    // it returns.
    page.Init(
        {.message =
             [self](const std::string& message) {
                 if (self) self->OnMessage(message);
             },
         .error = [](const std::string& message) { app::Log::Verbose(Tag, "CallOnError[" + message + "]"); },
         .loaded =
             [self](const std::string& message) {
                 if (self) self->OnLoaded(message);
             },
         .started = [](const std::string& message) { app::Log::Verbose(Tag, "CallOnStarted[" + message + "]"); }});
    page.SetMargins(0, 0, 0, 0);
    page.SetVisibility(true);

    const std::string decoded = engine::UnescapeUrl(encodedUrl);
    // This prefix covers https too. PageView takes only file addresses, so a web address ends in
    // the error callback, which here just logs.
    if (decoded.starts_with("http")) return page.LoadURL(decoded);
    // The page comes last, so its picture is in place before it. The first file that cannot be
    // copied ends the opening with nothing loaded.
    for (const std::string_view file : PageFiles) {
        if (!LoadResources(std::string(file))) return;
    }
    page.LoadURL("file://" + FileAddressPart(WebViewManager::LocalPagePath(PageFiles[std::size(PageFiles) - 1])));
}

bool InterstitialWebView::LoadResources(const std::string& filename) {
    const WebViewManager::CopyResult result = WebViewManager::CopyShippedFile(filename);
    // Only a missing file is logged here, because CopyShippedFile has already logged a failed
    // write.
    if (result == WebViewManager::CopyResult::Missing) engine::LogWarning("The game has no page file {}", filename);
    return result == WebViewManager::CopyResult::Copied;
}

void InterstitialWebView::OnMessage(const std::string& message) {
    // PageView has cut off the scheme by now, so a link to "message:Exit" arrives as "Exit". The
    // match is exact, and other messages, such as the addresses of tapped links, are ignored.
    if (message == "Exit") {
        OnExitHandler();
    } else if (message == "OnCrossPromoTriggered") {
        OnInterstitialTriggeredHandler();
    }
}

void InterstitialWebView::OnLoaded(const std::string& message) {
    app::Log::Verbose(Tag, "CallOnLoaded[" + message + "]");
    if (PageView* page = View()) page->EvaluateJS(UserAgentScript);
    OnLoadedHandler();
}

std::string InterstitialWebView::GetEmbedType(std::string_view source) {
    // The ending may stand anywhere in the source, so "a.jpg?v=2" is a picture too. Everything
    // without a lower-case ".jpg" counts as video.
    return source.find(".jpg") != source.npos ? "image/jpg" : "video/webm";
}

void InterstitialWebView::Embed(std::string_view source) {
    PageView* page = View();
    if (!page) return;
    const std::string type = GetEmbedType(source);
    if (type.starts_with("image/")) {
        page->EvaluateJS(
            fmt::format("var promo = document.getElementById('crosspromo'); promo.type = {}; "
                        "promo.src = {};",
                        Quoted(type), Quoted(source)));
        return;
    }
    page->EvaluateJS(
        fmt::format("var player = document.getElementById('videoPlayer'); "
                    "var clip = document.createElement('source'); clip.src = {}; clip.type = {}; "
                    "player.appendChild(clip); player.play();",
                    Quoted(source), Quoted(type)));
}

void InterstitialWebView::HideWebView() {
    if (view) engine::Destroy(view.Get());
    view = nullptr;
}

}  // namespace ui
