#include "engine/base/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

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

std::atomic<int> errorCount;

std::string_view Prefix(LogLevel level) {
    return level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
}

}  // namespace

void WriteLog(LogLevel level, std::string_view message) {
    if (level == LogLevel::Error) ++errorCount;
    const std::string line = fmt::format("{}{}\n", Prefix(level), message);
    std::fwrite(line.data(), 1, line.size(), stderr);

    Sinks& sinks = AllSinks();
    const std::lock_guard lock(sinks.mutex);
    if (sinks.isDelivering) return;
    sinks.isDelivering = true;
    for (std::size_t i = 0; i < sinks.listeners.size(); ++i) {
        Guarded("a log sink", [&] { (*sinks.listeners[i])(level, message); });
    }
    sinks.isDelivering = false;
}

int LoggedErrorCount() {
    return errorCount;
}

LogSink::LogSink(Listener listener) : _listener(std::move(listener)) {
    const std::lock_guard lock(AllSinks().mutex);
    AllSinks().listeners.push_back(&_listener);
}

LogSink::~LogSink() {
    const std::lock_guard lock(AllSinks().mutex);
    std::erase(AllSinks().listeners, &_listener);
}

}  // namespace engine
