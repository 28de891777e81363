#include "platform/games_sdk/achievement_banner.h"

#include "engine/ui/inspection.h"
#include "support/ui_test.h"

namespace platform {
namespace {

using AchievementBannerTest = test::UiTest;

bool IsShown() {
    return std::ranges::count(engine::VisibleTexts(), "First game") > 0;
}

TEST_F(AchievementBannerTest, KeepsClearOfPopupsAndAnOpenTray) {
    LoadObjects(R"(<object name="Tray" template="ui/canvas" arg.order="15">
                     <object name="Shade" active="false"/>
                   </object>
                   <object name="Popup" template="ui/canvas" arg.order="20">
                     <object name="Title" template="ui/label" arg.text="Rank lost!"/>
                   </object>)");
    RunFrames();
    AchievementBanner::Show("first_game");
    RunFrames(2);
    EXPECT_FALSE(IsShown());

    // A put-away tray leaves the top free; an open one does not.
    engine::SceneObject* popup = engine::SceneObject::Find("Popup");
    popup->SetActive(false);
    RunFrames(2);
    EXPECT_TRUE(IsShown());
    engine::SceneObject* shade = engine::SceneObject::Find("Tray")->FindChild("Shade");
    shade->SetActive(true);
    RunFrames(2);
    EXPECT_FALSE(IsShown());
    shade->SetActive(false);
    RunFrames(2);
    EXPECT_TRUE(IsShown());

    // A popup opening over it puts it away, and it comes back for its whole time once that closes.
    RunSeconds(2);
    popup->SetActive(true);
    RunFrames(2);
    EXPECT_FALSE(IsShown());
    popup->SetActive(false);
    RunFrames(2);
    EXPECT_TRUE(IsShown());
    RunSeconds(2);
    EXPECT_TRUE(IsShown());
    RunSeconds(2);
    EXPECT_FALSE(IsShown());

    // The banner goes with its engine, and the next one makes its own.
    Restart();
    AchievementBanner::Show("first_game");
    RunFrames(2);
    EXPECT_TRUE(IsShown());
}

}  // namespace
}  // namespace platform
