/*
 * Decides whether a log line is picked from its level bits and an optional RE2 pattern. The
 * pattern is compiled up front and only read while matching, so copies of a filter share one
 * compiled regex until either recompiles.
 */
#include "core/logging/konsole_filter.h"

#include <re2/re2.h>

#include "core/foundation/bitwise.h"
#include "engine/base/log.h"

namespace core {

KonsoleFilter::KonsoleFilter(LogTypeFlags types, std::string regex) : Types(types) {
    SetMessageRegex(std::move(regex));
}

void KonsoleFilter::SetMessageRegex(std::string regex) {
    m_MessageRegex = std::move(regex);
    RecompileRegex();
}

void KonsoleFilter::RecompileRegex() {
    m_Regex = nullptr;
    if (m_MessageRegex.empty()) return;

    RE2::Options options(RE2::Quiet);
    // Lets a dot match line breaks too, so a pattern can span a message of several lines.
    options.set_dot_nl(true);
    m_Regex = std::make_shared<const RE2>(m_MessageRegex, options);
    if (!m_Regex->ok()) engine::LogWarning("The log filter \"{}\" is no pattern: {}", m_MessageRegex, m_Regex->error());
}

bool KonsoleFilter::HasRegex() {
    RecompileRegex();
    return m_Regex != nullptr;
}

bool KonsoleFilter::IsMatch(LogType level, std::string_view message) const {
    // Relies on both enums keeping the same order: Warning is 2, and 1 << 2 is 4, the Warning
    // flag.
    return IsMatch(static_cast<LogTypeFlags>(1 << static_cast<int>(level)), message);
}

bool KonsoleFilter::IsMatch(LogTypeFlags flags, std::string_view message) const {
    // Returns before Invert is applied, so a broken pattern doesn't make an inverted filter pick
    // everything.
    if (m_Regex && !m_Regex->ok()) return false;
    const bool isPicked = Bitwise::HasFlag(Types, flags) && (!m_Regex || RE2::PartialMatch(message, *m_Regex));
    return isPicked != Invert;
}

KonsoleFilter KonsoleFilter::Inverted() const {
    KonsoleFilter inverted = *this;
    inverted.Invert = !Invert;
    return inverted;
}

}  // namespace core
