/*
 * Tests for primes by trial division and builds the searches for the next, nearest and table-sized
 * primes on that test. The searches for a next prime step over odd candidates and return their
 * limit instead of running past it. NextHashableSize reads a fixed ascending table and falls back
 * to NextNoLookup where the table ends or a size clashes with the hash prime.
 */
#include "core/foundation/primes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/base/random.h"

namespace core {

namespace {

/// None of them is one more than a multiple of 101 or of 193, the usual hash primes.
constexpr std::array<int, 92> s_115xHash193Sizes{
    5,       11,      17,      23,      29,      37,      47,       59,      71,      89,      107,     127,
    149,     173,     211,     251,     293,     347,     401,      463,     541,     631,     733,     853,
    983,     1151,    1327,    1531,    1777,    2053,    2371,     2729,    3163,    3643,    4201,    4861,
    5623,    6469,    7451,    8573,    9871,    11369,   13093,    15061,   17327,   19937,   22937,   26387,
    30347,   34913,   40153,   46181,   53113,   61091,   70271,    80819,   92951,   106903,  122953,  141403,
    162623,  187027,  215087,  247363,  284477,  327163,  376241,   432713,  497633,  572281,  658127,  756853,
    870391,  1000969, 1151141, 1323851, 1522447, 1750871, 2013511,  2315567, 2662921, 3062377, 3521747, 4050019,
    4657537, 5356187, 6159617, 7083581, 8146133, 9368059, 10773289, 12389291};

// Even values are not caught here: 8 with a bound of 2 passes. The bound must stay below the
// value, or an odd value is rejected as its own divisor.
template <class Integer>
bool HasNoOddDivisor(Integer value, Integer bound) {
    // The divisor is wide, so that stepping past any bound cannot overflow.
    for (std::uint64_t divisor = 3; std::cmp_less_equal(divisor, bound); divisor += 2) {
        if (value % static_cast<Integer>(divisor) == 0) return false;
    }
    return true;
}

template <class Integer>
bool PassesTrialDivision(Integer value) {
    // Settles negatives, 0, 1 and even numbers, which the odd divisors would miss.
    if (value <= 2 || value % 2 == 0) return value == 2;
    return HasNoOddDivisor(value, static_cast<Integer>(std::sqrt(static_cast<double>(value))));
}

}  // namespace

std::span<const int> Primes::HashableSizes() {
    return s_115xHash193Sizes;
}

bool Primes::IsPrimeNoLookup(int value) {
    return PassesTrialDivision(value);
}

bool Primes::IsLongPrimeNoLookup(std::int64_t value) {
    // Values that fit an int take the cheaper 32-bit division.
    return std::in_range<int>(value) ? IsPrimeNoLookup(static_cast<int>(value)) : PassesTrialDivision(value);
}

bool Primes::IsPrimeNoLookup(int value, int sqrt) {
    return HasNoOddDivisor(value, sqrt);
}

bool Primes::IsLongPrimeNoLookup(std::int64_t value, std::int64_t sqrt) {
    return HasNoOddDivisor(value, sqrt);
}

bool Primes::IsPrimeLookup(int value) {
    // The binary search needs the table to stay ascending. A hit skips the trial division.
    return std::ranges::binary_search(s_115xHash193Sizes, value) || IsPrimeNoLookup(value);
}

int Primes::NextNoLookup(int current, int hashprime) {
    if (current < MinValue) return MinValue;
    if (current >= MaxValue) return MaxValue;
    for (int candidate = (current | 1) + 2; candidate < MaxValue; candidate += 2) {
        // `hashprime` must not be 0. From 7 with a hashprime of 5, 9 is not prime and 11 is
        // skipped because 10 is a multiple of 5, so 13 is returned. The limit itself is returned
        // without this test.
        if ((candidate - 1) % hashprime != 0 && IsPrime(candidate)) return candidate;
    }
    return MaxValue;
}

std::int64_t Primes::NextLongNoLookup(std::int64_t current) {
    if (current < MinValue) return MinValue;
    if (current >= MaxLongValue) return MaxLongValue;
    for (std::int64_t candidate = (current | 1) + 2; candidate < MaxLongValue; candidate += 2) {
        // Near the limit, a single prime candidate takes about a billion divisions.
        if (IsPrime(candidate)) return candidate;
    }
    return MaxLongValue;
}

int Primes::NearestTo(int value) {
    if (value < MinValue) return 2;
    const int start = value | 1;
    if (IsPrime(start)) return start;
    for (int distance = 2;; distance += 2) {
        // Subtracting from the limit keeps `start + distance` from overflowing. From 25, the
        // search tries 27 and then returns 23.
        if (start >= MaxValue - distance) return MaxValue;
        if (IsPrime(start + distance)) return start + distance;
        if (IsPrime(start - distance)) return start - distance;
    }
}

int Primes::NextHashableSize(int current, int hashprime, int incr) {
    if (current < MinValue) return MinValue;
    if (current >= MaxValue) return MaxValue;
    const auto& sizes = s_115xHash193Sizes;
    // A `current` of 12 finds 17, and an `incr` of 1 moves on to 23. A negative `incr` may lead
    // before the table, which the later max turns into the first size.
    const auto index = std::ranges::lower_bound(sizes, current) - sizes.begin() + incr;
    if (index >= std::ssize(sizes)) {
        // The step is cut so that the sum cannot pass MaxValue.
        return NextNoLookup(current + std::min(incr, MaxValue - current), hashprime);
    }
    const int size = sizes[std::max<std::ptrdiff_t>(index, 0)];
    // With a hashprime of 11, size 23 clashes because 22 is a multiple of 11, and the search goes
    // on to 29.
    return (size - 1) % hashprime != 0 ? size : NextNoLookup(size, hashprime);
}

int Primes::GetRandom(int min, int max) {
    return NearestTo(engine::Random::Range(min, max));
}

}  // namespace core
