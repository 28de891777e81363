#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/foundation/exceptions.h"
#include "core/foundation/primes.h"
#include "core/text/strings.h"
#include "engine/base/strings.h"

namespace core {

/// What Integers::Cast converts between.
template <class T>
concept Convertible = std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, DateTime>;

/// Clamps, index tests and texts for whole numbers, and the conversion between plain values.
class Integers {
    template <class T>
    using Like = std::type_identity_t<T>;

public:
    static constexpr int MaxArraySize = Primes::MaxValue;
    static constexpr int MaxArray2DSize = 46329;
    static constexpr int MaxArray2DExtent = MaxArraySize / 2;

    // All the bits, as 8 or 16 upper-case digits.
    static std::string ToHexString(std::int32_t value, std::string_view prefix = "");
    static std::string ToHexString(std::int64_t value, std::string_view prefix = "");
    /// The digits of the largest index below `n`.
    static int CalcDigits(int n);
    /// The pattern "[{0,2}]", as wide as the indices of that many items.
    static std::string MakeIndexPreformattedString(int size);

    /// Draws nothing when there is only one item.
    static int RandomIndex(int size);
    /// The index that a draw from 0 to 1, both included, stands for.
    static int IndexForDraw(float draw, int size);
    /// Half the size, and at least 1.
    static constexpr int CalcExtent(std::int64_t size) {
        return static_cast<int>(std::clamp<std::int64_t>(Abs(size) / 2, 1, MaxArray2DExtent));
    }

    /// Only the sign tells.
    static constexpr int Compare(int lhs, int rhs) { return (lhs > rhs) - (lhs < rhs); }
    static constexpr int ReverseCompare(int lhs, int rhs) { return Compare(rhs, lhs); }
    /// The lowest value gives the highest.
    template <std::signed_integral T>
    static constexpr T Abs(T v) {
        return v < 0 ? -std::max<T>(v, -std::numeric_limits<T>::max()) : v;
    }
    static constexpr int Sign(std::int64_t v) { return (v > 0) - (v < 0); }
    static constexpr int SignNoZero(std::int64_t v) { return v < 0 ? -1 : 1; }

    template <std::integral T>
    static constexpr T AtLeast(T v, Like<T> min) {
        return std::max(v, min);
    }
    template <std::integral T>
    static constexpr T AtMost(T v, Like<T> max) {
        return std::min(v, max);
    }
    template <std::integral T>
    static constexpr T Clamp(T v, Like<T> min, Like<T> max) {
        return v < min ? min : AtMost(v, max);
    }
    /// Limits from above only.
    static constexpr int ClampIndex(int idx, int sz) { return sz != 0 && idx < sz ? idx : sz - 1; }
    /// `sz` must not be 0.
    static constexpr int WrapIndex(int i, int sz) { return static_cast<int>((std::int64_t{i} % sz + sz) % sz); }

    template <std::integral T>
    static bool IsRelatively(T v, Like<T> other, float errorPct) {
        using Real = std::conditional_t<(sizeof(T) > sizeof(float)), double, float>;
        return errorPct >= std::abs(other == 0 ? Real(v) : (Real(v) - Real(other)) / Real(other));
    }
    static constexpr bool IsBetween(std::int64_t v, std::int64_t minInclusive, std::int64_t maxExclusive) {
        return v >= minInclusive && v < maxExclusive;
    }
    static constexpr bool IsIndexTo(int i, int sz) { return IsBetween(i, 0, sz); }
    template <std::ranges::sized_range Collection>
    static constexpr bool IsIndexTo(int i, const Collection& collection) {
        return IsBetween(i, 0, std::ssize(collection));
    }
    static constexpr bool IsEven(std::integral auto v) { return (v & 1) == 0; }
    static bool IsPrime(std::int64_t v) { return Primes::IsPrime(v); }

    static constexpr bool ToBool(std::integral auto v) { return v != 0; }
    static constexpr int ToInt(bool flag) { return flag ? 1 : 0; }
    /// 1 for anything but 0.
    static constexpr int Truncate(std::integral auto v) { return ToInt(v != 0); }

    /// Converts whatever the locale; a real number goes to the nearest integer, ties to even. Nothing when the text is
    /// no `T` or the number does not fit.
    template <Convertible T, Convertible From>
    static std::optional<T> TryCast(const From& value);
    /// The same, throwing InvalidCastException.
    template <Convertible T, Convertible From>
    static T Cast(const From& value) {
        if (std::optional<T> converted = TryCast<T>(value)) return *std::move(converted);
        throw InvalidCastException("\"" + Strings::ToInvariant(value) + "\" does not convert to that type.");
    }

private:
    template <class T>
    static std::optional<T> FromText(std::string_view text);
    static std::optional<bool> BoolFromText(std::string_view text);
    static std::optional<DateTime> DateFromText(std::string_view text);
};

template <Convertible T, Convertible From>
std::optional<T> Integers::TryCast(const From& value) {
    if constexpr (std::same_as<T, From>) {
        return value;
    } else if constexpr (std::same_as<T, std::string>) {
        return Strings::ToInvariant(value);
    } else if constexpr (std::same_as<From, std::string>) {
        return FromText<T>(value);
    } else if constexpr (std::same_as<T, DateTime> || std::same_as<From, DateTime>) {
        return std::nullopt;
    } else if constexpr (std::same_as<T, bool> || std::floating_point<T>) {
        return static_cast<T>(value);
    } else if constexpr (std::floating_point<From>) {
        const double whole = std::nearbyint(static_cast<double>(value));
        const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
        if (whole >= std::numeric_limits<T>::min() && whole < limit) return static_cast<T>(whole);
        return std::nullopt;
    } else {
        if (T narrowed; !__builtin_add_overflow(+value, 0, &narrowed)) return narrowed;
        return std::nullopt;
    }
}

template <class T>
std::optional<T> Integers::FromText(std::string_view text) {
    if constexpr (std::same_as<T, bool>) {
        return BoolFromText(text);
    } else if constexpr (std::same_as<T, DateTime>) {
        return DateFromText(text);
    } else if constexpr (std::same_as<T, char>) {
        return text.size() == 1 ? std::optional(text[0]) : std::nullopt;
    } else {
        return engine::ParseNumber<T>(text);
    }
}

}  // namespace core
