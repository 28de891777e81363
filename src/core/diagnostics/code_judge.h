#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/json/json.h"
#include "core/time/time_interval.h"

namespace engine {
class Painter;
}

namespace core {

/// Times a stretch of code on the main thread, from its making to its end, and adds that to a table by name. It reads
/// the machine's own clock, even under a script.
///
///     const CodeJudge judge("load");
class CodeJudge {
public:
    using Units = TimeInterval::Units;

    /// All zero for a name without a case.
    struct Figures {
        TimeInterval totalTime;
        std::int64_t callCount = 0;
        /// Allocations cannot be measured here, so this stays 0.
        std::int64_t bytes = 0;
        TimeInterval avgTime;
        /// Negative when the calls have been getting slower.
        TimeInterval variance;
        TimeInterval stdev;
        int guiLine = -1;
    };

    /// The name must outlive the scope, which counts as `increment` calls.
    [[nodiscard]] explicit CodeJudge(std::string_view identifier, std::uint32_t increment = 1)
        : m_Identifier(identifier), m_Increment(increment) {}
    CodeJudge(const CodeJudge&) = delete;
    ~CodeJudge() { Dispose(); }

    /// Closes the scope early.
    void Dispose();

    /// Adds a time that was measured some other way.
    static void Record(std::string_view identifier, TimeSpan duration, std::uint32_t increment = 1);

    static std::int64_t GetCount(std::string_view identifier) { return GetFigures(identifier).callCount; }
    static Figures GetFigures(std::string_view identifier);
    /// The figures by name, with times in ticks.
    static JsonMap Report(std::string_view identifier);
    static std::string ReportJson(std::string_view identifier, Units units = Units::Milliseconds,
                                  std::string_view format = "F1");
    /// Each case gets a line of its own, downwards from the upper left corner.
    static void ReportOnGUI(engine::Painter& painter, std::string_view identifier, Units units = Units::Milliseconds,
                            std::string_view format = "F1");

    /// Zeroes the figures and keeps the line.
    static void Reset(std::string_view identifier);
    static void Remove(std::string_view identifier);
    static void RemoveAll();

    /// Since the first call; at least 1.
    static std::int64_t GetTicks();

private:
    std::optional<std::string_view> m_Identifier;
    std::uint32_t m_Increment;
    std::int64_t m_StartTicks = GetTicks();
};

}  // namespace core
