#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/collections/comparator.h"
#include "core/collections/hash_map_params.h"
#include "core/collections/hash_table_parts.h"
#include "core/foundation/exceptions.h"
#include "core/foundation/primes.h"

namespace core {

template <class K, class V>
struct KeyValuePair {
    K Key{};
    V Value{};
};

// Out of line, so that no instance of the templates carries the texts.
namespace hash_errors {
[[noreturn]] void ThrowTooManyCollisions(int hash31, int jumps, const std::string& key);
[[noreturn]] void ThrowComparatorChanged();
[[noreturn]] void ThrowModified();
void ReportFixedResize(int oldSize, int newSize);
}  // namespace hash_errors

/// The storage of a HashMap: open addressing with double hashing over a prime number of buckets. An insertion marks
/// each bucket that it passes, so a removal leaves a tombstone only where a later key may lie behind it. A lookup
/// writes nothing, so threads may read one table at once while none changes it.
template <class K, class V>
class HashTable {
public:
    static constexpr int NoSlot = std::numeric_limits<int>::min();

    struct Bucket : KeyValuePair<K, V> {
        static constexpr std::uint32_t ProbeMark = 0x80000000;

        /// The key's hash in the low 31 bits, and the probe mark.
        std::uint32_t DirtyHash = 0;
        /// Kept apart from the key, since a cleared one may equal a valid one such as "".
        bool IsLive = false;

        int Hash31() const { return static_cast<int>(DirtyHash & ~ProbeMark); }
        bool IsMarked() const { return DirtyHash & ProbeMark; }
        /// Where a search may stop.
        bool IsClean() const { return !IsLive && !IsMarked(); }

        void Fill(int hash31, K&& key, V&& value) {
            this->Key = std::move(key);
            this->Value = std::move(value);
            DirtyHash = (DirtyHash & ProbeMark) | static_cast<std::uint32_t>(hash31);
            IsLive = true;
        }
        /// Takes the entry out and keeps only the mark.
        KeyValuePair<K, V> Smear() {
            DirtyHash &= ProbeMark;
            IsLive = false;
            return std::exchange<KeyValuePair<K, V>>(*this, {});
        }
    };

    explicit HashTable(const HashMapParams& parms = {}) : m_Params(parms.Check() ? parms : HashMapParams::Default()) {
        Rebuild(m_Params.StoredSize);
    }
    HashTable(const HashTable&) = default;
    /// Leaves `other` empty and usable.
    HashTable(HashTable&& other) : HashTable(HashMapParams(0)) { Swap(other); }
    HashTable& operator=(HashTable other) {
        Swap(other);
        return *this;
    }

    int Count() const { return m_Count; }
    /// The entries that it takes before it must grow.
    int Capacity() const { return m_LoadLimit; }
    void SetCapacity(int capacity) { EnsureCapacity(capacity); }
    int BucketCount() const { return static_cast<int>(m_Buckets.size()); }
    const Bucket& BucketAt(int index) const { return m_Buckets.at(index); }
    /// The probe marks set since the table was last built or cleared.
    int Collisions() const { return m_Collisions; }
    const HashMapParams& Parameters() const { return m_Params; }
    /// Counts the changes to entries, which is how a walk notices one.
    std::uint32_t Version() const { return m_Version; }
    bool IsFixedSize() const { return m_Params.IsFixedSize(); }

    const IComparator<K>& KeyComparator() const { return m_KeyComparator ? *m_KeyComparator : Comparator<K>::Default; }
    /// Null selects the default. Throws InvalidOperationException for a change while there are entries.
    void SetKeyComparator(const IComparator<K>* comparator) {
        if (comparator == &Comparator<K>::Default) comparator = nullptr;
        if (m_Count > 0 && comparator != m_KeyComparator) hash_errors::ThrowComparatorChanged();
        m_KeyComparator = comparator;
    }
    /// With one, overwriting a value with an equal one is no change. Null by default.
    const IComparator<V>* ValueComparator() const { return m_ValueComparator; }
    void SetValueComparator(const IComparator<V>* comparator) { m_ValueComparator = comparator; }

    /// False when nothing changed. `i` is the key's bucket, or -1 for a none key or a full table.
    bool TryInsert(K&& key, V&& val, bool overwrite, int& i);
    /// The key's bucket, or a negative number. A caller that has the key's hash may pass it.
    int FindBucket(const K& key, int hash31 = -1) const;
    /// The first bucket with an equal value, or -1.
    int FindValue(const V& value) const;

