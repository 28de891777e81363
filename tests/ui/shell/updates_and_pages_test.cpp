/*
 * Checks the parts of the shell that bring news from outside the game: the update prompt, the
 * What's New popup, the local web pages and the probe that tells whether a site can be reached.
 * Configuration rows or settings go in first, then the manager or screen under test reads them,
 * and the outcome shows in alerts, stored preferences, page content or connection events. Prompts
 * go through the popups manager, so the fixtures that show them spawn one. The web and probe tests
 * run a small local server that they stop and start, and wait for its answers.
 */
#include "app/config/app_update_config.h"
#include "app/config/player_rows.h"
#include "engine/app/application.h"
#include "engine/app/settings.h"
#include "engine/base/clock.h"
#include "engine/storage/preferences.h"
#include "engine/ui/alert/alert.h"
#include "platform/android_host.h"
#include "support/app_test.h"
#include "support/test_backend.h"
#include "support/ui_test.h"
#include "ui/shell/app_update_manager.h"
#include "ui/shell/popups/popups_manager.h"
#include "ui/shell/web_view/page_view.h"
#include "ui/shell/web_view/server_availability_manager.h"
#include "ui/shell/web_view/web_view_manager.h"
#include "ui/shell/whats_new_manager.h"

namespace ui {
namespace {

using engine::Preferences;
using testing::ElementsAre;

/// The app, with a canvas to load screens onto and a player's taps and keys.
using ShellTest = test::WithUi<test::AppTest>;

// Parts are compared as numbers from left to right. 1.10 is newer than 1.9 because 10 exceeds 9,
// although it sorts lower as text, and 1.99 is older than 2.0 because the first part decides. A
// further part makes 1.2.1 newer than 1.2. A part that is no number, as in 1.x, gives false, so a
// faulty row offers no update.
TEST(UpdateVersions, ComparePartByPartAndRefuseWhatIsNoNumber) {
    struct Case {
        const char* current;
        const char* latest;
        bool isNewer;
    };
    for (const Case& c :
         {Case{"1.2", "1.2.1", true}, Case{"1.2.1", "1.2", false}, Case{"2.4.0", "2.4.0", false},
          Case{"1.9", "1.10", true}, Case{"2.0", "1.99", false}, Case{"1.0", "1.x", false}, Case{"", "1.0", false}}) {
        EXPECT_EQ(OVAppUpdateManager::IsNewVersionAvailable(c.current, c.latest), c.isNewer)
            << c.current << " against " << c.latest;
    }
}

TEST(UpdateDates, AStoredDateThatDoesNotReadCountsAsNever) {
    // The stored form is fourteen digits without separators: month, day, year, hour, minute,
    // second. This one reads as 12, 31, 2026, 23, 59, 59.
    EXPECT_EQ(OVAppUpdateManager::ParseAppearanceDate("12312026235959").Year(), 2026);
    // Among the refused texts, 13452026000000 has the right length but asks for month 13 and day
    // 45, and 1231202623595 is one digit short. MinValue stands for never shown, so such a value
    // does not hold a prompt back.
    for (const char* text : {"", "yesterday", "13452026000000", "1231202623595"}) {
        EXPECT_EQ(OVAppUpdateManager::ParseAppearanceDate(text), core::DateTime::MinValue) << text;
    }
}

class UpdatePromptTest : public ShellTest {
protected:
    void SetUp() override {
        StartApp();
        Spawn<PopupsManager>();
    }

    /// This app's row, newer than the running 1.0.0, as a new configuration would bring it.
    void Offer(std::string_view row, int optionalHours = 24) {
        auto* config = app::OVAppUpdateSharedConfig::OVAppUpdatesLocalConfig();
        // A failed ASSERT returns from this helper and not from the test that called it, so the
        // test would go on without an offer.
        ASSERT_NE(config, nullptr);
        // The caller's fields are placed after the fixed ones, so a row may repeat a key such as
        // showUpdate or lowestSupportedSystemVersion. The tests that do so rely on the later value
        // winning.
        config->Overwrite(fmt::format(R"({{"applications": [{{"key": "com.orvane.snakehalvaneandroid",
            "latestBuild": "1.1.0", "showUpdate": 1, "lowestSupportedSystemVersion": "21", {}}}],
            "config": {{"ShowOptionalPopupDelayHrs": {}}}}})",
                                      row, optionalHours));
        // Overwriting replaces the data; this call announces it and makes the manager check. It
        // counts as the first check in the tests that count them.
        config->OnConfigUpdated();
    }

    /// The device's API level.
    const platform::AndroidHost android;
    // Members are built before SetUp runs, so the manager and the Android host already exist when
    // the app starts.
    OVAppUpdateManager& manager = Spawn<OVAppUpdateManager>();
};

