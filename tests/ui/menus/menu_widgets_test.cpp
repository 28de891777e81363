/*
 * Builds small scenes from markup and checks single menu widgets in them: the banner carousel, the
 * countdown, the event button, the timer and hint, and the skin preview. Each test loads its
 * objects first, which also starts the app, and then looks the widget up and either calls it or
 * plays a script at it. Frames or seconds have to pass before a change made through time, layout
 * or input can be read back. The carousel gets its pages from the banner controller's list, so
 * both objects are in its scene.
 */
#include <sstream>

#include "app/time/game_time.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "main/script_driver.h"
#include "skins/catalogue/skin.h"
#include "support/app_test.h"
#include "support/ui_test.h"
#include "ui/localization/localization_manager.h"
#include "ui/menus/banners/banner_ui_controller.h"
#include "ui/menus/banners/multi_banner_scroll_view.h"
#include "ui/menus/displays/match_displays.h"
#include "ui/menus/preview/player_model.h"

namespace ui {
namespace {

using enum BannerType;

class MenuWidgetTest : public test::WithUi<test::AppTest> {
protected:
    // Starts the app as well, so it is called once in a test and before anything that needs the
    // app, such as the localization. The three frames let the new objects start and find their
    // layout.
    void Load(const std::string& objects) {
        StartApp();
        LoadCanvas(objects);
        RunFrames(3);
    }
    // Runs the lines through the game's own script driver. What the script dumps goes into a local
    // stream and is dropped.
    void Play(const std::string& script) {
        std::istringstream lines(script);
        std::ostringstream dumps;
        wrigglehall::ScriptDriver(*runtime, dumps).Run(lines, "script");
    }
    template <class T>
    static T& Find() {
        return *Ref<T>(engine::Scenes::FindComponent<T>());
    }
    // Find passes over inactive objects, so a widget that has hidden itself counts as not shown
    // although it still exists and may come back.
    static bool IsShown(std::string_view name) { return engine::SceneObject::Find(name) != nullptr; }

