/*
 * Checks three shell helpers from the outside: links opened from the configuration, by the
 * addresses the application announces; pictures downloaded, by the files in the data folder; and
 * time in the background, by the value left after a resume. Components are spawned directly,
 * without the screens around them.
 */
#include "engine/app/application.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "support/app_test.h"
#include "support/test_backend.h"
#include "ui/shell/background_manager.h"
#include "ui/shell/file_manager.h"
#include "ui/shell/links/link_controllers.h"

namespace ui {
namespace {

using ShellHelpersTest = test::AppTest;

TEST_F(ShellHelpersTest, LinksOpenDecodedAtMostEveryThreeSecondsAndOnlyOnTheWeb) {
    StartApp();
    std::vector<std::string> opened;
    engine::Application::UrlOpened.Add([&](const std::string& url) { opened.push_back(url); });
    UpdateConfig(R"({"GameConfig": {"PrivacyPolicyURL": "https%3A%2F%2Fa.example%2Fprivacy",
                                    "TermsAndConditionsURL": "mailto%3Aa%40a.example",
                                    "MoreGamesLink": "market%3A%2F%2Fmore%3Fon%3D"}})");
    auto& legal = Spawn<PrivacyAndTermsController>();
    legal.PrivacyPolicyButtonPressed();
    // The presses fall at 0, 2.5 and 3.5 seconds. The second is dropped, and the third opens
    // because the wait runs from the last link opened, not from the dropped press.
    RunSeconds(2.5f);
    legal.PrivacyPolicyButtonPressed();
    RunSeconds(1);
    legal.PrivacyPolicyButtonPressed();
    // Waits past the three seconds, so that the mailto address is turned down for its kind and not
    // for its timing.
    RunSeconds(4);
    legal.TermsAndConditionsButtonPressed();
    Spawn<MoreGamesController>().MoreGamesButtonPressed();
    EXPECT_FALSE(OpenRemoteLink("file:///etc/passwd"));
    EXPECT_THAT(opened, testing::ElementsAre("https://a.example/privacy", "https://a.example/privacy",
                                             "market://more?on=android"));
}

TEST_F(ShellHelpersTest, APictureIsKeptOnlyUnderAPlainNameAndOnlyWhenItArrived) {
    const test::TestBackend backend;
    const std::string url = backend.server->Url() + "/content/catalog.json";
    auto& files = Spawn<FileManager>();
    RunFrames();
    files.DownloadImage(url, "good.jpeg");
    // Taken from fbImages, this name would lead to outside.jpeg in the data folder itself, which
    // is where the check below looks.
    files.DownloadImage(url, "../outside.jpeg");
    files.DownloadImage(backend.server->Url() + "/nothing", "missing.jpeg");
    RunFrames(3);

    EXPECT_THAT(engine::ReadFile(dataFolder / "fbImages/good.jpeg"), testing::Optional(testing::HasSubstr("bundles")));
    EXPECT_FALSE(std::filesystem::exists(dataFolder / "outside.jpeg"));
    EXPECT_FALSE(std::filesystem::exists(dataFolder / "fbImages/missing.jpeg"));
    EXPECT_TRUE(files.GetFBImagePath("/etc/passwd").empty());
}

TEST_F(ShellHelpersTest, TheTimeInTheBackgroundIsMeasured) {
    const auto& meter = Spawn<BackgroundManager>();
    engine::Application::SendPause(true);
    // Moves the virtual clock, so the 42 seconds between pause and resume cost no real time.
    engine::Time::PassVirtualTime(42);
    engine::Application::SendPause(false);
    EXPECT_NEAR(meter.LastBackgroundTimeElapsed, 42, 0.01);
}

}  // namespace
}  // namespace ui
