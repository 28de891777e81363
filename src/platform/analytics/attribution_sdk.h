#pragma once

#include <string>
#include <vector>

#include "engine/java/java.h"
#include "platform/report_journal.h"

namespace platform {

/// The attribution service's library, as the class "com.orvane.engineplugins.attribution.Attribution". It keeps the
/// latest events in platform/attribution.json. Unless the settings have a developer key, it issues one.
class AttributionSdk {
public:
    AttributionSdk();
    ~AttributionSdk() { _class.Revoke(); }

    /// Each one's JSON holds "customerUserId" and "values".
    std::vector<SdkReport> Events() const { return _journal.Reports(); }

private:
    void Init(const std::string& devKey);
    void Start();
    void SendEvent(const std::string& name, const std::string& values);

    engine::JavaObject _class;
    ReportJournal _journal{"attribution.json"};
    /// The events, with their values alone, that came before the start.
    std::vector<SdkReport> _early;
    std::string _customerUserId;
    bool _hasKey = false;
    bool _isStarted = false;
    bool _isStopped = false;
};

}  // namespace platform
