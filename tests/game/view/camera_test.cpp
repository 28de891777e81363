/*
 * Runs the camera through a live match and reads its state back from the main camera. Zoom is the
 * camera's current size divided by the controller's start size, so 1 means unscaled, and
 * visibility is asked per named layer. The last test turns to the stage manager and the floor it
 * shows.
 */
#include "engine/render/camera.h"
#include "engine/app/project.h"
#include "engine/render/sprite_renderer.h"
#include "game/match/match_test.h"
#include "game/view/camera_controller.h"
#include "game/view/stage_manager.h"
#include "liveevents/events/live_event_manager.h"

namespace game {
namespace {

class CameraTest : public test::MatchTest {
protected:
    static cameraController& Controller() { return *cameraController::current; }
    static float Zoom() { return Controller().mainCamera->size / Controller().startSize; }
    static bool Sees(std::string_view layer) {
        return Controller().mainCamera->Sees(engine::Project::LayerNumber(layer));
    }
};

TEST_F(CameraTest, FollowsTheHeadAndPullsBackWithLengthAndAfterDeath) {
    EXPECT_TRUE(Sees("snake") && !Sees("SnakeName") && !Sees("objectEater"));
    StartGame();
    RunSeconds(1);
    EXPECT_LT(glm::distance(Vec2(Controller().bounds.center), Player().HeadPosition()), 6);
    EXPECT_FLOAT_EQ(Zoom(), 1.1f);
    EXPECT_TRUE(Sees("SnakeName") && Sees("objectEater") && !Sees("hidden"));

    Feed(1000);
    EXPECT_FLOAT_EQ(Zoom(), 1.6f);
    // The second thousand adds 0.4 where the first added 0.5, so zoom does not grow in proportion
    // to the amount fed.
    Feed(1000);
    EXPECT_FLOAT_EQ(Zoom(), 2);

    Player().StartDeathProcess(-1, false);
    RunSeconds(1.5f);
    EXPECT_TRUE(!Sees("SnakeName") && Sees("objectEater"));
    RunSeconds(15);
    EXPECT_NEAR(Zoom(), 3, 0.03);
}

TEST_F(CameraTest, AZoomFactorOfZeroMeansNoZoom) {
    Tuning().CameraZoomFactor = 0;
    // Lengths 0 and 500 must both read 1.1: a zero factor removes the part that depends on length
    // and leaves the base zoom.
    for (const int length : {0, 500}) {
        Controller().OnPlayerLengthUpdate(length);
        EXPECT_FLOAT_EQ(Zoom(), 1.1f);
    }
}

TEST_F(CameraTest, TheFloorStaysWhenAnEventHasNoPicture) {
    engine::Destroy(liveevents::LiveEventManager::Current.Get());
    RunFrames();
    const auto* floor = engine::SceneObject::Find("Floor")->GetComponent<engine::SpriteRenderer>();
    StageManager::current->InitializeStageWithGameType(GameType::Event, false);
    EXPECT_EQ(floor->sprite, engine::Sprite::Load("arena/floor"));
}

}  // namespace
}  // namespace game
