#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Writes one line to the log file, to standard error as far as its level lets it, and tells the sinks. Callable from
/// any thread.
void WriteLog(LogLevel level, std::string_view message);

/// The least level that standard error shows, or none for nothing. At first it shows every line.
void SetTerminalLevel(std::optional<LogLevel> least);
/// Keeps the lines from now on until a log file opens, so that the file has the whole run.
void KeepLogForFile();
/// From now on every line goes to this file as well, after those that were kept. The file of the run before is kept
/// with ".1" before its extension, and so on for a few runs; a file that grows too large starts over the same way.
/// False, with the reason logged, when the file cannot be written.
bool OpenLogFile(const std::filesystem::path& path);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// What the player must act on, such as a setting that cannot be used: a warning in the log, and a line on standard
/// error that names the program, also when the terminal shows nothing of the log.
void TellPlayer(std::string_view message);

/// Error lines written since the process began.
int LoggedErrorCount();

/// Hears every log line for as long as it lives, on the thread that wrote it. Lines written by a sink reach no sink.
class LogSink {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    explicit LogSink(Listener listener);
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;
    ~LogSink();

private:
    Listener _listener;
};

/// Runs `work`; an exception is logged under `what` and goes no further. False when it threw.
template <class Work>
bool Guarded(std::string_view what, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        LogError("Exception in {}: {}", what, error.what());
        return false;
    }
}

}  // namespace engine
