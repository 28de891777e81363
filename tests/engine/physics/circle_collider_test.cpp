/*
 * Runs a trigger zone and a circle collider for five frames at a time and reads the zone's contact
 * calls back as words.
 */
#include "engine/physics/circle_collider.h"

#include "support/engine_test.h"

namespace engine {
namespace {

class Zone : public Component, public TriggerListener {
public:
    std::string heard;
    bool swallows = false;

    void OnTriggerEnter(CircleCollider& other) override {
        heard += "enter ";
        if (swallows) other.Owner().SetActive(false);
    }
    void OnTriggerStay(CircleCollider&) override {
        // Repeated stays are written once, so the text does not depend on how many physics steps
        // the frames hold.
        if (!heard.ends_with("stay ")) heard += "stay ";
    }
    void OnTriggerExit(CircleCollider& other) override { heard += "exit " + other.Name() + " "; }
};

class CircleColliderTest : public test::EngineTest {
protected:
    CircleColliderTest() {
        zone.Owner().AddComponent<CircleCollider>().isTrigger = true;
        head.SetPosition({3, 0, 0});
    }

    std::string Heard() {
        RunFrames(5);
        return std::exchange(zone.heard, {});
    }

    Zone& zone = Spawn<Zone>("Zone");
    SceneObject& head = Spawn<CircleCollider>("Head").Owner();
};

TEST_F(CircleColliderTest, ContactFollowsTheZonesOwnScaleAndMovement) {
    EXPECT_EQ(Heard(), "");
    zone.Owner().SetLocalScale({6, 6, 0});
    EXPECT_EQ(Heard(), "enter stay ");
    zone.Owner().SetPosition({-1, 0, 0});
    EXPECT_EQ(Heard(), "exit Head ");
}

TEST_F(CircleColliderTest, DeactivationAndDestructionEndAContactOnce) {
    head.SetPosition(Vec3(0));
    zone.swallows = true;
    // The zone deactivates the head within the enter call, so no stay may come before the exit.
    EXPECT_EQ(Heard(), "enter exit Head ");
    zone.swallows = false;
    head.SetActive(true);
    EXPECT_EQ(Heard(), "enter stay ");
    Destroy(&head);
    // A stay may still be heard before the destruction ends the contact, so both outcomes are
    // accepted.
    EXPECT_THAT(Heard(), testing::MatchesRegex("(stay )?exit Head "));
}

}  // namespace
}  // namespace engine
