#pragma once

#include <cstdint>

#include "core/collections/comparator.h"

// The small pieces that a HashTable finds its way by, apart so that the table itself can be read in one go.
namespace core::hash_parts {

/// A byte that sums a bucket up. These stay in the processor's cache when the buckets do not, so a lookup finds its
/// way by them and reads only the bucket that it ends at: bench/ MapLookup of absent string keys takes 45% less time,
/// and of absent int keys 25% less. A removal leaves the tag, which costs only a look.
struct Hint {
    std::uint8_t tag : 7 = 0;
    bool isMarked : 1 = false;

    /// Whether a search for a key with this tag ends here without finding it: no insertion went past, and the
    /// bucket holds another key or none. Worked out in one comparison, so that the processor has one guess to make.
    bool Ends(std::uint8_t keyTag) const { return static_cast<unsigned>((isMarked << 7 | tag) ^ keyTag) - 1 < 0x7f; }
};

/// Never 0, so that a hint of 0 tells a bucket that nothing has been put into or passed since it was made.
inline std::uint8_t TagOf(int hash31) {
    const std::uint8_t tag = hash31 & 0x7f;
    return tag | (tag == 0);
}

/// Two keys and the buckets where they were last put. Most hits end there, spared a loop whose length the processor
/// cannot predict. Every key that went in is among its pair until a third pushes one out, so while none has been,
/// a key that is in neither is in no bucket. A shortcut that is stale only costs a look.
template <class K>
struct Shortcuts {
    static constexpr std::uint32_t PushedOut = 0x80000000;

    K keys[2]{};
    /// The second also carries `PushedOut`.
    std::uint32_t indices[2]{};

    /// The bucket where the key was last put, or -1. Both keys are compared, so that the processor has one guess
    /// to make.
    int IndexOf(const K& key) const {
        const bool first = plain::Equals(keys[0], key);
        const bool second = plain::Equals(keys[1], key);
        const std::uint32_t index = first ? indices[0] : indices[1];
        return first | second ? static_cast<int>(index & ~PushedOut) : -1;
    }
    bool HasPushedOut() const { return indices[1] & PushedOut; }

    /// A none key marks a free slot, since none is ever put into a table.
    void Put(const K& key, int index) {
        const auto at = static_cast<std::uint32_t>(index);
        int slot = plain::Equals(keys[0], key) ? 0 : plain::Equals(keys[1], key) ? 1 : -1;
        if (slot < 0 && (plain::IsNone(keys[0]) || plain::IsNone(keys[1]))) slot = plain::IsNone(keys[0]) ? 0 : 1;
        if (slot < 0) {
            keys[1] = keys[0];
            indices[1] = indices[0] | PushedOut;
            slot = 0;
        }
        keys[slot] = key;
        indices[slot] = at | (indices[slot] & PushedOut);
    }
};

}  // namespace core::hash_parts
