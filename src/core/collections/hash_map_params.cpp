/*
 * Turns a wanted entry count into a table size and back again, with the load factor linking the
 * two, and picks the next size when a table grows.
 */
#include "core/collections/hash_map_params.h"

#include <algorithm>

#include "core/foundation/floats.h"
#include "core/foundation/primes.h"
#include "engine/base/math.h"

namespace core {

using engine::SaturatingCast;

HashMapParams::HashMapParams(int initialCapacity, float loadFactor, bool isFixed, int hashPrime)
    : LoadFactor(std::clamp(Floats::NoNaN(loadFactor, LOADFACTOR_DEFAULT), LOADFACTOR_MIN, LOADFACTOR_MAX)),
      HashPrime(Primes::NearestTo(hashPrime & 0x7fffffff)),
      GrowFactor(isFixed ? 1 : GROWFACTOR_DEFAULT) {
    // Runs last because StoreLoadLimit reads LoadFactor, HashPrime and MinSize, which is still 0
    // here and so sets no floor. StoredSize gets the same value.
    MinSize = StoreLoadLimit(initialCapacity);
}

const HashMapParams& HashMapParams::Default() {
    static const HashMapParams params(USERCAPACITY_DEFAULT);
    return params;
}

int HashMapParams::CalcLoadLimit(int internalSize) const {
    // A float cannot hold every large size, and the limit must never round up past it.
    return std::min(SaturatingCast(LoadFactor * internalSize + 0.5f), internalSize);
}

int HashMapParams::CalcInternalSize(int loadLimit) const {
    return std::max(MinSize, Primes::NextHashableSize(SaturatingCast(loadLimit / LoadFactor), HashPrime));
}

int HashMapParams::CalcNextSize(int prevSize, int maxSize) const {
    if (IsFixedSize()) return prevSize;
    // Dividing the maximum avoids multiplying past it: with a factor of 2, a size beyond half of
    // maxSize goes straight to maxSize.
    if (SaturatingCast(maxSize / GrowFactor) < prevSize) return maxSize;
    return Primes::NextHashableSize(SaturatingCast(GrowFactor * prevSize), HashPrime, 1);
}

}  // namespace core