TEST_F(UpdatePromptTest, ARequiredUpdateStaysUntilAnsweredAndAsksAgainAtEveryCheck) {
    Offer(R"("isOptional": 0)");
    ASSERT_TRUE(engine::Alert::IsShowing());
    EXPECT_TRUE(manager.IsShowingAppUpdatePopup());
    // A required update ignores the back key. It takes a tap on the button to close it.
    HitKey("Escape");
    EXPECT_TRUE(engine::Alert::IsShowing()) << "Escape put a required update away";
    // No second prompt over the open one.
    manager.CheckForUpdates();
    std::vector<std::string> opened;
    // Records the address the accept button opens, so that the test can compare the store link
    // with the app's own key.
    engine::Application::UrlOpened.Add([&](const std::string& url) { opened.push_back(url); });
    Tap("AlertAccept");
    EXPECT_FALSE(engine::Alert::IsShowing()) << "a second prompt came over the first";
    EXPECT_THAT(opened, ElementsAre("market://details?id=com.orvane.snakehalvaneandroid"));
    EXPECT_FALSE(manager.IsShowingAppUpdatePopup());

    // Coming back from a pause runs a check, and a required update asks again at once, with no
    // count of checks or hours to wait for.
    engine::Application::SendPause(true);
    engine::Application::SendPause(false);
    EXPECT_TRUE(engine::Alert::IsShowing());
}

TEST_F(UpdatePromptTest, EscapePutsAnOptionalUpdateAwayUntilALaterCheck) {
    // Both waits are set to 0, the number of checks and the hours, so the next check may prompt
    // again right after Escape.
    Offer(R"("isOptional": 1, "optionalReminderInterval": 0)", 0);
    ASSERT_TRUE(engine::Alert::IsShowing());
    HitKey("Escape");
    EXPECT_FALSE(engine::Alert::IsShowing());
    EXPECT_FALSE(manager.IsShowingAppUpdatePopup());
    manager.CheckForUpdates();
    EXPECT_TRUE(engine::Alert::IsShowing());
}

TEST_F(UpdatePromptTest, AnOptionalUpdateWaitsForItsChecksAndItsHours) {
    Offer(R"("isOptional": 1, "optionalReminderInterval": 3)", 24);
    // Never shown before: the third check counts enough.
    EXPECT_FALSE(engine::Alert::IsShowing());
    // Offer made the first check, so these are the second and the third, and the third meets the
    // interval of 3.
    manager.CheckForUpdates();
    manager.CheckForUpdates();
    ASSERT_TRUE(engine::Alert::IsShowing());
    // Showing the prompt starts the count afresh, so the next interval is measured from here.
    EXPECT_EQ(Preferences::GetInt(OVAppUpdateManager::SupposedAppearanceCountKey), 0);
    Tap("AlertCancel");
    EXPECT_FALSE(engine::Alert::IsShowing());

    // Five checks are more than the interval of 3 asks for, which leaves the 24 hours as the
    // reason for the silence.
    for (int check = 0; check < 5; ++check) manager.CheckForUpdates();
    EXPECT_FALSE(engine::Alert::IsShowing()) << "asked again within a day";
    // Moves the clock 25 hours on, past the delay of 24. The checks counted meanwhile still stand,
    // so a single further one is enough.
    engine::WallClock::Skip(25 * 3600);
    manager.CheckForUpdates();
    EXPECT_TRUE(engine::Alert::IsShowing());
}

