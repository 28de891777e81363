/*
 * Splits a pattern into literal text and runs of one letter, and works out what a decimal place is
 * worth in ticks.
 */
#include "core/time/time_pattern.h"

#include <algorithm>

#include "core/time/time_span.h"

namespace core {

bool TimePattern::Next(Piece& piece) {
    // A per cent sign only tells a lone field from a named format.
    if (_rest.size() > 1 && _rest[0] == '%') _rest.remove_prefix(1);
    if (_rest.empty()) return false;

    const char first = _rest[0];
    std::size_t length = 0;
    if (first == '\'' || first == '"') {
        piece = {_rest.substr(1, _rest.find(first, 1) - 1), true};
        length = piece.text.size() + 2;
    } else if (first == '\\') {
        piece = {_rest.substr(1, 1), true};
        length = 2;
    } else {
        piece = {_rest.substr(0, _rest.find_first_not_of(first)), false};
        length = piece.text.size();
    }
    // An unclosed quote or a final backslash makes the length exceed what is left, so it is
    // capped.
    _rest.remove_prefix(std::min(length, _rest.size()));
    return true;
}

int TicksPerDecimal(int decimals) {
    int ticks = TimeSpan::TicksPerSecond;
    // Three decimals give 10,000 ticks; from seven on the result stays 1, so it can always divide.
    for (; decimals > 0 && ticks > 1; --decimals) ticks /= 10;
    return ticks;
}

}  // namespace core
