#pragma once

#include <vector>

#include "engine/app/design_events.h"
#include "platform/report_journal.h"

namespace platform {

/// Takes the engine's design events, and keeps the latest in platform/design_events.json.
class DesignEventService {
public:
    DesignEventService() { engine::DesignEvents::Sent.Add(this, &DesignEventService::OnSent); }
    ~DesignEventService() { engine::DesignEvents::Sent.RemoveAll(this); }

    /// Each one's JSON is the object of its parameters.
    std::vector<SdkReport> Events() const { return _journal.Reports(); }

private:
    void OnSent(const std::string& name, const engine::DesignEvents::Parameters& parameters);

    ReportJournal _journal{"design_events.json"};
};

}  // namespace platform