TEST_F(UpdatePromptTest, NoPromptForAnOldSystemOrAnUnreadableLevelAndTheCountStays) {
    // 99 lies above the device's level and S cannot be read as a number. Both refuse the prompt,
    // although the interval of 0 would let it come at once.
    for (const char* level : {"99", "S", ""}) {
        Offer(fmt::format(R"("isOptional": 1, "optionalReminderInterval": 0, "lowestSupportedSystemVersion": "{}")",
                          level));
        EXPECT_FALSE(engine::Alert::IsShowing()) << level;
    }
    // A check refused for the system level does not count towards the reminder interval.
    EXPECT_EQ(manager.SupposedAppearanceCount(), 0);
    Offer(R"("isOptional": 1, "optionalReminderInterval": 0, "showUpdate": 0)");
    EXPECT_FALSE(engine::Alert::IsShowing());
}

class WhatsNewTest : public ShellTest {
protected:
    void SetUp() override {
        StartApp(AllFeatures);
        Spawn<PopupsManager>();
        // Loads the popup's screen beforehand, so that a granted request has something to bring
        // up.
        LoadCanvas(R"(<object name="WhatsNew" template="shell/whats_new"/>)");
    }

    void Serve(std::string_view rows) { UpdateConfig(fmt::format(R"({{"WhatsNew": {}}})", rows)); }
};

TEST_F(WhatsNewTest, TheFirstEnabledRowCountsAndAListedVersionIsServedOnce) {
    // Both rows list version 100, but the first is disabled, so the search passes over it and
    // takes row 2.
    Serve(R"([{"WhatsNewID": 1, "Versions": "100", "WhatsNewLocalizationID": "A", "Enabled": false},
              {"WhatsNewID": 2, "Versions": "99,100", "WhatsNewLocalizationID": "WhatsNew100Text", "Enabled": true}])");
    ASSERT_NE(WhatsNewManager::GetCurrentWhatsNew(), nullptr);
    EXPECT_EQ(WhatsNewManager::GetCurrentWhatsNew()->WhatsNewID, 2);
    EXPECT_TRUE(WhatsNewManager::HasWhatsNewContent());
    EXPECT_THAT(WhatsNewManager::GetWhatsNewText(), testing::HasSubstr("Live events"));

    // The comparison goes by row and not by exact version: 99 was the last one shown, the current
    // row lists 99 and 100, so its text counts as seen. 98 is not in that row and does not count.
    Preferences::SetString(WhatsNewManager::LastShownVersionKey, "99");
    EXPECT_TRUE(WhatsNewManager::HasShownWhatsNewInCurrentVersion()) << "99 and 100 are one row";
    Preferences::SetString(WhatsNewManager::LastShownVersionKey, "98");
    EXPECT_FALSE(WhatsNewManager::HasShownWhatsNewInCurrentVersion());
    Serve(R"([{"WhatsNewID": 3, "Versions": "", "WhatsNewLocalizationID": "A", "Enabled": true}])");
    EXPECT_FALSE(WhatsNewManager::HasWhatsNewContent());
}

TEST_F(WhatsNewTest, TheVersionIsStoredOnlyWhenThePopupComesUp) {
    Serve(R"([{"WhatsNewID": 1, "Versions": "100", "WhatsNewLocalizationID": "WhatsNew100Text", "Enabled": true}])");
    // Occupies the screen under another type, so that the What's New request finds it taken.
    struct Blocker : engine::Object, IPopup {
        PopupType Type() const override { return PopupType::ErrorPopup; }
        void Show() override {}
    } blocker;
    app::GlobalObserver::NotifyObservers(OnShowPopupEvent(&blocker, false));
    // This request is dropped and not queued. Storing the version now would mark the text as seen
    // by a player who never saw it.
    WhatsNewManager::ShowWhatsNewPopup();
    EXPECT_EQ(Preferences::GetString(WhatsNewManager::LastShownVersionKey), "") << "dropped, so not served";

    // Frees the screen, so the same request is granted this time and the version gets stored.
    app::GlobalObserver::NotifyObservers(OnPopupDismissedEvent(&blocker, true));
    WhatsNewManager::ShowWhatsNewPopup();
    RunFrames();
    EXPECT_EQ(Preferences::GetString(WhatsNewManager::LastShownVersionKey), "100");
    Tap("WhatsNewOkay");
    EXPECT_EQ(engine::SceneObject::Find("WhatsNewUI"), nullptr);
}

