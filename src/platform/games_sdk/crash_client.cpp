/*
 * Gathers attributes, breadcrumbs and ids from Java calls into one draft, and writes a copy of it
 * to a JSON file when an exception shows up in the log. The log sink is what triggers a report; no
 * Java method files one. The draft and the settings are shared between the Java calls and the log,
 * so both sides take the same mutex.
 */
#include "platform/games_sdk/crash_client.h"

#include <nlohmann/json.hpp>

#include "engine/base/files.h"

namespace platform {
namespace {

using engine::JavaArguments;

constexpr std::size_t KeptBreadcrumbs = 50;
constexpr std::size_t MaxReports = 5;

}  // namespace

// The sink is declared last in the class, so the mutex and draft that OnLog uses are built before
// it and destroyed after it.
CrashClient::CrashClient() : _sink(std::bind_front(&CrashClient::OnLog, this)) {
    _object.Define("addBreadcrumb", [this](const JavaArguments& call) { AddBreadcrumb(call.Text(0)); });
    _object.Define("setAttribute", [this](const JavaArguments& call) {
        const std::lock_guard lock(_mutex);
        _draft.attributes[call.Text(0)] = call.Text(1);
    });
    _object.Define("setSymbolicationId", [this](const JavaArguments& call) {
        const std::lock_guard lock(_mutex);
        _draft.symbolicationId = call.Text(0);
    });
    engine::Java::RegisterClass(_object.ClassName())
        .Define(engine::Java::Constructor, [this](const JavaArguments& call) {
            Configure(call.Object(0));
            return _object;
        });
}

CrashClient::~CrashClient() {
    _object.Revoke();
}

CrashReport CrashClient::Draft() const {
    const std::lock_guard lock(_mutex);
    return _draft;
}

void CrashClient::Configure(const engine::JavaObject& configuration) {
    const std::lock_guard lock(_mutex);
    const std::filesystem::path database = configuration.Get<std::string>("databasePath");
    std::error_code failure;
    if (configuration.Get<bool>("createDatabase")) std::filesystem::create_directories(database, failure);
    // If the folder can't be created, the path stays as it was, and an empty path keeps OnLog from
    // writing.
    if (configuration.Get<bool>("enabled") && !failure) _database = database;
    _draft.submissionUrl = configuration.Get<std::string>("submissionUrl");
    _keepsBreadcrumbs = configuration.Get<bool>("breadcrumbsEnabled");
}

void CrashClient::AddBreadcrumb(std::string breadcrumb) {
    const std::lock_guard lock(_mutex);
    if (!_keepsBreadcrumbs) return;
    if (_draft.breadcrumbs.size() == KeptBreadcrumbs) _draft.breadcrumbs.erase(_draft.breadcrumbs.begin());
    _draft.breadcrumbs.push_back(std::move(breadcrumb));
}

void CrashClient::OnLog(engine::LogLevel level, std::string_view message) {
    if (level != engine::LogLevel::Error || !message.starts_with("Exception in ")) return;
    const std::lock_guard lock(_mutex);
    // The insertion comes last, so a message is remembered only if it gets a report. A repeated
    // message is dropped, and the set's size numbers the file: the second distinct message goes to
    // report-2.json.
    if (_database.empty() || _reported.size() == MaxReports || !_reported.emplace(message).second) return;
    const nlohmann::json report = {{"error", message},
                                   {"submissionUrl", _draft.submissionUrl},
                                   {"symbolicationId", _draft.symbolicationId},
                                   {"attributes", _draft.attributes},
                                   {"breadcrumbs", _draft.breadcrumbs}};
    // Invalid UTF-8 in a message or breadcrumb is replaced, as dump would otherwise throw.
    engine::WriteFile(_database / fmt::format("report-{}.json", _reported.size()),
                      report.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace platform
