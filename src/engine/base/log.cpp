/*
 * Sends each log line to standard error, to a log file and to the registered listeners, in that
 * order. The terminal level, the file and the lines kept before it opens share one lock; the
 * listeners have another, taken only after the first is released. Lines are gathered from
 * KeepLogForFile until OpenLogFile, which writes them first and ends the gathering whether or not
 * it succeeds. The opened file is flushed after every line and replaced by a fresh one when it
 * would grow past its limit.
 */
#include "engine/base/log.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/files.h"

namespace engine {
namespace {

// The mutex is recursive because a listener runs while it is held, and may itself log or make or
// destroy a LogSink on the same thread.
struct Sinks {
    std::recursive_mutex mutex;
    std::vector<const LogSink::Listener*> listeners;
    bool isDelivering = false;
};

/// Never destroyed: static objects log from their destructors.
Sinks& AllSinks() {
    static Sinks& sinks = *new Sinks;
    return sinks;
}

// Atomic because it is counted and read without either lock.
std::atomic<int> errorCount;

/// Earlier runs' files that are kept beside the current one.
constexpr int KeptRuns = 3;
/// A run that writes more than this starts a new file, so that a long session cannot fill the disk.
constexpr std::size_t LargestFile = 8u << 20;
/// Before a file opens; a run that never opens one keeps no more than this.
constexpr std::size_t LargestKept = 1u << 20;

struct LogFile {
    std::mutex mutex;
    std::optional<LogLevel> terminalLevel = LogLevel::Info;
    bool isKeeping = false;
    std::string kept;
    std::filesystem::path path;
    std::ofstream stream;
    std::size_t written = 0;
};

/// Never destroyed, like the sinks.
LogFile& TheLogFile() {
    static LogFile& file = *new LogFile;
    return file;
}

// Run 0 is the current file; for "game.log", run 2 is "game.2.log".
std::filesystem::path RunFile(const std::filesystem::path& path, int run) {
    if (run == 0) return path;
    std::filesystem::path older = path;
    older.replace_extension(fmt::format(".{}{}", run, path.extension().string()));
    return older;
}

/// Moves each earlier file one run back, and drops the oldest. Needs the file's lock.
bool StartFile(LogFile& file) {
    file.stream.close();
    std::error_code ignored;
    // Works from the oldest back, so that no move overwrites a file still to be moved:
    // "game.3.log" goes, 2 becomes 3, 1 becomes 2 and "game.log" becomes "game.1.log". Errors are
    // ignored because early runs have few of these files.
    std::filesystem::remove(RunFile(file.path, KeptRuns), ignored);
    for (int run = KeptRuns - 1; run >= 0; --run)
        std::filesystem::rename(RunFile(file.path, run), RunFile(file.path, run + 1), ignored);
    file.stream.open(file.path, std::ios::binary | std::ios::trunc);
    file.written = 0;
    return file.stream.good();
}

bool IsShownOnTerminal(const LogFile& file, LogLevel level) {
    return file.terminalLevel && static_cast<int>(level) >= static_cast<int>(*file.terminalLevel);
}

std::string_view Prefix(LogLevel level) {
    return level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
}

}  // namespace

void WriteLog(LogLevel level, std::string_view message) {
    if (level == LogLevel::Error) ++errorCount;
    const std::string line = fmt::format("{}{}\n", Prefix(level), message);
    {
        LogFile& file = TheLogFile();
        // Held only for this block. The mutex is not recursive, so a listener that logs would
        // deadlock if it were still held below.
        const std::lock_guard lock(file.mutex);
        if (IsShownOnTerminal(file, level)) std::fwrite(line.data(), 1, line.size(), stderr);
        if (file.stream.is_open()) {
            // Tested before writing, so a line goes whole into one file and is never split between
            // two.
            if (file.written + line.size() > LargestFile) StartFile(file);
            file.stream << line << std::flush;
            file.written += line.size();
        } else if (file.isKeeping && file.kept.size() + line.size() <= LargestKept) {
            file.kept += line;
        }
    }

    Sinks& sinks = AllSinks();
    const std::lock_guard lock(sinks.mutex);
    // A line logged by a listener, or by Guarded about its exception, ends here; delivering it
    // could recurse without end.
    if (sinks.isDelivering) return;
    sinks.isDelivering = true;
    // Goes by index because a listener may add a sink, and the growing vector would invalidate
    // iterators.
    for (std::size_t i = 0; i < sinks.listeners.size(); ++i) {
        Guarded("a log sink", [&] { (*sinks.listeners[i])(level, message); });
    }
    sinks.isDelivering = false;
}

void TellPlayer(std::string_view message) {
    WriteLog(LogLevel::Warning, message);
    const std::lock_guard lock(TheLogFile().mutex);
    // WriteLog has already shown the warning if the level allows it, so this prints only when it
    // did not.
    if (!IsShownOnTerminal(TheLogFile(), LogLevel::Warning)) {
        fmt::print(stderr, "{}: {}\n", program_invocation_short_name, message);
    }
}

void SetTerminalLevel(std::optional<LogLevel> least) {
    const std::lock_guard lock(TheLogFile().mutex);
    TheLogFile().terminalLevel = least;
}

void KeepLogForFile() {
    const std::lock_guard lock(TheLogFile().mutex);
    TheLogFile().isKeeping = true;
}

bool OpenLogFile(const std::filesystem::path& path) {
    std::string failure;
    {
        LogFile& file = TheLogFile();
        const std::lock_guard lock(file.mutex);
        std::error_code error = LinkInDataFolder(path, true);
        if (!error) std::filesystem::create_directories(path.parent_path(), error);
        file.path = path;
        if (!error && StartFile(file)) {
            file.stream << file.kept << std::flush;
            file.written = file.kept.size();
        } else {
            // A failed opening also ends any file that was open before.
            file.stream.close();
            failure = error ? error.message() : "it cannot be written";
        }
        file.kept.clear();
        file.kept.shrink_to_fit();
        file.isKeeping = false;
    }
    // Waits until the lock is released, since WriteLog takes it again.
    if (!failure.empty()) LogWarning("No log file at {}: {}", path.string(), failure);
    return failure.empty();
}

int LoggedErrorCount() {
    return errorCount;
}

LogSink::LogSink(Listener listener) : _listener(std::move(listener)) {
    const std::lock_guard lock(AllSinks().mutex);
    // The list holds the member's address, so the sink must stay in place until its destructor
    // removes it.
    AllSinks().listeners.push_back(&_listener);
}

LogSink::~LogSink() {
    // Waits for a delivery on another thread to finish, so the listener is not destroyed while it
    // runs there.
    const std::lock_guard lock(AllSinks().mutex);
    std::erase(AllSinks().listeners, &_listener);
}

}  // namespace engine
