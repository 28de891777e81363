/*
 * Records the callbacks that scene objects receive and compares their exact order through waking,
 * copying, destruction, scene changes and application events. Tracer components append to one
 * shared string, which a test reads and empties between steps. Hooks let a test act from inside a
 * callback, where changes to the scene are hardest to get right. The last tests cover reparenting
 * and a second engine on the same data folder.
 */
#include "engine/scene/scene.h"

#include "engine/app/application.h"
#include "engine/app/project.h"
#include "engine/scene/registry.h"
#include "engine/scene/templates.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Writes each callback into one shared trace, and then runs whatever the test hung on it.
class Tracer : public Component {
public:
    // Shared by the tracers so that the order between objects shows, not just the order within
    // one.
    static inline std::string trace;
    std::map<std::string, std::function<void()>> hooks;

private:
    // The note is written before the hook runs, so callbacks that the hook sets off appear after
    // the one that caused them.
    void Note(const std::string& callback) {
        trace += fmt::format("{}.{} ", Name(), callback);
        if (hooks.contains(callback)) hooks[callback]();
    }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
    void OnApplicationPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }

    DESCRIBE(Tracer, (Component))
};

// A negative order puts it ahead of plain tracers, whichever was created first.
class EarlyTracer : public Tracer {
public:
    static constexpr int ExecutionOrder = -5;

    DESCRIBE(EarlyTracer, (Tracer))
};

class SceneTest : public test::EngineTest {
protected:
    SceneTest() {
        Registry::Add<Tracer, EarlyTracer>();
        // The trace is static and outlives a test, so each one has to start by emptying it.
        Tracer::trace.clear();
    }

    // Hands over the trace and empties it, so the next call returns only what came since. Called
    // for nothing but that, it discards the notes of the preparation.
    static std::string Trace() { return std::exchange(Tracer::trace, ""); }

    static Tracer& Dormant(std::string name, SceneObject* parent = nullptr) {
        SceneObject& object = SceneObject::Create(std::move(name), parent);
        // Deactivated before the component is added, so that the tracer does not wake until
        // something activates the object.
        object.SetActive(false);
        return object.AddComponent<Tracer>();
    }
};

TEST_F(SceneTest, AllWakeBeforeAnyStartsAndExecutionOrderLeads) {
    LoadObjects(R"(<object name="a"><Tracer/></object> <object name="b"><EarlyTracer/></object>
                   <object name="off" active="false"><Tracer/></object>
                   <object name="idle"><Tracer enabled="false"/></object>)");
    // An inactive object gets no callback at all. A disabled component on an active object still
    // wakes, but is neither enabled nor started.
    EXPECT_EQ(Trace(), "b.awake b.enable a.awake a.enable idle.awake ");
    RunFrames();
    EXPECT_EQ(Trace(), "b.start a.start b.update a.update b.late a.late ");

    Spawn<Tracer>("c");
    Spawn<EarlyTracer>("d");
    RunFrames();
    // A late arrival is sorted in by execution order: d goes before a though it was created last,
    // and c goes behind its equals.
    EXPECT_THAT(Trace(), HasSubstr("b.update d.update a.update c.update"));
}

TEST_F(SceneTest, AnObjectMayDeactivateItselfWhileBeingEnabled) {
    Tracer& parent = Dormant("p");
    SceneObject::Create("c", &parent.Owner()).AddComponent<Tracer>();
    parent.hooks["enable"] = [&] { parent.Owner().SetActive(false); };
    parent.Owner().SetActive(true);
    RunFrames();
    // The hook switches the object off before its child's turn, so c does not even wake.
    EXPECT_EQ(Trace(), "p.awake p.enable p.disable ");

    parent.hooks.clear();
    parent.Owner().SetActive(true);
    // No second awake for p, as waking happens once; c wakes now for the first time.
    EXPECT_EQ(Trace(), "p.enable c.awake c.enable ");
}