// Tag names match in either case, entities are decoded, and a line break inside a paragraph
// becomes one space. Inline tags such as b leave their text in the paragraph, a paragraph that
// holds a link turns into a Link block with its href, and an empty paragraph gives no block. The
// markup inside the script must not turn up as a paragraph.
TEST(PageContent, ReadsBlocksAndLinksAndLeavesScriptsOut) {
    const PageContent page = PageContent::Parse(R"(<html><head><title>Hall &amp; friends</title>
        <script>document.write("<p>injected</p>")</script><style>p { color: red }</style></head>
        <body><H1>Welcome</H1><p>Snakes <b>grow</b>
        when they eat.</p><ul><li>One</li><li>Two &lt;3</li></ul>
        <p><a href='rules.html'>Rules</a></p><p></p></body></html>)");
    EXPECT_EQ(page.title, "Hall & friends");
    using Kind = PageContent::Kind;
    std::vector<std::tuple<Kind, std::string, std::string>> blocks;
    // Flattened into tuples so that one matcher compares kind, text and target, along with the
    // order of the blocks.
    for (const auto& block : page.blocks) blocks.emplace_back(block.kind, block.text, block.href);
    EXPECT_THAT(blocks, ElementsAre(std::tuple(Kind::Heading, "Welcome", ""),
                                    std::tuple(Kind::Paragraph, "Snakes grow when they eat.", ""),
                                    std::tuple(Kind::Item, "One", ""), std::tuple(Kind::Item, "Two <3", ""),
                                    std::tuple(Kind::Link, "Rules", "rules.html")));
}

class WebViewTest : public ShellTest {
protected:
    void SetUp() override {
        StartApp();
        Spawn<PopupsManager>();
    }
};

TEST_F(WebViewTest, OnlyAPlainNameUnderTheDataFolderIsALocalPage) {
    EXPECT_EQ(WebViewManager::LocalPagePath("community.html"), (dataFolder / "web/community.html").string());
    // Refused are steps to a parent folder, absolute paths, names with folders in them, drive
    // prefixes and backslashes, since each could lead out of the pages folder on some platform.
    for (const char* name : {"../settings.json", "/etc/passwd", "web/../../x.html", "C:x.html", "a\\b.html", ""}) {
        EXPECT_EQ(WebViewManager::LocalPagePath(name), "") << name;
    }
}

TEST_F(WebViewTest, TheCommunityPageOpensAndAPageFromOutsideGetsTheNotice) {
    // Loaded inactive, so the page opens at the SetActive below. The search for the manager has to
    // pass true to find it on an inactive object.
    LoadCanvas(R"(<object template="shell/web_view" active="false"/>)");
    engine::SceneObject& webView = engine::Scenes::FindComponent<WebViewManager>(true)->Owner();
    webView.SetActive(true);
    RunFrames(2);
    PageView* page = engine::Scenes::FindComponent<WebViewManager>()->View();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Content().title, "Wrigglehall community");
    // Opening the view has put the page into the data folder, where it was read from.
    EXPECT_TRUE(std::filesystem::exists(dataFolder / "web/community.html"));

    // Closes the view first, so that the next activation opens a page anew with the changed
    // settings.
    webView.GetComponent<WebViewManager>()->HideWebView();
    // Once unescaped, this is ../settings.json, a step out of the pages folder. The name is
    // decoded before it is judged, so the escape does not hide the slash.
    engine::Settings::Set("webview.searchUrl", "..%2Fsettings.json");
    WebViewManager* manager = webView.GetComponent<WebViewManager>();
    manager->SetNextPage("https%3A%2F%2Fvideo.example%2F");
    webView.SetActive(true);
    RunFrames(2);
    // No view is created for a refused page; the alert takes its place, and accepting it closes
    // the whole screen.
    EXPECT_EQ(manager->View(), nullptr);
    EXPECT_TRUE(engine::Alert::IsShowing());
    Tap("AlertAccept");
    EXPECT_FALSE(webView.ActiveSelf());
}

TEST_F(WebViewTest, APagesFolderLinkedOutOfTheDataFolderReceivesNothing) {
    const test::TempFolder elsewhere;
    // The link has to be there before the canvas loads, because opening the view is what writes
    // pages into this folder. Following it would put them outside the data folder.
    std::filesystem::create_directory_symlink(elsewhere.Path(), dataFolder / "web");
    LoadCanvas(R"(<object template="shell/web_view"/>)");
    RunFrames(2);
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere.Path()));
}

