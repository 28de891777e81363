/*
 * Turns tagged messages into lines for the engine's log, with Print as the one gate that drops
 * them outside development builds.
 */
#include "app/context/log.h"

#include <boost/core/demangle.hpp>

#include "app/context/application_info.h"
#include "engine/base/log.h"

namespace app {
namespace {

void Print(engine::LogLevel level, std::string_view tag, std::string_view log, std::string_view color) {
    // The format numbers its arguments, so the colour is passed last but printed first.
    if (Log::ShouldShowLog()) engine::WriteLog(level, fmt::format(Log::FORMAT, tag, log, color));
}

}  // namespace

bool Log::ShouldShowLog() {
    return BuildInfo::IsDebugBuild();
}

void Log::Verbose(std::string_view tag, std::string_view log, std::string_view color) {
    Print(engine::LogLevel::Info, tag, log, color);
}

void Log::Warning(std::string_view tag, std::string_view log, std::string_view color) {
    Print(engine::LogLevel::Warning, tag, log, color);
}

void Log::Error(std::string_view tag, std::string_view log, std::string_view color) {
    Print(engine::LogLevel::Info, tag, log, color);
}

void Log::Exception(const std::exception& exception) {
    // For a polymorphic reference typeid gives the type that was thrown, such as
    // std::runtime_error. The text is built before Print's check, so even a dropped message costs
    // the formatting.
    Verbose("Exception", fmt::format("{}: {}", boost::core::demangle(typeid(exception).name()), exception.what()));
}

}  // namespace app