TEST_F(SceneTest, ACopyWakesInsideTheCallAndItsChildrenFollowInOrder) {
    Tracer& original = Spawn<Tracer>("o");
    SceneObject::Create("c", &original.Owner()).AddComponent<Tracer>();
    Dormant("off", &original.Owner());
    RunFrames();
    Trace();

    Instantiate(original).Owner().SetName("copy");
    // The copy still bears the name "o" here, since SetName runs after Instantiate has returned.
    // These notes must therefore have been written inside the call. The copied inactive child
    // stays silent.
    EXPECT_EQ(Trace(), "o.awake o.enable c.awake c.enable ");
    RunFrames();
    EXPECT_EQ(Trace(), "copy.start c.start o.update c.update copy.update c.update o.late c.late copy.late c.late ");
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrame) {
    Tracer& parent = Spawn<Tracer>("p");
    const Ref<Tracer> child = &SceneObject::Create("c", &parent.Owner()).AddComponent<Tracer>();
    Dormant("never", &parent.Owner());
    RunFrames();
    Trace();

    parent.hooks["update"] = [&] { Destroy(&parent.Owner()); };
    // Asks again for the destruction of a child that is already going with its parent; c.destroy
    // must still appear just once.
    parent.hooks["destroy"] = [&] { Destroy(child); };
    RunFrames();
    // Both finish the frame's update and late update first. Then the whole branch is disabled
    // before either part is destroyed. The dormant child never woke and so gets no callbacks.
    EXPECT_EQ(Trace(), "p.update c.update p.late c.late p.disable c.disable p.destroy c.destroy ");

    Spawn<Tracer>("takes the freed slot");
    // The old reference must not mistake the newcomer in the same slot for its former target.
    EXPECT_TRUE(child.IsDestroyed());
    EXPECT_THROW(child->Enabled(), NullReferenceError);
}

TEST_F(SceneTest, ACallbackThatThrowsIsLoggedAndTheFrameGoesOn) {
    Spawn<Tracer>("a").hooks["update"] = [] { throw std::runtime_error("boom"); };
    Spawn<Tracer>("b");
    RunFrames();
    // The exception ends neither b's turn nor a's own later callbacks in the frame.
    EXPECT_THAT(Trace(), HasSubstr("a.update b.update a.late"));
    EXPECT_THAT(log.Errors(), ElementsAre("Exception in Update of Tracer on a: boom"));
}

TEST_F(SceneTest, AHeldLoadAnnouncesTheChangeBeforeTheOldSceneGoes) {
    WriteAsset("scenes/next.xml", R"(<scene><object name="new"><Tracer/></object></scene>)");
    Spawn<Tracer>("old");
    const Ref<Tracer> kept = &Spawn<Tracer>("kept");
    kept->Owner().KeepAcrossScenes();
    // Disabled, it stays out of the trace, and only its survival is checked at the end.
    kept->SetEnabled(false);
    Scenes::ActiveSceneChanged.Add([](Scene*, Scene* next) { Tracer::trace += "to-" + next->Name() + " "; });

    const auto load = Scenes::Load("next");
    load->allowActivation = false;
    // Ready at once, so that it may be let go within the frame that asked for it; one behind it waits its turn.
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    const auto behind = Scenes::Load("next");
    behind->allowActivation = false;
    EXPECT_FLOAT_EQ(behind->progress, 0.f);
    RunFrames(3);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);

    Trace();
    load->allowActivation = true;
    RunFrames();
    // One frame does it all: the announcement, the end of the old scene, and the new one from
    // waking to its first late update.
    EXPECT_EQ(Trace(), "to-next old.disable old.destroy new.awake new.enable new.start new.update new.late ");
    EXPECT_TRUE(load->isDone && kept);
}

TEST_F(SceneTest, FocusAlternatesFromLaunchAndClosingIsBlurPauseQuit) {
    WriteAsset("scenes/first.xml", R"(<scene><object name="a"><Tracer/></object></scene>)");
    Project::Current() = {.scenes = {"first"}};
    runtime->Launch();
    Application::SendFocus(true);
    Application::SendPause(true);
    RunFrames(2);
    Application::SendPause(false);
    runtime->Close();
    // Launch and SendFocus(true) together yield a single a.focus. There is no start or update
    // either, since the two frames ran while paused.
    EXPECT_EQ(Trace(), "a.awake a.enable a.focus a.pause a.resume a.blur a.pause a.quit ");
}

TEST_F(SceneTest, ReparentingKeepsThePlaceInTheWorld) {
    SceneObject& parent = SceneObject::Create("p");
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotation(Rotation::FromDegrees(90));
    // The zero in z cannot be divided out again; a NaN from trying would fail the distance checks
    // below.
    parent.SetLocalScale({2, 2, 0});
    SceneObject& child = SceneObject::Create("c");
    child.SetPosition({10, 4, 0});

    child.SetParent(&parent);
    // The child stands (0, 4) from the parent. Turned back by 90 degrees that is (4, 0), and
    // divided by the scale of 2 it is (2, 0).
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(2, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(child.Position(), Vec3(10, 4, 0)), 1e-5f);
    EXPECT_NEAR(child.Rotation().Degrees(), 0, 1e-4f);
    // The child is already below this parent, so the reverse would close a circle.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(SceneTest, ASecondEngineOnTheSameDataFolderIsRefused) {
    // The fixture's own engine already runs with these options and holds the folder.
    EXPECT_THAT([&] { Engine second(options); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("in use")));
}

}  // namespace
}  // namespace engine
