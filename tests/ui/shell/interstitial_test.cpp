/*
 * Tests the page that opens over the screen, and what its opener hears of it. The fixture loads
 * the template into a canvas and lets the three handlers each append a word to one string, which
 * thus records both which of them ran and in what order. ShowUrlInWebView creates the view and
 * HideWebView takes it away, so View() is null before and after, and links can be tapped only in
 * between.
 */
#include "engine/base/files.h"
#include "engine/render/screen.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "support/app_test.h"
#include "ui/shell/web_view/interstitial_web_view.h"
#include "ui/shell/web_view/page_view.h"

namespace ui {
namespace {

class InterstitialTest : public test::AppTest {
protected:
    void SetUp() override {
        StartApp();
        LoadObjects(R"(<object template="ui/canvas"><object template="shell/interstitial"/></object>)");
        interstitial = engine::Scenes::FindComponent<InterstitialWebView>();
        ASSERT_NE(interstitial, nullptr);
        interstitial->OnExitHandler = [this] { heard += "exit "; };
        interstitial->OnInterstitialTriggeredHandler = [this] { heard += "triggered "; };
        interstitial->OnLoadedHandler = [this] { heard += "loaded "; };
    }

    /// The page's link that reads so, tapped.
    void TapLink(std::string_view label) {
        // Calls the handler of the first button whose text equals the label, without a pointer
        // event. A label not found fails the test but does not stop it.
        for (const engine::Button* button : interstitial->View()->Owner().GetComponentsInChildren<engine::Button>()) {
            const auto* text = button->Owner().GetComponentInChildren<engine::Text>();
            if (text && text->text == label) return button->onClick.Invoke();
        }
        ADD_FAILURE() << "no link " << label;
    }

    InterstitialWebView* interstitial = nullptr;
    std::string heard;
};

TEST_F(InterstitialTest, TheShippedPageOpensOverTheScreenAndItsLinksTellTheOpener) {
    EXPECT_EQ(interstitial->View(), nullptr) << "the view is made as it first opens";
    interstitial->ShowUrlInWebView();
    RunFrames(2);
    PageView* page = interstitial->View();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Content().title, "New in Wrigglehall");
    // Opening the shipped page puts its files into the data folder.
    for (const char* file : {"web/close.png", "web/interstitial.html"}) {
        EXPECT_TRUE(std::filesystem::exists(dataFolder / file)) << file;
    }
    EXPECT_EQ(heard, "loaded ");
    EXPECT_NE(log.Text().find("runs no script"), std::string::npos) << "its user agent is asked for, and not told";

    TapLink("Show me the event");
    TapLink("Not now");
    EXPECT_EQ(heard, "loaded triggered exit ");
    // The exit link merely tells the opener; closing the page is the opener's task, so the test
    // does it here.
    interstitial->HideWebView();
    RunFrames();
    EXPECT_EQ(interstitial->View(), nullptr);
}

TEST_F(InterstitialTest, AnAddressOnTheWebIsNotShownAndNothingIsCopied) {
    interstitial->url = "https%3A%2F%2Fpromo.example%2Fpage.html";
    interstitial->ShowUrlInWebView();
    RunFrames();
    // A view is still made for a web address, but it stays without content and the loaded handler
    // is not called.
    ASSERT_NE(interstitial->View(), nullptr);
    EXPECT_TRUE(interstitial->View()->Content().title.empty());
    EXPECT_EQ(heard, "");
    EXPECT_FALSE(std::filesystem::exists(dataFolder / "web/interstitial.html"));
}

TEST_F(InterstitialTest, APictureOrAVideoIsEmbeddedByItsKindWithItsAddressQuoted) {
    // The ending decides, with any query cut off first: "art.jpg?size=2" counts as a jpg. An empty
    // source falls back to video.
    for (const auto& [source, type] : {std::pair{"promo.jpg", "image/jpg"}, std::pair{"clip.webm", "video/webm"},
                                       std::pair{"art.jpg?size=2", "image/jpg"}, std::pair{"", "video/webm"}}) {
        EXPECT_EQ(InterstitialWebView::GetEmbedType(source), type) << source;
    }
    interstitial->ShowUrlInWebView();
    RunFrames();
    interstitial->Embed("promo.jpg';alert(1);'");
    interstitial->Embed("clip.webm");
    // The page view runs no script, so the script that Embed hands it is read from the log. Both
    // quotes in the address arrive with a backslash before them, which keeps the whole address
    // inside one string literal.
    const std::string text = log.Text();
    EXPECT_NE(text.find("promo.type = 'image/jpg'; promo.src = 'promo.jpg\\';alert(1);\\'';"), std::string::npos);
    EXPECT_NE(text.find("clip.src = 'clip.webm'"), std::string::npos);
}

}  // namespace
}  // namespace ui
