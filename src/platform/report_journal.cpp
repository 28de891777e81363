#include "platform/report_journal.h"

namespace platform {
namespace {

constexpr std::size_t KeptReports = 200;

}  // namespace

ReportJournal::~ReportJournal() {
    if (_hasNewReports) _stored.Save();
}

void ReportJournal::Record(SdkReport report) {
    const std::lock_guard lock(_mutex);
    std::vector<SdkReport>& reports = _stored->reports;
    reports.push_back(std::move(report));
    if (reports.size() > KeptReports) reports.erase(reports.begin(), reports.end() - KeptReports);
    _hasNewReports = true;
}

std::vector<SdkReport> ReportJournal::Reports() const {
    const std::lock_guard lock(_mutex);
    return _stored->reports;
}

}  // namespace platform
