#pragma once

#include <string>
#include <string_view>

#include "app/errors/error_details.h"

namespace app {

class Service;

/// Tells the game's makers of a condition that should not arise. Each description is reported once for each version of
/// the app, however often and with whatever details it comes up. Main thread only.
class ErrorLog {
public:
    static void Init(Service* service, bool sendReports);
    /// Reports that are filed while it is off, as it is before Init, are dropped.
    static void SetEnabled(bool isEnabled);
    /// Sends what earlier runs could not.
    static void SubmitAllLogs();

    /// The udid and the versions of the app and the system are added to the details.
    static void LogError(std::string_view description, ErrorDetails additionalInfo = {});
    /// Does nothing for an empty message.
    static void LogErrorMessage(std::string_view description, std::string_view message);
};

}  // namespace app
