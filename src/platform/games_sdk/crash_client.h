#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/java/java.h"

namespace platform {

/// What a report says beside the error.
struct CrashReport {
    std::string submissionUrl;
    std::string symbolicationId;
    std::map<std::string, std::string> attributes;
    std::vector<std::string> breadcrumbs;
};

/// The crash-reporting client, as the class "com.halvane.crash.CrashClient". Once set up it files a report for each of
/// the run's first few exceptions that reach the frame loop. The reports stay in its folder; nothing is uploaded.
class CrashClient {
public:
    CrashClient();
    ~CrashClient();

    /// What a report would say now.
    CrashReport Draft() const;

private:
    void Configure(const engine::JavaObject& configuration);
    void AddBreadcrumb(std::string breadcrumb);
    void OnLog(engine::LogLevel level, std::string_view message);

    engine::JavaObject _object = engine::JavaObject::Implement("com.halvane.crash.CrashClient");
    mutable std::mutex _mutex;
    CrashReport _draft;
    /// Empty while reporting is off.
    std::filesystem::path _database;
    bool _keepsBreadcrumbs = false;
    std::set<std::string> _reported;
    engine::LogSink _sink;
};

}  // namespace platform
