#pragma once

#include <string>
#include <utility>

#include "engine/scene/component.h"

namespace app {
class Service;
}

namespace liveevents {

/// One download, for analytics.
struct CDNInfo {
    std::string bundleName;
    std::string serverSource;
    float downloadTime = 0;

    std::string ToString() const;
};

/// Decides where downloadable content comes from: the root that the back end recommends, asked for once a run, or else
/// the default one. It also keeps a short log of downloads for analytics.
class CDNURLManager : public engine::Component {
public:
    /// There before anything asks for content.
    static constexpr int ExecutionOrder = -1100;

    static inline Ref<CDNURLManager> Instance;

    /// The setting "content.url", or else the stored path on the back end.
    std::string DefaultPath() const;
    const std::string& UsedRootURL() const { return _root; }

    /// Looks the root up if that has not been tried, and ends when it is settled.
    Routine OverrideWebRequests();
    /// From now on every file of the catalogue is fetched from this root.
    void OverrideWebRequest(std::string root);
    /// Goes to the default root, and gives it.
    std::string UseBackupURL();

    void AddCDNInfoObject(const CDNInfo& info) { _objectsToLog += info.ToString() + "|"; }
    std::string GetAndResetLoggingObject() { return std::exchange(_objectsToLog, {}); }

private:
    void Awake() override;

    Routine LookUpRoot();

    Ref<app::Service> _getCDNPathService;
    std::string _defaultPath;

    std::string _root;
    std::string _objectsToLog;
    engine::RoutineHandle _lookup;
    bool _triedRequest = false;

    DESCRIBE(CDNURLManager, (engine::Component), _getCDNPathService, _defaultPath)
};

}  // namespace liveevents
