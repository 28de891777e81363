/*
 * Files error reports, dropping descriptions that this version of the app has already reported.
 * LogError asks a cache backed by a text file whether the description is new, then writes a
 * warning and hands the report, with its details flattened into one string, to the logger. Init
 * creates the logger, reloads the cache and turns reporting on, so it has to come before the other
 * calls have any effect. Logger, cache and switch are file-level variables shared by the static
 * methods.
 */
#include "app/errors/error_log.h"

#include "app/auth/user_identity.h"
#include "app/context/application_info.h"
#include "app/device/device_info.h"
#include "app/errors/cached_logs.h"
#include "app/time/game_time.h"
#include "engine/app/system_info.h"
#include "engine/base/unicode.h"

namespace app {
namespace {

struct ErrorLogInfo {
    /// When it was filed, in ticks.
    std::int64_t ID = 0;
    std::string DeviceModel;
    std::string Description;
    std::string AdditionalInfo;

    std::int64_t Key() const { return ID; }

    DESCRIBE(ErrorLogInfo, (), ID, DeviceModel, Description, AdditionalInfo)
};

// Goes by code point, not by byte, so text outside ASCII passes through whole: `a<b` becomes
// `a&lt;b`. An ampersand that already starts an entity is encoded again.
std::string HtmlEncode(std::string_view text) {
    std::string encoded;
    for (const char32_t character : engine::DecodeUtf8(text)) {
        switch (character) {
            case '<': encoded += "&lt;"; break;
            case '>': encoded += "&gt;"; break;
            case '&': encoded += "&amp;"; break;
            case '"': encoded += "&quot;"; break;
            case '\'': encoded += "&#39;"; break;
            default: engine::AppendCodePoint(encoded, character);
        }
    }
    return encoded;
}

class ErrorLogInternal : public SimpleLogSender<ErrorLogInfo> {
public:
    ErrorLogInternal(Service* service, bool sendReports)
        : SimpleLogSender(service, sendReports, "ErrorLog", Paths::ErrorDirectoryCacheName) {}

    // With a last id of 500, a clock that still reads 500 gives 501, and one that reads 900 gives
    // 900. A clock that steps back cannot repeat an id either.
    void File(std::string_view description, std::string details) {
        // The id names the file, so two reports of one instant must not share it.
        _lastId = std::max(_lastId + 1, GameTime::Ticks());
        LogObject({_lastId, engine::SystemInfo::DeviceModel(), std::string(description), std::move(details)});
    }

private:
    // The version set here is that of the running app, while the one inside AdditionalInfo was
    // fixed when the report was filed.
    void UpdateServiceQuery(Service& service, const ErrorLogInfo& logObject) override {
        service.SetQueryItem("appName", ApplicationInfo::OVServicesAppName());
        service.SetQueryItem("version", ApplicationInfo::Version);
        service.SetQueryItem("errorDescription", HtmlEncode(logObject.Description));
        service.SetQueryItem("additionalInfo", logObject.AdditionalInfo);
    }

    std::int64_t _lastId = 0;
};

/// The descriptions that this version of the app has reported, one on each line of a file.
class ErrorCache {
public:
    void Load() { _errorCacheList = ObjectDeserializer::ReadAllLines(FilePath()).value_or(std::vector<std::string>()); }

    /// False when it is already there.
    bool Add(std::string_view description) {
        // A line break would make two entries of one at the next Load, and neither would match the
        // description again.
        std::string line = engine::ReplaceAll(description, "\n", " ");
        if (std::ranges::count(_errorCacheList, line) > 0) return false;
        _errorCacheList.push_back(std::move(line));
        // A failed write is only logged. The description is already in memory, so it stays
        // suppressed for this run; a later run may report it again unless another Add has since
        // written the whole list.
        try {
            ObjectSerializer::WriteAllLines(FilePath(), _errorCacheList);
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
        return true;
    }

private:
    // Named after the version, so an updated app starts a new list.
    static std::filesystem::path FilePath() {
        return Paths::ErrorLogsCacheDirectory() / Paths::SanitizeFileName(ApplicationInfo::Version);
    }

    std::vector<std::string> _errorCacheList;
};

// Overwrites a known name in its place, which keeps the order; a new name goes to the end.
void SetDetail(ErrorDetails& details, std::string name, std::string value) {
    const auto known = std::ranges::find(details, name, &ErrorDetails::value_type::first);
    if (known == details.end()) {
        details.emplace_back(std::move(name), std::move(value));
    } else {
        known->second = std::move(value);
    }
}

// The values set here win over a caller's own of the same name. A single detail `message` of `x`
// gives `message=x; udid=...; version=...; os_version=...; `.
std::string DetailsText(ErrorDetails details) {
    SetDetail(details, "udid", UserIdentity::UniqueIdentifier());
    SetDetail(details, "version", fmt::format("{} {}", ApplicationInfo::Version, ApplicationInfo::VersionCode));
    SetDetail(details, "os_version", SystemInfoUtility::SystemVersion());

    std::string text;
    for (const auto& [name, value] : details) text += fmt::format("{}={}; ", name, value);
    return text;
}

std::unique_ptr<ErrorLogInternal> logger;
ErrorCache errorCache;
bool isReporting = false;

}  // namespace

void ErrorLog::Init(Service* service, bool sendReports) {
    logger = std::make_unique<ErrorLogInternal>(service, sendReports);
    errorCache.Load();
    SetEnabled(true);
}

void ErrorLog::SetEnabled(bool isEnabled) {
    isReporting = isEnabled;
}

void ErrorLog::SubmitAllLogs() {
    if (logger) logger->SubmitAllLogs();
}

void ErrorLog::LogError(std::string_view description, ErrorDetails additionalInfo) {
    // The switch is tested first, so a description dropped while reporting is off does not enter
    // the cache and can still be reported later.
    if (!isReporting || !errorCache.Add(description)) return;
    Log::Warning("ErrorLog", description);
    if (logger) logger->File(description, DetailsText(std::move(additionalInfo)));
}

// The message is a detail and not part of the description, so a second message under the same
// description is not reported.
void ErrorLog::LogErrorMessage(std::string_view description, std::string_view message) {
    if (!message.empty()) LogError(description, {{"message", std::string(message)}});
}

}  // namespace app
