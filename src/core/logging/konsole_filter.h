#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/describe/describe.h"

namespace re2 {
class RE2;
}

namespace core {

enum class LogType { Error, Assert, Warning, Log, Exception };
DESCRIBE_ENUM(LogType, Error, Assert, Warning, Log, Exception)

/// One bit for each LogType.
enum class LogTypeFlags { None = 0, Error = 1, Assert = 2, Warning = 4, Log = 8, Exception = 16 };
DESCRIBE_ENUM(LogTypeFlags, None, Error, Assert, Warning, Log, Exception)

/// Picks log lines to ignore: those of its levels in which its pattern, if it has one, is found. Inverted, it picks all
/// the others. Matching takes linear time, so it needs no time-out.
class KonsoleFilter {
public:
    bool Invert = false;
    LogTypeFlags Types = LogTypeFlags::None;

    KonsoleFilter() = default;
    explicit KonsoleFilter(LogTypeFlags types, std::string regex = "");

    const std::string& MessageRegex() const { return m_MessageRegex; }
    void SetMessageRegex(std::string regex);
    /// A pattern that does not compile is reported, and its filter then matches nothing.
    void RecompileRegex();
    /// Recompiles first.
    bool HasRegex();

    bool IsMatch(LogType level, std::string_view message) const;
    bool IsMatch(LogTypeFlags flags, std::string_view message) const;
    KonsoleFilter Inverted() const;

private:
    std::string m_MessageRegex;
    std::shared_ptr<const re2::RE2> m_Regex;

    DESCRIBE(KonsoleFilter, (), Invert, Types, m_MessageRegex)
};

}  // namespace core
