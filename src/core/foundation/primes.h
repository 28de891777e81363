#pragma once

#include <cstdint>
#include <span>

namespace core {

/// Prime numbers for snake ids and for the sizes of hash tables. Beyond the listed sizes it all takes trial division.
class Primes {
public:
    static constexpr int MinValue = 3;
    /// Where the 32-bit searches stop.
    static constexpr int MaxValue = 2146435069;
    static constexpr int MaxSizePrime = 12389291;
    static constexpr std::int64_t MaxLongValue = 4611686018427387847;
    static constexpr std::int64_t MaxUnsignedLongValue = 9223372036854775783;

    /// Ascending, each about 1.15 times the last.
    static std::span<const int> HashableSizes();

    static bool IsPrime(int value) { return IsPrimeNoLookup(value); }
    static bool IsPrime(std::int64_t value) { return IsLongPrimeNoLookup(value); }
    static bool IsPrimeNoLookup(int value);
    static bool IsLongPrimeNoLookup(std::int64_t value);
    // Only whether an odd number from 3 to `sqrt` divides the value.
    static bool IsPrimeNoLookup(int value, int sqrt);
    static bool IsLongPrimeNoLookup(std::int64_t value, std::int64_t sqrt);
    /// Looks among the table sizes first.
    static bool IsPrimeLookup(int value);

    static int Next(int current, int hashprime) { return NextNoLookup(current, hashprime); }
    static std::int64_t Next(std::int64_t current) { return NextLongNoLookup(current); }
    /// The first prime from `(current | 1) + 2` on that is not one more than a multiple of `hashprime`.
    static int NextNoLookup(int current, int hashprime);
    static std::int64_t NextLongNoLookup(std::int64_t current);
    /// Searches outwards, above before below.
    static int NearestTo(int value);
    /// The table size `incr` steps beyond the first that is not below `current`.
    static int NextHashableSize(int current, int hashprime, int incr = 0);
    /// The prime nearest to a draw from [min, max), which may lie outside that range.
    static int GetRandom(int min, int max);
};

}  // namespace core
