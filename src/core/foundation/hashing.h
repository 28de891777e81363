#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/object.h"

namespace core {

/// Makes and combines 32-bit hash codes, which are never stored, and digests text.
class Hashing {
public:
    static constexpr int DefaultHashPrime = 101;
    static constexpr std::array<int, 27> HashPrimes{
        53,      97,       101,      193,      389,       769,       1543,      3079,      6151,
        12289,   24593,    49157,    98317,    196613,    393241,    786433,    1572869,   3145739,
        6291469, 12582917, 25165843, 50331653, 100663319, 201326611, 402653189, 805306457, 1610612741};

    static constexpr std::uint32_t MixHashes(std::uint32_t h0, std::uint32_t h1) {
        return h1 ^ (std::rotl(h0, 5) + h0);
    }
    static constexpr std::uint32_t MixHashes(std::uint32_t h0, std::uint32_t h1, std::uint32_t h2, auto... rest) {
        return MixHashes(MixHashes(h0, h1), h2, rest...);
    }
    static constexpr int HashInt64(std::int64_t value) { return MixHashes(value, value >> 32); }

    /// The value's own GetHashCode() where it has one, and 0 for null. A type that offers nothing to hash gives 0 too.
    template <class T>
    static int SafeGetHashCode(const T& value);
    template <class T>
    static int SafeGetHashCode(const Ref<T>& object) {
        return object.InstanceId();
    }
    static int MakeHash(const auto& a, const auto& b, const auto&... rest) {
        return MixHashes(SafeGetHashCode(a), SafeGetHashCode(b), SafeGetHashCode(rest)...);
    }

    /// 32 lower-case hexadecimal digits. Callable from any thread.
    static std::string MD5(std::string_view input);

private:
    static constexpr int Fold(std::uint64_t bits) { return static_cast<int>(bits ^ (bits >> 32)); }
};

template <class T>
int Hashing::SafeGetHashCode(const T& value) {
    if constexpr (std::is_null_pointer_v<T>) {
        return 0;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return sizeof(T) > sizeof(int) ? Fold(static_cast<std::uint64_t>(value)) : static_cast<int>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return value == 0 || std::isnan(value) ? 0 : Fold(std::bit_cast<std::uint64_t>(static_cast<double>(value)));
    } else if constexpr (requires { value.GetHashCode(); }) {
        return value.GetHashCode();
    } else if constexpr (requires { SafeGetHashCode(value.value()), value.has_value(); }) {
        return value.has_value() ? SafeGetHashCode(*value) : 0;
    } else if constexpr (requires { std::hash<T>()(value); }) {
        return Fold(std::hash<T>()(value));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return SafeGetHashCode(std::string_view(value));
    } else {
        return 0;
    }
}

/// An equality comparer for texts that carries two words of mixing state. The state plays no part in its hashes.
struct EntropicHasher {
    std::uint32_t Lo;
    std::uint32_t Hi;

    explicit EntropicHasher(const auto& state) : Lo(Hashing::SafeGetHashCode(state)), Hi(Lo ^ 0xDEADFACE) {}

    constexpr void RotLoHi() {
        const std::uint32_t lo = Hi + std::rotl(Lo, 20);
        const std::uint32_t hi = lo ^ std::rotl(Hi, 9);
        Lo = hi + std::rotl(lo, 27);
        Hi = std::rotl(hi, 19);
    }

    bool Equals(std::string_view a, std::string_view b) const { return a == b; }
    int GetHashCode(std::string_view text) const { return text.empty() ? 0 : Hashing::SafeGetHashCode(text); }
};

}  // namespace core
