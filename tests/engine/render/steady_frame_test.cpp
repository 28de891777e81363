/*
 * Runs a scene and a user interface until they have settled, then compares an allocation counter
 * before and after more of the same work and expects no difference. The first test does this over
 * whole frames of drawing, with a component that keeps hiding and showing a sprite. The second
 * switches a renderer on and off with no frame in between.
 */
#include "engine/base/files.h"
#include "engine/input/simulated_input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphics/image.h"
#include "support/allocation_counter.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using test::allocations;

/// Circles the origin, and hides its sprite for a part of each round.
class Orbit : public Component {
    // Turns by 6 degrees a frame, so a round takes 60 frames. The point 3 units out lies at x = -2
    // or less for about 17 of them, and the sprite is off for those. Just the renderer is switched
    // off, so this Update goes on and can switch it on again.
    void Update() override {
        Owner().SetLocalRotation(Owner().LocalRotation() * Rotation::FromDegrees(6));
        Owner().SetLocalPosition(Vec3(Owner().LocalRotation().Up() * 3.f, 0));
        Owner().GetComponent<SpriteRenderer>()->SetEnabled(Owner().LocalPosition().x > -2);
    }
};

using SteadyFrameTest = test::EngineTest;

TEST_F(SteadyFrameTest, AllocatesNothing) {
    const test::ScopedEnvironment unseen("SDL_VIDEODRIVER", "offscreen");
    options.headless = false;
    options.windowSize = {320, 180};
    Restart();
    WriteAsset("art/dot.svg", R"(<svg width="20" height="20"><circle cx="10" cy="10" r="9"/></svg>)");
    LoadObjects(R"(
        <object name="Camera"><Camera/></object>
        <object name="Floor"><SpriteRenderer sprite="dot" size="40" tiling="10"/></object>
        <object name="Comet">
          <SpriteRenderer sprite="dot"/>
          <ParticleSystem sprite="dot" rate="60"/>
          <TrailRenderer/>
          <WorldText text="A name too long for a short string" outlineWidth="0.1"/>
        </object>)");
    WriteAsset("scenes/gallery.xml", ReadFile(test::SourcePath() / "tests/engine/ui/gallery.xml").value());
    // Additive, since Comet from the first scene must still be there to be given its Orbit.
    Scenes::LoadNow("gallery", LoadSceneMode::Additive);
    // Opaque, the gallery's backdrop would hide the world, which would then not be drawn at all.
    SceneObject::Find("Gallery")->GetComponent<Image>()->color.a = 0.99f;
    SimulatedInput::Press({40, 50});
    SceneObject::Find("Comet")->AddComponent<Orbit>();
    RunSeconds(3);

    const std::size_t before = allocations;
    // Long enough for the atlas to look for pages gone undrawn, which it does every few seconds.
    RunSeconds(4);
    EXPECT_EQ(allocations - before, 0u);
    // Shows that the counter counts at all; with a dead counter the difference above would be zero
    // whatever the frames did.
    EXPECT_GT(before, 0u);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(SteadyFrameTest, ARendererTurnedOnAndOffWhereNothingIsDrawnTakesNoMoreRoom) {
    WriteAsset("art/dot.svg", R"(<svg width="20" height="20"><circle cx="10" cy="10" r="9"/></svg>)");
    LoadObjects(R"(<object name="Pellet"><SpriteRenderer sprite="dot"/></object>)");
    Renderer& pellet = *SceneObject::Find("Pellet")->GetComponent<Renderer>();
    const auto toggle = [&](int times) {
        for (int count = 0; count < times; ++count) {
            pellet.SetEnabled(false);
            pellet.SetEnabled(true);
        }
    };
    // A first thousand rounds lets containers reach their lasting size. A list that gained an
    // entry with each switch would have to grow again during the hundred thousand that follow.
    toggle(1'000);
    const std::size_t before = allocations;
    toggle(100'000);
    EXPECT_EQ(allocations - before, 0u);
}

}  // namespace
}  // namespace engine
