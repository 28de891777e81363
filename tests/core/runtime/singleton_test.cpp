/*
 * Tests how one instance of a component or asset holds the singleton role, and several scene
 * helpers. A newcomer takes over only if the current holder is replaceable; otherwise the newcomer
 * is destroyed. Frames are run after each spawn so that the destruction has happened before a Ref
 * is tested, since a Ref to a destroyed object reads as false. The scene tests cover loading,
 * composing poses and delayed destruction.
 */
#include "core/runtime/editor_bridge.h"
#include "core/runtime/engine_objects.h"
#include "core/runtime/komponent_singleton.h"
#include "core/runtime/scene_lord.h"
#include "core/runtime/transforms.h"
#include "support/core_test.h"

namespace core {
namespace {

using engine::SceneObject;
using engine::Scenes;

struct Manager : KomponentSingleton<Manager> {};
struct Service : AssetSingleton<Service> {};

using SingletonTest = test::CoreTest;

TEST_F(SingletonTest, TheCurrentComponentDecidesWhetherANewcomerTakesOver) {
    const Ref<Manager> first = &Spawn<Manager>();
    const Ref<Manager> refused = &Spawn<Manager>();
    RunFrames();
    EXPECT_EQ(Manager::Current.Get(), first.Get());
    EXPECT_FALSE(refused);

    // The flag is set on the holder, as it is the holder that decides.
    first->SetReplaceable(true);
    Manager* second = &Spawn<Manager>();
    RunFrames();
    EXPECT_FALSE(first);
    EXPECT_EQ(Manager::Instance.Get(), second);
}

TEST_F(SingletonTest, DisablingEndsTheRoleUnlessValidAndTheFirstEventFiresOnce) {
    Manager* manager = nullptr;
    ASSERT_TRUE(Manager::TryGuarantee(manager));
    EXPECT_EQ(manager->Name(), "[Manager]");
    manager->SetEnabled(false);
    // Disabling gives up the role, until the component is marked valid while disabled further
    // down.
    EXPECT_FALSE(Manager::Current);

    int firings = 0;
    manager->OnFirstInitialized().Add([&] { ++firings; });
    manager->OnFirstInitialized().SetEnabled(true);
    manager->SetEnabled(true);
    EXPECT_FALSE(Manager::Current) << "a delayed firing without a context is refused";

    manager->OnFirstInitialized().SetDelay(TimeInterval::Zero);
    manager->SetValidWhileDisabled(true);
    manager->SetKeepAcrossScenes(true);
    // Five is odd, so the component ends in the opposite state to the one it started in. The role
    // has to survive that and the scene load, and the repeated enabling must not fire the first
    // event again.
    for (int i = 0; i < 5; ++i) manager->ToggleSelf();
    Scenes::LoadNow("second");
    EXPECT_TRUE(Manager::IsActive());
    EXPECT_EQ(firings, 1);
}

TEST_F(SingletonTest, AssetsFollowTheSameRule) {
    Service* first = nullptr;
    ASSERT_TRUE(Service::TryGuarantee(first));
    EXPECT_EQ(first->Name(), "Service");
    const Ref<Service> refused = &Asset::Create<Service>();
    RunFrames();
    EXPECT_FALSE(refused);

    first->SetReplaceable(true);
    Service* second = &Asset::Create<Service>();
    RunFrames();
    EXPECT_EQ(Service::Current.Get(), second);
    EXPECT_TRUE(EditorBridge::IsMainAsset(Ref<Service>(second)));
    EXPECT_FALSE(EditorBridge::IsMainAsset(refused));
}

using SceneHelpersTest = test::CoreTest;

TEST_F(SceneHelpersTest, SceneLordLoadsOneSceneAtATime) {
    // The first request starts loading scene 1; the other two arrive during that load and are
    // refused with a log message. Indices count from zero, so scene 1 is "second".
    for (const int index : {1, 1, 2}) SceneLord::LoadScene(index);
    RunFrames(3);
    EXPECT_THAT(log.Text(), testing::HasSubstr("Already loading scene #1, can't queue another one!"));
    EXPECT_EQ(Scenes::Active().Name(), "second");
    EXPECT_FALSE(Scenes::Find("first") || Scenes::Find("third"));

    SceneLord::AddActiveScene(2);
    RunFrames(3);
    EXPECT_EQ(Scenes::Active().Name(), "third");
    // Adding a scene makes it active but keeps the previous one loaded, unlike LoadScene, which
    // replaced "first".
    EXPECT_TRUE(Scenes::Find("second"));
}

TEST_F(SceneHelpersTest, PosesComposeAndDestructionCanWait) {
    SceneObject& parent = SceneObject::Create("Parent");
    const Ref<SceneObject> child = &SceneObject::Create("Child");
    Transforms::SetLocalPose(parent, {{1, 0, 0}}, {{10, 0, 0}, engine::Rotation::FromDegrees(90)});
    parent.SetLocalScale(Vec3(2));
    child->SetPosition({3, 0, 0});
    Transforms::PoseInChildSpace(*child, &parent);
    // The parent's poses compose to (10, 0, 0) plus (1, 0, 0) turned by 90 degrees, which is (10,
    // 1, 0). The child's (3, 0, 0) is doubled by the scale and turned to (0, 6, 0), giving (10, 7,
    // 0).
    EXPECT_LT(glm::distance(child->Position(), Vec3(10, 7, 0)), 1e-4);
    EXPECT_NEAR(child->Rotation().Degrees(), 90, 1e-3);

    EngineObjects::Destroy(child, 1);
    // The delay is one second, so the child is alive at 0.9 s and gone at 1.1 s.
    RunSeconds(0.9f);
    EXPECT_TRUE(child);
    RunSeconds(0.2f);
    EXPECT_FALSE(child);
}

}  // namespace
}  // namespace core
