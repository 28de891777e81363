#pragma once

#include <string_view>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace sdk {

/// The SDK's log.
class HvLog {
public:
    static void Log(std::string_view message) { engine::WriteLog(engine::LogLevel::Info, message); }

    /// With the placeholders "{0}", "{1}"...
    template <class... Args>
    static void LogF(std::string_view format, const Args&... args) {
        Log(engine::Format(format, args...));
    }
};

/// A flag as the SDK's log lines and crash attributes spell it.
constexpr const char* FlagText(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace sdk
