#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/games_sdk/access_service.h"
#include "platform/games_sdk/callback_queue.h"

namespace platform {

/// A telemetry event or a notification report that the game handed over.
struct SdkReport {
    std::string name;
    std::string json;

    bool operator==(const SdkReport&) const = default;

    DESCRIBE(SdkReport, (), name, json)
};

/// The games SDK's Android library, as the class "com.halvane.engine.api.HvEngineSdk". With no service to send them to,
/// it keeps achievements with the profile and the latest reports in platform/reports.json.
class GamesSdkLibrary : public engine::Object {
public:
    GamesSdkLibrary();
    ~GamesSdkLibrary() override;

    AccessService& Access() { return _access; }
    /// Oldest first. A notification report is named "messaging.<event number>", and a token "messaging.token".
    std::vector<SdkReport> Reports() const;

private:
    struct Journal {
        std::vector<SdkReport> reports;

        DESCRIBE(Journal, (), reports)
    };

    void DefineAccessMethods();
    void DefineReportMethods();
    void DefineCrashMethods();
    void Init(const engine::JavaObject& context);
    void UnlockAchievement(const std::string& name, const engine::JavaObject& callback);
    engine::JavaObject Unlock(const std::string& name);
    void Record(SdkReport report);
    engine::JavaObject CrashConfig();
    void SendCrashConfig();

    engine::JavaObject _object = engine::JavaObject::Implement("com.halvane.engine.api.HvEngineSdk");
    engine::JavaObject _crashConfigListener;
    CallbackQueue _callbacks;
    AccessService _access{_callbacks};
    mutable std::mutex _journalMutex;
    Stored<Journal> _journal{"reports.json"};
    bool _hasNewReports = false;
};

}  // namespace platform