    /// The capacity after one step of growth; -1 when the size is fixed.
    int Grow();
    /// Whether it now takes that many entries. It never shrinks.
    bool EnsureCapacity(int loadLimit);
    /// Gives back the buckets that the present entries do not need.
    void ResetCapacity();
    void TrimExcess() { ResetCapacity(); }
    /// Drops marks and tombstones. The size is a prime, and one too small for the entries is refused.
    void Rehash(int newSize);
    void Rehash() { Rehash(BucketCount()); }

    // Each tells whether there were entries.
    bool ClearAlloc();
    bool ClearNoAlloc();

protected:
    // The default comparator is null here, so that the usual map pays for no virtual call.
    bool IsNone(const K& key) const { return m_KeyComparator ? m_KeyComparator->IsNone(key) : plain::IsNone(key); }
    bool KeysEqual(const K& a, const K& b) const {
        return m_KeyComparator ? m_KeyComparator->Equals(a, b) : plain::Equals(a, b);
    }
    int Hash31(const K& key) const {
        return (m_KeyComparator ? m_KeyComparator->GetHashCode(key) : Hashing::SafeGetHashCode(key)) & 0x7fffffff;
    }

    /// Grows if it is full; false when it still is.
    bool MakeRoom() { return m_Count < m_LoadLimit || Grow() > m_Count; }
    /// Puts a key that is known to be absent into the first free bucket of its probe sequence.
    void PlaceIn(int hash31, K&& key, V&& value);
    /// False, and no change, when the value comparator finds the two equal.
    bool Overwrite(Bucket& bucket, V&& value);
    KeyValuePair<K, V> RemoveAt(int index) {
        --m_Count;
        ++m_Version;
        return m_Buckets[index].Smear();
    }

    HashMapParams m_Params;
    const IComparator<K>* m_KeyComparator = nullptr;
    const IComparator<V>* m_ValueComparator = nullptr;
    std::vector<Bucket> m_Buckets;
    int m_Count = 0;
    int m_Collisions = 0;
    int m_LoadLimit = 0;
    /// The most jumps that any insertion has made, and so the most that a lookup need make.
    int m_LongestChain = 0;
    std::uint32_t m_Version = 0;
    /// Counts how often the buckets were replaced, which moves entries without changing the version.
    std::uint32_t _rebuilds = 0;

private:
    using Hint = hash_parts::Hint;

    /// The buckets that a hash visits. Most searches end at the home bucket, so the jump waits for the first move.
    class Probe {
    public:
        Probe(const HashTable& table, int hash31)
            : _table(table), _hash31(hash31), _size(table.BucketCount()), _index(table.HomeOf(hash31)) {}

        int Index() const { return static_cast<int>(_index); }
        int Jumps() const { return _jumps; }
        void Jump() {
            if (_jumps == 0) _jump = static_cast<std::uint32_t>(_table.m_Params.JumpSeed(_hash31)) % (_size - 1) + 1;
            _index += _jump;
            _index = _index < _size ? _index : _index - _size;
            ++_jumps;
        }

    private:
        const HashTable& _table;
        int _hash31;
        std::uint32_t _size;
        std::uint32_t _index;
        std::uint32_t _jump = 0;
        int _jumps = 0;
    };

    /// For other keys, hashing and comparing outweigh what a shortcut saves. With them, bench/ MapLookup of int keys
    /// takes a third of the time (present:0) and half of it (present:1), though MapInsert of int keys takes 1.6
    /// times as long.
    static constexpr bool HasShortcuts = std::is_scalar_v<K>;
    using Shortcuts = hash_parts::Shortcuts<std::conditional_t<HasShortcuts, K, char>>;

    /// Such a bucket holds default values, so an insertion need not read it first. Reading it would mean waiting
    /// for memory, while writing it does not: bench/ MapInsert of string keys takes a fifth longer without it.
    bool IsFresh(int index) const {
        const Hint hint = _hints[index];
        return hint.tag == 0 && !hint.isMarked;
    }
    /// Default values that own nothing may be overwritten without being destroyed.
    template <class T>
    static constexpr bool OwnsNothingByDefault = std::is_trivially_destructible_v<T> || std::same_as<T, std::string>;
    static constexpr bool MayBuildOverFresh = OwnsNothingByDefault<K> && OwnsNothingByDefault<V>;
    /// Multiplying by the golden ratio spreads neighbouring keys, and scaling the product needs no division.
    std::uint32_t HomeOf(int hash31) const { return static_cast<std::uint32_t>(hash31) % BucketCount(); }
    std::size_t ShortcutsOf(const K& key) const {
        const std::uint32_t scrambled = static_cast<std::uint32_t>(Hashing::SafeGetHashCode(key)) * 0x9E3779B9;
        return (std::uint64_t{scrambled} * _shortcuts.size()) >> 32;
    }