TEST_F(WebViewTest, AVideoCountsOnceAfterItsMinimumAndShortLinksNever) {
    LoadCanvas(R"(<object template="shell/web_view"/>)");
    WebViewManager& manager = *engine::Scenes::FindComponent<WebViewManager>();
    // The id is the value of the v parameter, without the t=3 that follows it.
    manager.HandleUrlChange("https://video.example/watch?v=abc&t=3");
    EXPECT_EQ(manager.CurrentVideo().CurrentVideoId, "abc");
    // Five seconds is the least that counts, and the limit itself is included: 4 is too short, 5
    // is enough.
    EXPECT_FALSE(manager.IsVideoCounted(core::TimeSpan::FromSeconds(4)));
    EXPECT_TRUE(manager.IsVideoCounted(core::TimeSpan::FromSeconds(5)));
    // A short link carries its id in the path, where it is not looked for. The id of the previous
    // video must not linger either, or time spent here would be credited to it.
    manager.HandleUrlChange("https://vid.example/abc");
    EXPECT_EQ(manager.CurrentVideo().CurrentVideoId, "");
    manager.HandleUrlChange("file:///page.html");
    EXPECT_EQ(manager.CurrentVideo().CurrentVideoId, "");
}

TEST_F(WebViewTest, ASiteAwayWhenTheViewOpensBringsTheNoticeAndItsReturnThePage) {
    test::TestBackend backend;
    // Taken while the server still runs, and used again after the restart, so the server has to
    // come back at the same address.
    const std::string status = backend.server->Url() + "/status";
    backend.Stop();
    // Set before the canvas loads, since the view starts probing as it opens.
    engine::Settings::Set("webview.probeUrl", status);
    LoadCanvas(R"(<object template="shell/web_view"/>)");
    WebViewManager& manager = *engine::Scenes::FindComponent<WebViewManager>();
    engine::SceneObject& notice = *manager.Owner().FindChild("Frame")->FindChild("NoInternet");
    ASSERT_NE(manager.View(), nullptr);
    const auto pageShown = [&] { return manager.View()->Owner().FindChild("Sheet")->ActiveSelf(); };
    // The page is shown until an answer arrives, even though the site is already down.
    EXPECT_TRUE(pageShown());
    EXPECT_TRUE(RunUntil([&] { return notice.ActiveSelf(); }, 8)) << "the first answer found the site away";
    EXPECT_FALSE(pageShown());
    backend.Start();
    EXPECT_TRUE(RunUntil([&] { return pageShown(); }, 8));
    EXPECT_FALSE(notice.ActiveSelf());
}

TEST_F(WebViewTest, WithoutABackEndThePageStaysAndNoNoticePromisesItsReturn) {
    engine::Settings::Set("backend.url", "");
    LoadCanvas(R"(<object template="shell/web_view"/>)");
    WebViewManager& manager = *engine::Scenes::FindComponent<WebViewManager>();
    const engine::SceneObject& notice = *manager.Owner().FindChild("Frame")->FindChild("NoInternet");
    // As long as the previous test allows for its notice to come up, so its absence here means
    // something.
    RunSeconds(8);
    ASSERT_NE(manager.View(), nullptr);
    EXPECT_TRUE(manager.View()->Owner().FindChild("Sheet")->ActiveSelf());
    EXPECT_FALSE(notice.ActiveSelf());
}

TEST_F(WebViewTest, ALinkToAnotherOfTheGamesPagesOpensItInTheLanguageOfTheGame) {
    WriteAsset("web/de/community.html", R"(<title>Halle</title><p><a href="terms.html">Regeln</a></p>)");
    WriteAsset("web/de/terms.html", "<title>Regeln</title><p>Fair spielen.</p>");
    engine::Settings::Set("webview.probeUrl", "");
    // The locale picks the de folder written above, and it has to be set before the view opens its
    // first page.
    engine::Settings::Set("device.locale", "de_DE");
    LoadCanvas(R"(<object template="shell/web_view"/>)");
    PageView* page = engine::Scenes::FindComponent<WebViewManager>()->View();
    ASSERT_NE(page, nullptr);
    // Makes sure the linked page has not been put there along with the first one, so that the tap
    // is what brings it.
    ASSERT_FALSE(std::filesystem::exists(dataFolder / "web/terms.html"));
    Tap("Link");
    // The same view goes on to the new page, and the title shows that the German file was used.
    EXPECT_EQ(page->Content().title, "Regeln");
}

