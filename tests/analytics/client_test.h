#pragma once

#include "analytics/awx/ashwing_cloud.h"
#include "analytics/module.h"
#include "core/io/filesystem.h"
#include "core/module.h"
#include "engine/app/application.h"
#include "engine/app/project.h"
#include "support/test_backend.h"

namespace test {

/// The analytics client with its shipped asset, in an empty scene, and a real back end. Nothing is launched yet.
class ClientTest : public EngineTest {
protected:
    using Client = analytics::awx::AshwingCloud;

    /// With the settings as they are.
    void Launch() {
        engine::Project::Current().preloaded = {"objects/konsole", "objects/analytics/client"};
        engine::Project::Current().scenes = {"empty"};
        WriteAsset("scenes/empty.xml", "<scene/>");
        core::RegisterClasses();
        analytics::RegisterClasses();
        core::AddStartupHooks();
        analytics::AddStartupHooks();
        runtime->Launch();
        RunSeconds(1);
    }

    /// Quits, and launches again with the back end in reach.
    void Relaunch() {
        Restart();
        backend.Connect();
        Launch();
    }

    /// The events "event<first>" and so on.
    static void LogEvents(int first, int count) {
        for (int i = first; i < first + count; ++i) Client::LogEvent(fmt::format("event{}", i), {{"number", i}});
    }

    /// What the back end has of one type, in the order of arrival.
    std::vector<core::Json> Stored(const std::string& type) const {
        std::vector<core::Json> logs;
        for (const auto& row : backend.Query("SELECT type, log FROM analytics_logs ORDER BY id")) {
            if (row.Text(0) == type) logs.push_back(core::Json::Parse(row.Text(1)));
        }
        return logs;
    }

    std::vector<std::filesystem::path> SpillFiles() const {
        return core::Filesystem::GetFiles(dataFolder / "awx/logs");
    }

    TestBackend backend;
};

}  // namespace test
