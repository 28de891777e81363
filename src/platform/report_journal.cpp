#include "platform/report_journal.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::size_t KeptReports = 200;
/// Their texts, so that the file stays readable even if every byte were written escaped, as six.
constexpr std::size_t KeptBytes = MaxStoredFileBytes / 8;

}  // namespace

ReportJournal::~ReportJournal() {
    if (_hasNewReports) _stored.Save();
}

void ReportJournal::Record(SdkReport report) {
    const std::size_t size = report.name.size() + report.json.size();
    if (size > KeptBytes) {
        // It would not fit even alone; the reports before it stay.
        engine::LogWarning("The report {} takes {} bytes, more than a journal keeps; it is left out", report.name,
                           size);
        return;
    }
    const std::lock_guard lock(_mutex);
    std::vector<SdkReport>& reports = _stored->reports;
    reports.push_back(std::move(report));
    std::size_t kept = 0;
    for (std::size_t bytes = 0; kept < std::min(reports.size(), KeptReports); ++kept) {
        const SdkReport& newer = reports[reports.size() - 1 - kept];
        bytes += newer.name.size() + newer.json.size();
        if (bytes > KeptBytes) break;
    }
    reports.erase(reports.begin(), reports.end() - static_cast<std::ptrdiff_t>(kept));
    _hasNewReports = true;
}

std::vector<SdkReport> ReportJournal::Reports() const {
    const std::lock_guard lock(_mutex);
    return _stored->reports;
}

}  // namespace platform
