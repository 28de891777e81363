#pragma once

#include <string>
#include <vector>

#include "platform/games_sdk/access_service.h"
#include "platform/games_sdk/callback_queue.h"
#include "platform/report_journal.h"

namespace platform {

/// The games SDK's Android library, as the class "com.halvane.engine.api.HvEngineSdk". With no service to send them to,
/// it keeps achievements with the profile and the latest reports in platform/reports.json.
class GamesSdkLibrary : public engine::Object {
public:
    GamesSdkLibrary();
    ~GamesSdkLibrary() override;

    AccessService& Access() { return _access; }
    /// Oldest first. A notification report is named "messaging.<event number>", and a token "messaging.token".
    std::vector<SdkReport> Reports() const { return _journal.Reports(); }

private:
    void DefineAccessMethods();
    void DefineReportMethods();
    void DefineCrashMethods();
    void Init(const engine::JavaObject& context);
    void UnlockAchievement(const std::string& name, const engine::JavaObject& callback);
    engine::JavaObject Unlock(const std::string& name);
    engine::JavaObject CrashConfig();
    void SendCrashConfig();

    engine::JavaObject _object = engine::JavaObject::Implement("com.halvane.engine.api.HvEngineSdk");
    engine::JavaObject _crashConfigListener;
    CallbackQueue _callbacks;
    AccessService _access{_callbacks};
    ReportJournal _journal{"reports.json"};
};

}  // namespace platform
