#pragma once

#include <string_view>

namespace core {

/// Reads a pattern for dates or spans, such as "dd'd 'HH:mm", piece by piece.
class TimePattern {
public:
    /// Text that stands for itself, or else a run of one letter, which may name a field.
    struct Piece {
        std::string_view text;
        bool isLiteral = false;

        /// 0 for literal text.
        char Letter() const { return isLiteral ? '\0' : text[0]; }
        int Width() const { return static_cast<int>(text.size()); }
    };

    explicit TimePattern(std::string_view pattern) : _rest(pattern) {}

    /// False at the end.
    bool Next(Piece& piece);

private:
    std::string_view _rest;
};

/// The ticks that the last of so many decimals of a second is worth. Seven decimals reach down to one tick.
int TicksPerDecimal(int decimals);

}  // namespace core