    /// The banner of a live event is narrower than the others.
    void LoadCarousel() {
        // One inactive template for each banner type. Its name serves as object name, banner type
        // and cell identifier alike, and the carousel's cellTemplates list has to use the same
        // three names.
        std::string cells;
        for (const auto& [type, width] :
             {std::pair{"LiveEvent", 300}, {"DailySkinChallenge", 400}, {"RandomSkin", 400}}) {
            cells += fmt::format(R"(<object name="{0}" active="false"><RectTransform size="{1} 200"/>
                <CenterBannerUI BannerType="{0}"/><MultiBannerScrollCell cellIdentifier="{0}" Banner="."/></object>)",
                                 type, width);
        }
        Load(cells + R"(<object name="Area"><CanvasGroup/>
            <CenterBannerUIController bannerArea="." carousel="Several" singleBannerContainer="One" multiBannerContainer="Several"/>
            <object name="One"/>
            <object name="Several">
              <MultiBannerScrollView list="List" controller="Area" cellTemplates="LiveEvent, DailySkinChallenge, RandomSkin"
                                     nextButton="Forth" previousButton="Backwards" dots="PageDots"/>
              <object name="List" template="ui/carousel"/>
              <object name="Forth" template="ui/button_round" arg.pos="250 0" arg.onClick="Several:NextScreen"/>
              <object name="Backwards" template="ui/button_round" arg.pos="-250 0" arg.onClick="Several:PreviousScreen"/>
              <object name="PageDots"/>
            </object></object>)");
    }
    // Sets the controller's list directly and rebuilds the carousel from it. The order of the
    // types is the order of the pages.
    void ShowBanners(std::vector<BannerType> types) {
        Find<BannerUIController>().ActiveBanners = std::move(types);
        Find<MultiBannerScrollView>().RefreshScrollView();
        RunFrames();
    }
};

TEST_F(MenuWidgetTest, TheCarouselLoopsByArrowAndBySwipe) {
    LoadCarousel();
    // Without banners there is nothing to turn to, so neither arrow nor dots may show.
    EXPECT_FALSE(IsShown("Forth") || IsShown("PageDots"));
    ShowBanners({DailySkinChallenge, RandomSkin});
    const auto& carousel = Find<MultiBannerScrollView>();

    // The second tap comes during the jump.
    Play("tap Forth\n tap Forth\n frames 30");
    // With two pages a second jump would loop back to 0, so index 1 shows that the tap during the
    // jump was ignored.
    EXPECT_EQ(carousel.CurrentIndex(), 1);
    EXPECT_TRUE(IsShown("RandomSkin") && !IsShown("DailySkinChallenge"));
    // From the last page the same arrow leads on to the first: index 1 goes to 0.
    Play("tap Forth\n frames 30");
    EXPECT_EQ(carousel.CurrentIndex(), 0);
    // The finger moves 220 to the left over several frames, so that it is taken for a drag and not
    // a tap, and this brings the next page.
    Play("press 700 360\n frames 1\n move 600 360\n frames 1\n move 480 360\n frames 1\n release\n frames 30");
    EXPECT_EQ(carousel.CurrentIndex(), 1);
}

TEST_F(MenuWidgetTest, APageHasItsOwnBannersWidthAndCanComeBack) {
    LoadCarousel();
    auto& carousel = Find<MultiBannerScrollView>();
    ShowBanners({DailySkinChallenge, LiveEvent});
    EXPECT_EQ(carousel.CellWidth(0), 400);
    EXPECT_EQ(carousel.CellWidth(1), 300);

    Find<BannerUIController>().HideBanner(DailySkinChallenge);
    // The empty list and the arrow call check that a carousel without pages copes with being
    // turned. After that a banner hidden earlier has to appear again once it is listed.
    ShowBanners({});
    carousel.NextScreen();
    ShowBanners({DailySkinChallenge, RandomSkin});
    EXPECT_TRUE(IsShown("DailySkinChallenge"));
}

TEST_F(MenuWidgetTest, ARebuildKeepsThePageInViewUnlessItsBannerHasGone) {
    LoadCarousel();
    const auto& carousel = Find<MultiBannerScrollView>();
    ShowBanners({LiveEvent, DailySkinChallenge, RandomSkin});
    // Moves off the first page. On page 0 a rebuild that forgot the position would look the same
    // as one that kept it.
    Play("tap Forth\n frames 30");
    ASSERT_EQ(carousel.CurrentIndex(), 1);

    ShowBanners({LiveEvent, DailySkinChallenge, RandomSkin});
    EXPECT_EQ(carousel.CurrentIndex(), 1);
    EXPECT_TRUE(IsShown("DailySkinChallenge") && !IsShown("LiveEvent"));
    // The page in view was second and is now first, since the event before it has gone. Keeping
    // the bare index 1 would show RandomSkin instead.
    ShowBanners({DailySkinChallenge, RandomSkin});
    EXPECT_EQ(carousel.CurrentIndex(), 0) << "the page moves with its banner";
    EXPECT_TRUE(IsShown("DailySkinChallenge"));

    ShowBanners({LiveEvent, RandomSkin});
    EXPECT_EQ(carousel.CurrentIndex(), 0) << "a page whose banner went gives way to the first";
    EXPECT_TRUE(IsShown("LiveEvent"));
}

TEST_F(MenuWidgetTest, TheCountdownShowsItsTwoLargestUnits) {
    Load(
        R"(<object name="Left" template="ui/text"><CenterBannerCountdown countdownText="." textObject="."/></object>)");
    auto& countdown = Find<CenterBannerCountdown>();
    // The unit carries a stray brace as a translation might. It must come out unchanged and not be
    // read as part of a format pattern.
    LocalizationManager::Instance().CurrentLocalizationItems["TimeMinutesShort"] = "'{";
    // Just the two largest units appear, and the smaller may be zero: 18720 is 5 × 3600 + 12 × 60,
    // and 725 is 12 × 60 + 5. Below a minute the seconds stand alone.
    const std::pair<int, const char*> cases[] = {
        {86400, "Ends: 1d 0h"}, {18720, "Ends: 5h 12'{"}, {725, "Ends: 12'{ 5s"}, {59, "Ends: 59s"}};
    for (const auto& [seconds, text] : cases) {
        countdown.SetupCountdownText(1000, 1000 + seconds, "Ends");
        EXPECT_EQ(countdown.Owner().GetComponent<engine::Text>()->text, text);
    }
    // The end lies one second before the start, so the display hides instead of showing a negative
    // time.
    countdown.SetupCountdownText(1000, 999, "");
    EXPECT_FALSE(IsShown("Left"));
}

/// A device that slept, or a menu left open, sees the time that is left then; once it runs out the display goes, and it
/// comes back with the next offer.
TEST_F(MenuWidgetTest, TheCountdownRunsByTheClock) {
    Load(
        R"(<object name="Left" template="ui/text"><CenterBannerCountdown countdownText="." textObject="."/></object>)");
    auto& countdown = Find<CenterBannerCountdown>();
    // A reference to the live text, so the later checks see what the widget has written since.
    const auto& text = countdown.Owner().GetComponent<engine::Text>()->text;
    const std::int64_t now = app::GameTime::ServerTimeNowTicksInSecond();
    // A caller's clock of its own, such as local time, keeps its distance from the server's.
    countdown.SetupCountdownText(now + 7200, now + 7200 + 3600 + 30, "");
    EXPECT_EQ(text, "1h 0m");
    Play("clock +3600\n frames 2");
    EXPECT_EQ(text, "30s");
    Play("clock +3600\n frames 2");
    EXPECT_FALSE(IsShown("Left"));

    const std::int64_t later = app::GameTime::ServerTimeNowTicksInSecond();
    countdown.SetupCountdownText(later, later + 59, "");
    EXPECT_TRUE(IsShown("Left"));
    EXPECT_EQ(text, "59s");
    // What the owner's set-up hid stays hidden.
    countdown.SetupCountdownText(later, later, "");
    countdown.SetupCountdownText(later, later + 59, "");
    EXPECT_FALSE(IsShown("Left"));
}

TEST_F(MenuWidgetTest, AnEventButtonStartsInTheLookThatItsSceneNames) {
    // Each name is used both as the object's name and as its textColor value, so the named colours
    // and the hexadecimal form go through the same check.
    const std::pair<std::string, Color> looks[] = {
        {"Grey", {0.5f, 0.5f, 0.5f}}, {"Black", Color::Black}, {"White", Color::White}, {"#FF0000", {1, 0, 0}}};
    std::string buttons;
    for (const auto& [name, color] : looks) {
        buttons += fmt::format(R"(<object name="{0}" template="ui/button_primary"><EventPlayButton Button="."
            background="." text="Label"><defaultLook textColor="{0}"/></EventPlayButton></object>)",
                               name);
    }
    Load(buttons);
    for (const auto& [name, color] : looks) {
        EXPECT_EQ(engine::SceneObject::Find(name)->GetComponentInChildren<engine::Text>()->color, color) << name;
    }
}

