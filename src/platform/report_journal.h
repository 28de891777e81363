#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/stored.h"

namespace platform {

/// Something that the game handed over for a service.
struct SdkReport {
    std::string name;
    std::string json;

    bool operator==(const SdkReport&) const = default;

    DESCRIBE(SdkReport, (), name, json)
};

/// Where a stand-in keeps the latest reports, for want of a service to send them to. The file is written as the journal
/// ends. Any thread may use it.
class ReportJournal {
public:
    explicit ReportJournal(std::string_view fileName) : _stored(fileName) {}
    ~ReportJournal();

    void Record(SdkReport report);
    /// Oldest first.
    std::vector<SdkReport> Reports() const;

private:
    struct Journal {
        std::vector<SdkReport> reports;

        DESCRIBE(Journal, (), reports)
    };

    mutable std::mutex _mutex;
    Stored<Journal> _stored;
    bool _hasNewReports = false;
};

}  // namespace platform
