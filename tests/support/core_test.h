#pragma once

#include "core/module.h"
#include "engine/app/project.h"
#include "support/engine_test.h"

namespace test {

/// An engine launched with the core library alone, into the empty scene "first": Konsole writes, and the hub's runner
/// is ready. The scenes "second" and "third", with build indices 1 and 2, are empty too.
class CoreTest : public EngineTest {
protected:
    static constexpr int FramesUntilRunnerIsReady = 2;

    CoreTest() {
        Launch();
        RunFrames(FramesUntilRunnerIsReady);
    }

    /// Also for after a Restart.
    void Launch() {
        engine::Project& project = engine::Project::Current();
        project.preloaded = {"objects/konsole"};
        project.scenes = {"first", "second", "third"};
        for (const std::string& scene : project.scenes) WriteAsset("scenes/" + scene + ".xml", "<scene/>");
        core::RegisterClasses();
        core::AddStartupHooks();
        runtime->Launch();
    }
};

}  // namespace test
