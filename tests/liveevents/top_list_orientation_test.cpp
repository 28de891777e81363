/*
 * Loads one live-event widget at a time into a canvas and checks which upper corner it takes when
 * told of a device orientation. LoadCanvas wraps the objects in a canvas and runs frames, after
 * which a test reaches the widget through its static current instance. The orientation is handed
 * straight to the widget's handler, and Place then reads where the object ended up.
 */
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/hud/in_game_text.h"
#include "liveevents/popups/live_event_in_game_task.h"
#include "support/app_test.h"
#include "ui/menus/live_events/live_event_skin_unlock_popup.h"

namespace liveevents {
namespace {

using engine::RectTransform;
using engine::SceneObject;
using game::DeviceOrientation;

class TopListOrientation : public test::AppTest {
protected:
    void SetUp() override { StartApp(); }

    void LoadCanvas(const std::string& objects) {
        LoadObjects(R"(<object template="ui/canvas">)" + objects + "</object>");
        RunFrames();
    }
    static const RectTransform& Place(std::string_view name) { return RectTransform::Of(*SceneObject::Find(name)); }
};

TEST_F(TopListOrientation, TheEventsTaskLineGoesToItsCornerAndAlignsWithTheTopList) {
    LoadCanvas(R"(<object name="Line" template="hud/task_line"><LiveEventInGameTask TaskText="."/></object>)");
    game::InGameText& line = *LiveEventInGameTask::Current->TaskText;
    line.SetupInGameText("Score 10/100 Total", -1, false);
    RunSeconds(1);
    // The line must still be anchored at the centre after a second, or the corner check below
    // could pass without the handler having moved anything.
    ASSERT_EQ(Place("Line").AnchorMin(), Vec2(0.5f)) << "still where it is read";

    LiveEventInGameTask::Current->OnTopListOrientationChanged(DeviceOrientation::LandscapeRight);
    EXPECT_EQ(Place("Line").AnchorMin(), Vec2(0, 1));
    EXPECT_EQ(line.TextComponent()->alignment, engine::TextAlignment::UpperRight);
}

TEST_F(TopListOrientation, TheUnlockPanelTakesTheCornerAcrossFromTheTopList) {
    LoadCanvas(R"(<object name="Panel"><RectTransform size="200 90"/>
                    <LiveEventSkinUnlockPopup mainPopup="." xOffset="12" yOffset="-14"/></object>)");
    ui::LiveEventSkinUnlockPopup& popup = *ui::LiveEventSkinUnlockPopup::current;
    const struct {
        DeviceOrientation orientation;
        Vec2 corner;
        Vec2 position;
    } cases[] = {{DeviceOrientation::LandscapeRight, {0, 1}, {12, -14}},
                 {DeviceOrientation::Portrait, {0, 1}, {12, -14}},
                 {DeviceOrientation::LandscapeLeft, {1, 1}, {-12, -14}},
                 {DeviceOrientation::PortraitUpsideDown, {1, 1}, {-12, -14}}};
    // One popup goes through all the cases in turn, so each starts from the placement the one
    // before left. The x offset changes sign with the side: xOffset 12 gives 12 at the left corner
    // {0, 1} and -12 at the right corner {1, 1}, while yOffset stays -14.
    for (const auto& [orientation, corner, position] : cases) {
        popup.OnToplistOrientationChanged(orientation);
        EXPECT_EQ(Place("Panel").AnchorMin(), corner) << static_cast<int>(orientation);
        EXPECT_EQ(Place("Panel").Pivot(), corner) << static_cast<int>(orientation);
        EXPECT_EQ(Place("Panel").AnchoredPosition(), position) << static_cast<int>(orientation);
    }
}

}  // namespace
}  // namespace liveevents