    void Fill(int index, int hash31, K&& key, V&& value) {
        if constexpr (HasShortcuts) _shortcuts[ShortcutsOf(key)].Put(key, index);
        Bucket& bucket = m_Buckets[index];
        if (MayBuildOverFresh && IsFresh(index)) {
            std::construct_at(&bucket.Key, std::move(key));
            std::construct_at(&bucket.Value, std::move(value));
            bucket.DirtyHash = static_cast<std::uint32_t>(hash31);
            bucket.IsLive = true;
        } else {
            bucket.Fill(hash31, std::move(key), std::move(value));
        }
        _hints[index].tag = hash_parts::TagOf(hash31);
        ++m_Count;
    }
    bool Holds(const Bucket& bucket, int hash31, const K& key) const {
        return bucket.Hash31() == hash31 && bucket.IsLive && KeysEqual(key, bucket.Key);
    }
    /// Marks the probe's bucket and goes on to the next.
    void Pass(Probe& probe);
    int ProbeForLookup(const K& key, int hash31) const;
    /// The bucket that holds the key, or else the free one where it belongs.
    int ProbeForInsertion(const K& key, int hash31);
    void Rebuild(int size);
    void Swap(HashTable& other);

    std::vector<Hint> _hints;
    /// One pair for each bucket.
    std::vector<Shortcuts> _shortcuts;
};

template <class K, class V>
bool HashTable<K, V>::TryInsert(K&& key, V&& val, bool overwrite, int& i) {
    i = -1;
    if (IsNone(key) || !MakeRoom()) return false;

    const int hash31 = Hash31(key);
    i = ProbeForInsertion(key, hash31);
    if (IsFresh(i) || !m_Buckets[i].IsLive) {
        Fill(i, hash31, std::move(key), std::move(val));
        ++m_Version;
        return true;
    }
    if (!overwrite || !Overwrite(m_Buckets[i], std::move(val))) return false;
    m_Buckets[i].Key = std::move(key);
    return true;
}

template <class K, class V>
int HashTable<K, V>::ProbeForInsertion(const K& key, int hash31) {
    int tombstone = -1;
    for (Probe probe(*this, hash31); probe.Jumps() < BucketCount(); Pass(probe)) {
        if (IsFresh(probe.Index())) return tombstone < 0 ? probe.Index() : tombstone;
        const Bucket& bucket = m_Buckets[probe.Index()];
        if (bucket.IsClean()) return tombstone < 0 ? probe.Index() : tombstone;
        if (Holds(bucket, hash31, key)) return probe.Index();
        if (!bucket.IsLive && tombstone < 0) tombstone = probe.Index();
        // No key lies further from home than the longest chain, so the tombstone is safe to reuse.
        if (tombstone >= 0 && probe.Jumps() >= m_LongestChain) break;
    }
    if (tombstone < 0) hash_errors::ThrowTooManyCollisions(hash31, BucketCount(), plain::TextOf(key));
    return tombstone;
}

template <class K, class V>
void HashTable<K, V>::PlaceIn(int hash31, K&& key, V&& value) {
    Probe probe(*this, hash31);
    for (; !IsFresh(probe.Index()) && m_Buckets[probe.Index()].IsLive; Pass(probe)) {
        if (probe.Jumps() == BucketCount())
            hash_errors::ThrowTooManyCollisions(hash31, BucketCount(), plain::TextOf(key));
    }
    Fill(probe.Index(), hash31, std::move(key), std::move(value));
}

template <class K, class V>
void HashTable<K, V>::Pass(Probe& probe) {
    Bucket& bucket = m_Buckets[probe.Index()];
    m_Collisions += !_hints[probe.Index()].isMarked;
    bucket.DirtyHash |= Bucket::ProbeMark;
    _hints[probe.Index()].isMarked = true;
    probe.Jump();
    m_LongestChain = std::max(m_LongestChain, probe.Jumps());
}

template <class K, class V>
bool HashTable<K, V>::Overwrite(Bucket& bucket, V&& value) {
    if (m_ValueComparator && m_ValueComparator->Equals(value, bucket.Value)) return false;
    bucket.Value = std::move(value);
    ++m_Version;
    return true;
}

template <class K, class V>
inline int HashTable<K, V>::FindBucket(const K& key, int hash31) const {
    if constexpr (HasShortcuts) {
        if (!m_KeyComparator) {
            const Shortcuts& shortcuts = _shortcuts[ShortcutsOf(key)];
            if (const int index = shortcuts.IndexOf(key); index >= 0) {
                const Bucket& bucket = m_Buckets[index];
                if (bucket.IsLive && plain::Equals(key, bucket.Key)) return index;
            } else if (!shortcuts.HasPushedOut()) {
                return ~0;
            }
            // Where a key was pushed out, most absent keys are still told by their home bucket's hint alone.
            if (m_Count == 0 || plain::IsNone(key)) return NoSlot;
            if (hash31 < 0) hash31 = Hash31(key);
            if (_hints[HomeOf(hash31)].Ends(hash_parts::TagOf(hash31))) return ~0;
        }
    }
    return ProbeForLookup(key, hash31);
}

template <class K, class V>
int HashTable<K, V>::ProbeForLookup(const K& key, int hash31) const {
    if (m_Count == 0 || IsNone(key)) return NoSlot;
    if (hash31 < 0) hash31 = Hash31(key);

    Probe probe(*this, hash31);
    for (; probe.Jumps() <= m_LongestChain; probe.Jump()) {
        const Hint hint = _hints[probe.Index()];
        if (hint.tag == hash_parts::TagOf(hash31) && Holds(m_Buckets[probe.Index()], hash31, key)) {
            return probe.Index();
        }
        // No insertion has gone past a bucket without a mark.
        if (!hint.isMarked) break;
    }
    return ~probe.Jumps();
}

template <class K, class V>
int HashTable<K, V>::FindValue(const V& value) const {
    const auto found = std::ranges::find_if(m_Buckets, [&](const Bucket& bucket) {
        if (!bucket.IsLive) return false;
        return m_ValueComparator ? m_ValueComparator->Equals(bucket.Value, value) : plain::Equals(bucket.Value, value);
    });
    return found == m_Buckets.end() ? -1 : static_cast<int>(found - m_Buckets.begin());
}

template <class K, class V>
int HashTable<K, V>::Grow() {
    if (IsFixedSize()) return -1;
    const int next = m_Params.StoreInternalSize(m_Params.CalcNextSize(BucketCount(), Primes::MaxValue));
    if (next > BucketCount()) Rehash(next);
    return m_LoadLimit;
}

template <class K, class V>
bool HashTable<K, V>::EnsureCapacity(int loadLimit) {
    if (!IsFixedSize() && m_LoadLimit < loadLimit) Rehash(m_Params.StoreLoadLimit(loadLimit));
    return m_LoadLimit >= loadLimit;
}

template <class K, class V>
void HashTable<K, V>::ResetCapacity() {
    m_Params.ResetStoredSize();
    if (m_Count > m_Params.CalcLoadLimit()) m_Params.StoreLoadLimit(m_Count);
    Rehash(m_Params.StoredSize);
}

template <class K, class V>
void HashTable<K, V>::Rehash(int newSize) {
    if (IsFixedSize() && newSize != BucketCount()) return hash_errors::ReportFixedResize(BucketCount(), newSize);
    if (newSize >= std::max(m_Count, HashMapParams::INTERNALSIZE_MIN)) Rebuild(newSize);
}

template <class K, class V>
void HashTable<K, V>::Rebuild(int size) {
    std::vector<Hint> hints(size);
    std::vector<Shortcuts> shortcuts(HasShortcuts ? size : 0);
    std::vector<Bucket> old = std::exchange(m_Buckets, std::vector<Bucket>(size));
    _hints = std::move(hints);
    _shortcuts = std::move(shortcuts);
    m_Count = m_Collisions = m_LongestChain = 0;
    m_LoadLimit = m_Params.CalcLoadLimit(size);
    ++_rebuilds;
    for (Bucket& bucket : old) {
        if (bucket.IsLive) PlaceIn(bucket.Hash31(), std::move(bucket.Key), std::move(bucket.Value));
    }
}

template <class K, class V>
bool HashTable<K, V>::ClearAlloc() {
    m_Buckets = std::vector<Bucket>(m_Buckets.size());
    return ClearNoAlloc();
}

template <class K, class V>
bool HashTable<K, V>::ClearNoAlloc() {
    const bool hadEntries = m_Count > 0;
    m_Count = m_Collisions = m_LongestChain = 0;
    m_Version += hadEntries;
    for (Bucket& bucket : m_Buckets) bucket = Bucket();
    std::ranges::fill(_hints, Hint());
    std::ranges::fill(_shortcuts, Shortcuts());
    return hadEntries;
}

template <class K, class V>
void HashTable<K, V>::Swap(HashTable& other) {
    std::swap(m_Params, other.m_Params);
    std::swap(m_KeyComparator, other.m_KeyComparator);
    std::swap(m_ValueComparator, other.m_ValueComparator);
    std::swap(m_Buckets, other.m_Buckets);
    std::swap(_hints, other._hints);
    std::swap(_shortcuts, other._shortcuts);
    std::swap(m_Count, other.m_Count);
    std::swap(m_Collisions, other.m_Collisions);
    std::swap(m_LoadLimit, other.m_LoadLimit);
    std::swap(m_LongestChain, other.m_LongestChain);
    ++_rebuilds;
    ++other._rebuilds;
}

}  // namespace core