TEST_F(MenuWidgetTest, AHintAndATimerRunTheirCourse) {
    Load(R"(<object name="Ring"><Image/><TimerCircle timerCircle="."/></object>
        <object name="Tip"><Image/><FloatingTextUI floatingText="Text" backgroundImage="."/><object template="ui/text"/></object>)");
    engine::SceneObject& ring = *engine::SceneObject::Find("Ring");
    engine::SceneObject& tip = *engine::SceneObject::Find("Tip");
    ring.GetComponent<TimerCircle>()->StartAnimation(4);
    tip.GetComponent<FloatingTextUI>()->ShowThenFadeOutAfter(2);
    RunSeconds(1.9f);
    // The ring empties over 4 seconds: after 1.9 of them 1 - 1.9 / 4 = 0.525 is left. The
    // tolerance allows for whole frames.
    EXPECT_NEAR(ring.GetComponent<engine::Image>()->fillAmount, 0.525f, 0.01f);
    EXPECT_EQ(tip.GetComponent<engine::Image>()->Alpha(), 1);
    // The hint stays full for 2 seconds and then fades for about one more. It must still be active
    // at 3.0 seconds and gone at 3.2.
    RunSeconds(1.1f);
    EXPECT_TRUE(tip.ActiveSelf());
    RunSeconds(0.2f);
    EXPECT_FALSE(tip.ActiveSelf());
}

TEST_F(MenuWidgetTest, APreviewDealsOutTheBodyPartsAndShowsNothingOfASkinWithoutArt) {
    Load(R"(<object template="menus/parts/side_snake"/>)");
    const auto sprite = [](const char* name) { return engine::Sprite::Load(std::string("arena/pellets/") + name); };
    const auto shown = [](const char* part) {
        const engine::SceneObject* object = engine::SceneObject::Find(part);
        return object ? object->GetComponent<engine::Image>()->sprite : nullptr;
    };
    // The skins below are given the address of this object, so it has to outlive them and the
    // preview's use of them.
    skins::ScriptableSkinAsset art;
    art.headSprite = sprite("white");
    auto& preview = Find<PlayerModel>();
    // A head without body sprites must give an empty preview and no logged error, not a lone face.
    preview.Setup(std::make_shared<skins::Skin>(&art));
    EXPECT_EQ(shown("Face"), nullptr) << "art without a body";
    EXPECT_THAT(log.Errors(), testing::IsEmpty());

    art.bodyListSprite = {sprite("red"), sprite("lime"), sprite("blue")};
    art.bodyListScale = {1, 1, 1};
    preview.Setup(std::make_shared<skins::Skin>(&art));
    // The head sprite goes to the face, and the body list is dealt out in turn from its second
    // entry. Counting Neck as 1 and Tail as 6, a part takes entry n % 3: Body2 is 3 % 3 = 0, red,
    // and Tail is 6 % 3 = 0, red again.
    const std::pair<const char*, const char*> parts[] = {{"Face", "white"}, {"Neck", "lime"},  {"Body1", "blue"},
                                                         {"Body2", "red"},  {"Body3", "lime"}, {"Body4", "blue"},
                                                         {"Tail", "red"}};
    for (const auto& [part, color] : parts) EXPECT_EQ(shown(part), sprite(color)) << part;
}

}  // namespace
}  // namespace ui
