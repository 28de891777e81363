#pragma once

#include <bit>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/digest.h"

namespace core {

/// Bit tricks for integers of every width. The flag operations take integers and enumerations alike.
class Bitwise {
public:
    /// The zero bits below the lowest set one; the width for 0.
    static constexpr int CTZ(std::integral auto bits) { return std::countr_zero(Bits(bits)); }
    /// The lowest set bit alone.
    template <std::integral T>
    static constexpr T LSB(T bits) {
        return static_cast<T>(Bits(bits) & -Bits(bits));
    }
    /// All but the lowest set bit.
    template <std::integral T>
    static constexpr T LSBye(T bits) {
        return static_cast<T>(Bits(bits) & (Bits(bits) - 1));
    }
    static constexpr bool NOT(std::integral auto v) { return v == 0; }

    /// Whether every bit of `flag` is set.
    template <class T>
    static constexpr bool HasFlag(T self, auto flag) {
        return Mask(self, flag) == static_cast<T>(flag);
    }
    template <class T>
    static constexpr T Mask(T self, auto mask) {
        return static_cast<T>(Bits(self) & Bits(static_cast<T>(mask)));
    }
    template <class T>
    static constexpr void SetFlag(T& self, auto flag, bool set = true) {
        const auto bits = Bits(static_cast<T>(flag));
        self = static_cast<T>(set ? Bits(self) | bits : Bits(self) & ~bits);
    }
    static constexpr void ClearFlag(auto& self, auto flag) { SetFlag(self, flag, false); }
    template <class T>
    static constexpr void ToggleFlag(T& self, auto flag) {
        self = static_cast<T>(Bits(self) ^ Bits(static_cast<T>(flag)));
    }

    /// Two lower-case digits a byte.
    static std::string ToHexString(std::string_view bytes) { return engine::ToHex(bytes); }
    static constexpr char GetNybbleHex(int b) { return static_cast<char>(b < 10 ? '0' + b : 'a' + b - 10); }

private:
    template <class T>
    static constexpr std::make_unsigned_t<T> Bits(T value) {
        return static_cast<std::make_unsigned_t<T>>(value);
    }
};

}  // namespace core