class ServerProbeTest : public test::AppTest {};

/// Sends one probe as the frame ends, and takes its object away with it, before any answer can come.
engine::Routine ProbeAndLeave(ServerAvailabilityManager* probe, std::string url) {
    // The routine is suspended here while its caller goes on, which is why the address is taken by
    // value; a reference to the caller's temporary string would dangle afterwards.
    co_await engine::EndOfFrame();
    probe->CheckServerAvailability(std::move(url));
    probe->CheckServerConnection();
    // Comes last, because the routine runs on the very object it destroys.
    engine::Destroy(&probe->Owner());
}

TEST_F(ServerProbeTest, ReportsOnlyChangesAsTheBackEndStopsAndStarts) {
    test::TestBackend backend;
    std::vector<bool> changes;
    // Listens before the probe is spawned, so that the first change is caught too.
    const test::Observing<OnServerConnectionChangedEvent> listening(
        [&](const OnServerConnectionChangedEvent& event) { changes.push_back(event.IsConnected); });
    auto& probe = Spawn<ServerAvailabilityManager>();
    probe.CheckServerAvailability(backend.server->Url() + "/status");
    RunSeconds(2.1f);
    EXPECT_TRUE(RunUntil([&] { return probe.IsConnected(); }, 5));
    // A stretch of steady connection, in which repeated good answers must not add a further entry.
    RunSeconds(4.5f);
    backend.Stop();
    EXPECT_TRUE(RunUntil([&] { return !probe.IsConnected(); }, 5));
    backend.Start();
    EXPECT_TRUE(RunUntil([&] { return probe.IsConnected(); }, 5));
    RunSeconds(4.5f);
    // Three entries for three turns: reached, lost, reached again.
    EXPECT_THAT(changes, ElementsAre(true, false, true));
}

TEST_F(ServerProbeTest, AFailingFirstProbeSaysNothingAndAStoppedLoopAsksNoMore) {
    test::TestBackend backend;
    int changes = 0;
    const test::Observing<OnServerConnectionChangedEvent> listening(
        [&](const OnServerConnectionChangedEvent&) { ++changes; });
    auto& probe = Spawn<ServerAvailabilityManager>();
    // The server runs but has no such page, so its error status counts as unreachable. A probe
    // starts out unconnected, so this is no change to report.
    probe.CheckServerAvailability(backend.server->Url() + "/nothing-here");
    RunSeconds(5);
    EXPECT_EQ(changes, 0) << "an error status is unreachable, as it was";
    probe.StopCheckingServerAvailability();
    // Started with a good address and stopped at once. Were the loop still alive, its answer would
    // report a change to connected.
    probe.CheckServerAvailability(backend.server->Url() + "/status");
    probe.StopCheckingServerAvailability();
    RunSeconds(5);
    EXPECT_EQ(changes, 0);
}

TEST_F(ServerProbeTest, AnAnswerAfterItsObjectIsGoneIsDropped) {
    test::TestBackend backend;
    int changes = 0;
    const test::Observing<OnServerConnectionChangedEvent> listening(
        [&](const OnServerConnectionChangedEvent&) { ++changes; });
    auto& probe = Spawn<ServerAvailabilityManager>();
    // A handle that turns null when the object is destroyed. The plain reference must not be used
    // once the frames below have run.
    const Ref<ServerAvailabilityManager> handle = &probe;
    probe.StartRoutine(ProbeAndLeave(&probe, backend.server->Url() + "/status"));
    RunFrames(2);
    ASSERT_FALSE(handle);
    // Leaves time for the answer to the probe already sent, which must find no one to report it.
    RunSeconds(1);
    EXPECT_EQ(changes, 0) << "a reachable site, told by an object that is gone";
}

}  // namespace
}  // namespace ui
