#pragma once

#include <exception>
#include <string_view>

namespace app {

/// The developers' log: tagged, coloured lines that only a development build prints. What has to be seen in every build
/// goes to the engine's log instead.
class Log {
public:
    static constexpr std::string_view FORMAT = "<color={2}><b>{0}:</b> {1}</color>";

    static bool ShouldShowLog();

    static void Verbose(std::string_view tag, std::string_view log, std::string_view color = {});
    static void Warning(std::string_view tag, std::string_view log, std::string_view color = {});
    /// Written at information level, like Verbose.
    static void Error(std::string_view tag, std::string_view log, std::string_view color = {});
    /// Exceptions carry no stack trace here, so this prints the type and the message.
    static void Exception(const std::exception& exception);
};

/// The game's older debug log, which is switched off in every build.
class DebugLog {
public:
    static constexpr bool ShouldLog(bool /*editorOnly*/) { return false; }
    static void Verbose(std::string_view /*log*/, bool /*editorOnly*/ = false) {}
    static void Error(std::string_view /*log*/, bool /*editorOnly*/ = false) {}
};

}  // namespace app
