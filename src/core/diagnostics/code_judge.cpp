#include "core/diagnostics/code_judge.h"

#include <chrono>
#include <cmath>
#include <map>

#include "core/diagnostics/me_gui.h"
#include "core/foundation/floats.h"
#include "core/json/json_authority.h"
#include "core/text/strings.h"

namespace core {

namespace {

struct Case {
    std::int64_t Time = 0;
    std::int64_t Count = 0;
    /// The squares of the distances from the mean so far, each with its sign.
    double Deviations = 0;
    int OnGUILine = -1;
};

std::map<std::string, Case, std::less<>> cases;
int nextFreeLine = 0;
Vec2 guiScale{1};

Case* FindCase(std::string_view identifier) {
    const auto found = cases.find(identifier);
    return found == cases.end() ? nullptr : &found->second;
}

TimeInterval RoundedTicks(double ticks) {
    return TimeInterval::OfTicks(Floats::Rounded(ticks));
}

}  // namespace

void CodeJudge::Dispose() {
    const TimeSpan duration(GetTicks() - m_StartTicks);
    if (m_Identifier) Record(*std::exchange(m_Identifier, std::nullopt), duration, m_Increment);
}

void CodeJudge::Record(std::string_view identifier, TimeSpan duration, std::uint32_t increment) {
    Case* known = FindCase(identifier);
    Case& entry = known ? *known : cases[std::string(identifier)];
    const double deviation = entry.Count == 0 ? 0 : static_cast<double>(entry.Time / entry.Count - duration.Ticks());
    entry.Time += duration.Ticks();
    entry.Deviations += deviation * std::abs(deviation);
    entry.Count += increment;
}

CodeJudge::Figures CodeJudge::GetFigures(std::string_view identifier) {
    const Case* entry = FindCase(identifier);
    if (!entry) return {};
    const auto time = static_cast<double>(entry->Time);
    const bool hasCalls = entry->Count >= 1 && entry->Time > 0;
    const TimeInterval variance = RoundedTicks(hasCalls ? entry->Deviations / time : entry->Deviations);
    return {.totalTime = TimeInterval::OfTicks(entry->Time),
            .callCount = entry->Count,
            .avgTime = RoundedTicks(hasCalls ? time / static_cast<double>(entry->Count) : time),
            .variance = variance,
            .stdev = RoundedTicks(std::sqrt(std::abs(static_cast<double>(variance.Ticks)))),
            .guiLine = entry->OnGUILine};
}

JsonMap CodeJudge::Report(std::string_view identifier) {
    const Figures figures = GetFigures(identifier);
    return {{"identifier", identifier},         {"totalTime", figures.totalTime.Ticks},
            {"callCount", figures.callCount},   {"bytes", figures.bytes},
            {"avgTime", figures.avgTime.Ticks}, {"variance", figures.variance.Ticks},
            {"stdev", figures.stdev.Ticks},     {"guiLine", figures.guiLine}};
}

std::string CodeJudge::ReportJson(std::string_view identifier, Units units, std::string_view format) {
    const Figures figures = GetFigures(identifier);
    const JsonMap members{{"identifier", identifier},
                          {"callCount", figures.callCount},
                          {"totalTime", figures.totalTime.ToString(units, format)},
                          {"average", figures.avgTime.ToString(units, format)},
                          {"variance", figures.variance.ToString(units, format)},
                          {"stdev", figures.stdev.ToString(units, format)},
                          {"bytes", figures.bytes}};
    const std::string_view gap = JsonAuthority::PrettyPrint() ? "\n  " : "";
    std::string json;
    for (const auto& [name, value] : members) {
        json += fmt::format("{}{}\"{}\": {}", json.empty() ? '{' : ',', gap, name, value.Dump());
    }
    return fmt::format("{}{}}}", json, gap);
}

void CodeJudge::ReportOnGUI(engine::Painter& painter, std::string_view identifier, Units units,
                            std::string_view format) {
    Case* entry = FindCase(identifier);
    if (!entry) return;
    if (entry->OnGUILine < 0) entry->OnGUILine = nextFreeLine++;
    const Figures figures = GetFigures(identifier);
    const std::string text =
        fmt::format("{}: count={}, total={}, mean={}, stdev={}, bytes={}", identifier, figures.callCount,
                    figures.totalTime.ToString(units, format), figures.avgTime.ToString(units, format),
                    figures.stdev.ToString(units, format), Strings::FormatBytesKibi(figures.bytes));
    if (figures.guiLine == 0) guiScale = MeGUI::CalcContentScale(text);
    MeGUI::SetScale(guiScale, Vec2(MeGUI::ReportMargin));
    MeGUI::DrawReportLine(painter, text, MeGUI::ReportMargin, figures.guiLine);
}

void CodeJudge::Reset(std::string_view identifier) {
    if (Case* entry = FindCase(identifier)) *entry = {.OnGUILine = entry->OnGUILine};
}

void CodeJudge::Remove(std::string_view identifier) {
    const auto found = cases.find(identifier);
    if (found == cases.end()) return;
    if (found->second.OnGUILine >= 0) {
        for (auto& [name, entry] : cases) entry.OnGUILine = -1;
        nextFreeLine = 0;
    }
    cases.erase(found);
}

void CodeJudge::RemoveAll() {
    cases.clear();
    nextFreeLine = 0;
}

std::int64_t CodeJudge::GetTicks() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    static const auto start = std::chrono::steady_clock::now();
    return std::max<std::int64_t>(std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now() - start).count(),
                                  1);
}

}  // namespace core
