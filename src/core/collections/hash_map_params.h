#pragma once

#include <cstdint>

namespace core {

/// How large a HashMap's table is, how full it may get and how it grows. Capacities count entries and sizes count
/// buckets. A default-constructed record fails Check(), and a map then uses Default().
struct HashMapParams {
    static constexpr int USERCAPACITY_DEFAULT = 10;
    static constexpr int HASHPRIME_DEFAULT = 101;
    static constexpr float LOADFACTOR_DEFAULT = 0.72f;
    static constexpr float LOADFACTOR_MIN = LOADFACTOR_DEFAULT * 0.1f;
    static constexpr float LOADFACTOR_MAX = 1;
    static constexpr float GROWFACTOR_MIN = 1.05f;
    static constexpr float GROWFACTOR_DEFAULT = 2;
    static constexpr int INTERNALSIZE_MIN = 3;

    /// The table never shrinks below this.
    int MinSize = 0;
    /// The table size that the map last settled on.
    int StoredSize = 0;
    float LoadFactor = 0;
    /// Multiplies a hash into the jump between probes.
    int HashPrime = 0;
    float GrowFactor = 0;

    HashMapParams() = default;
    /// Implicit, so that a capacity can stand wherever a record is expected.
    HashMapParams(int initialCapacity, float loadFactor = LOADFACTOR_DEFAULT, bool isFixed = false,
                  int hashPrime = HASHPRIME_DEFAULT);
    HashMapParams(int hashPrime, bool isFixed, float loadFactor)
        : HashMapParams(USERCAPACITY_DEFAULT, loadFactor, isFixed, hashPrime) {}

    static const HashMapParams& Default();
    static HashMapParams FixedCapacity(int userCapacity, float loadFactor = LOADFACTOR_DEFAULT) {
        return {userCapacity, loadFactor, true};
    }

    bool IsFixedSize() const { return GrowFactor < GROWFACTOR_MIN; }
    /// Whether a map can use this record.
    bool Check() const { return MinSize >= 1 && StoredSize >= INTERNALSIZE_MIN && HashPrime >= 4 && GrowFactor >= 1; }

    /// From 1 to `size` - 1.
    int CalcJump(int hash31, int size) const {
        return static_cast<int>(JumpSeed(hash31) % static_cast<std::uint32_t>(size - 1)) + 1;
    }
    /// What CalcJump divides by `size` - 1.
    std::uint32_t JumpSeed(int hash31) const {
        return static_cast<std::uint32_t>(hash31) * static_cast<std::uint32_t>(HashPrime) & 0x7fffffff;
    }
    int CalcLoadLimit(int internalSize) const;
    int CalcLoadLimit() const { return CalcLoadLimit(StoredSize); }
    int CalcInternalSize(int loadLimit) const;
    /// The table size after one step of growth.
    int CalcNextSize(int prevSize, int maxSize) const;

    // Each sets StoredSize and returns it.
    int StoreLoadLimit(int loadLimit) { return StoredSize = CalcInternalSize(loadLimit); }
    int StoreInternalSize(int internalSize) { return StoredSize = internalSize < MinSize ? MinSize : internalSize; }
    int ResetStoredSize() { return StoredSize = MinSize; }
};

}  // namespace core
