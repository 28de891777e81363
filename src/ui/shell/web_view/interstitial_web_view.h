#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace ui {

class PageView;

using OnInterstitialTriggered = std::function<void()>;
using OnExitInterstitial = std::function<void()>;

/// A page of the game's own over the whole screen, for a promotion. The page tells its opener through its links: the
/// message "Exit" when the player leaves it, and "OnCrossPromoTriggered" when the player takes the offer.
class InterstitialWebView : public engine::Component {
public:
    /// A page that the game ships, by its name, or an address on the web; percent-encoded.
    std::string url;
    OnExitInterstitial OnExitHandler = [] {};
    OnInterstitialTriggered OnInterstitialTriggeredHandler = [] {};
    OnExitInterstitial OnLoadedHandler = [] {};

    void ShowUrlInWebView();
    void OpenUrlInWebView(const std::string& encodedUrl);
    /// Copies one of the page's files to where the view reads it; false when that cannot be done.
    bool LoadResources(const std::string& filename);
    /// Puts a picture or a video into the page's promotion.
    void Embed(std::string_view source);
    static std::string GetEmbedType(std::string_view source);
    void HideWebView();

    PageView* View() const;

private:
    void OnMessage(const std::string& message);
    void OnLoaded(const std::string& message);

    Ref<engine::SceneObject> viewTemplate;
    Ref<engine::SceneObject> view;

    DESCRIBE(InterstitialWebView, (engine::Component), url, viewTemplate, ShowUrlInWebView, HideWebView)
};

}  // namespace ui
