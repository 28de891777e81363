#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <ranges>
#include <utility>

#include "core/collections/hash_map_views.h"
#include "core/collections/hash_table.h"
#include "core/collections/held_as.h"

namespace core {

/// The library's dictionary. Map inserts and never overwrites, OverMap does either, Remap only overwrites and Unmap
/// removes. A duplicate, a missing key or a none key (0, null, a destroyed object) is an answer, never an error.
///
///     for (const auto& [key, value] : map) ...   // in no useful order; a change meanwhile throws
template <class K, class V>
class HashMap : public HashTable<K, V> {
    using Table = HashTable<K, V>;
    using Bucket = typename Table::Bucket;

public:
    using key_type = K;
    using mapped_type = V;
    using Entry = KeyValuePair<K, V>;
    using KeySet = HashMapKeySet<HashMap>;
    using ValueCollection = HashMapValueCollection<HashMap>;

    class Iterator;
    class Enumerator;

    HashMap() = default;
    /// Takes a capacity too.
    explicit HashMap(const HashMapParams& parms) : Table(parms) {}
    HashMap(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) Add(entry);
    }
    HashMap(const std::ranges::sized_range auto& keys, const std::ranges::range auto& values) { MapAll(keys, values); }
    /// From a standard map.
    template <class Dictionary>
    requires std::same_as<typename Dictionary::value_type, std::pair<const K, V>>
    explicit HashMap(const Dictionary& other) : HashMap(std::views::keys(other), std::views::values(other)) {}

    /// A map that refuses every insertion once it is full.
    static HashMap FixedCapacity(int capacity) { return HashMap(HashMapParams::FixedCapacity(capacity)); }

    std::size_t size() const { return m_Count; }
    bool empty() const { return m_Count == 0; }

    bool ContainsKey(const K& key) const { return FindBucket(key) >= 0; }
    bool ContainsValue(const V& value) const { return this->FindValue(value) >= 0; }
    /// Any value matches unless a value comparator is set.
    bool Contains(const Entry& kvp) const {
        const V* stored = Find(kvp.Key);
        return stored && (!m_ValueComparator || m_ValueComparator->Equals(kvp.Value, *stored));
    }

    /// Null when the key is absent. Good until the next insertion.
    const V* Find(const K& key) const {
        const int i = FindBucket(key);
        return i < 0 ? nullptr : &m_Buckets[i].Value;
    }
    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
    /// A miss gives the default value. `T` may also be a kind of `V`, which the stored value must then be.
    template <class T>
    bool Find(const K& key, T& value) const;
    bool TryGetValue(const K& key, V& value) const { return Find(key, value); }
    /// A miss gives a spare value that belongs to no entry.
    V& FindRef(const K& key, bool& found) {
        V* stored = Find(key);
        found = stored != nullptr;
        return found ? *stored : m_BadBucket.Value;
    }
    /// Only reads, and gives the default value for an absent key. Set writes.
    const V& operator[](const K& key) const {
        static const V absent{};
        const V* stored = Find(key);
        return stored ? *stored : absent;
    }

    /// False when the map is left as it was.
    bool Map(K key, V val, bool overwrite = false) {
        int i;
        return this->TryInsert(std::move(key), std::move(val), overwrite, i);
    }
    /// True for a new entry, false for a present key and nothing for a refused one. `preexisting` receives the value
    /// that the key now has, or else `val`.
    std::optional<bool> Map(K key, V val, V* preexisting) {
        *preexisting = val;
        int i;
        if (this->TryInsert(std::move(key), std::move(val), false, i)) return true;
        if (i < 0) return std::nullopt;
        *preexisting = m_Buckets[i].Value;
        return false;
    }
    bool OverMap(K key, V val) { return Map(std::move(key), std::move(val), true); }
    bool Remap(const K& key, V val) {
        V* stored = Find(key);
        if (!stored) return false;
        *stored = std::move(val);
        ++m_Version;
        return true;
    }
    /// Tells how many entries it made: none when not all of the keys would fit. Surplus keys get the default value.
    int MapAll(const std::ranges::sized_range auto& keys, const std::ranges::range auto& values);
    int MapAll(const std::ranges::sized_range auto& keys) { return MapAll(keys, std::views::empty<V>); }
    void Add(K key, V val) { Map(std::move(key), std::move(val)); }
    void Add(Entry kvp) { Map(std::move(kvp.Key), std::move(kvp.Value)); }
    void Set(K key, V val) { OverMap(std::move(key), std::move(val)); }

    bool Unmap(const K& key) {
        const int i = FindBucket(key);
        if (i >= 0) this->RemoveAt(i);
        return i >= 0;
    }
    bool Remove(const K& key) { return Unmap(key); }
    bool Remove(const Entry& kvp) { return Contains(kvp) && Unmap(kvp.Key); }
    bool Pop(const K& key, V& oldVal) {
        const int i = FindBucket(key);
        oldVal = i < 0 ? V() : this->RemoveAt(i).Value;
        return i >= 0;
    }
    // Each tells how many entries it removed.
    int UnmapAllKeys(auto where) {
        return UnmapAll([&](const Entry& entry) { return where(entry.Key); });
    }
    int UnmapAllValues(auto where) {
        return UnmapAll([&](const Entry& entry) { return where(entry.Value); });
    }
    /// Those whose value is none.
    int UnmapNulls() {
        return UnmapAllValues([this](const V& value) {
            return m_ValueComparator ? m_ValueComparator->IsNone(value) : plain::IsNone(value);
        });
    }
    /// Whether there were entries.
    bool Clear() { return this->ClearNoAlloc(); }

    // Set algebra on the keys, in place. Each tells how many entries it added, removed or overwrote; `overwrite` takes
    // the other's value for a key in both. The two key comparators must hash alike.
    int Union(const HashMap& other, bool overwrite = false);
    int Intersect(const HashMap& other, bool overwrite = false);
    int Except(const HashMap& other);
    int SymmetricExcept(const HashMap& other);

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }
    /// A walk that may change the entry it stands on.
    Enumerator GetEnumerator() { return Enumerator(*this); }
    KeySet Keys() { return KeySet(*this); }
    HashMapKeySet<const HashMap> Keys() const { return HashMapKeySet<const HashMap>(*this); }
    ValueCollection Values() const { return ValueCollection(*this); }

    using Table::FindBucket;

private:
    using Table::m_Buckets;
    using Table::m_Count;
    using Table::m_ValueComparator;
    using Table::m_Version;

    int UnmapAll(auto where);
    /// Adds a copy of another map's entry, whose key is absent here, without hashing it again.
    void Adopt(const Bucket& bucket) {
        if (this->IsNone(bucket.Key) || !this->MakeRoom()) return;
        this->PlaceIn(bucket.Hash31(), K(bucket.Key), V(bucket.Value));
        ++m_Version;
    }
    int ClearAndCount() {
        const int count = m_Count;
        Clear();
        return count;
    }

    Entry m_BadBucket;
};

/// Walks the entries from the last bucket down, without copying them.
template <class K, class V>
class HashMap<K, V>::Iterator {
public:
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;

    const Entry& operator*() const { return m_Parent->BucketAt(m_Pos); }
    const Entry* operator->() const { return &**this; }
    Iterator& operator++() {
        // Once every entry has been seen the walk is over, whatever has become of the map.
        if (--m_Count < 0) return *this;
        CheckModified();
        do --m_Pos;
        while (m_Pos >= 0 && !m_Parent->m_Buckets[m_Pos].IsLive);
        return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return m_Count < 0 || m_Pos < 0; }

private:
    friend HashMap;
    friend Enumerator;

    explicit Iterator(const HashMap& map) : Iterator(BeforeFirst(map)) { ++*this; }

    static Iterator BeforeFirst(const HashMap& map) {
        Iterator walk;
        walk.m_Parent = &map;
        walk.m_Pos = map.BucketCount();
        walk.m_Count = map.m_Count;
        walk.m_Version = map.m_Version;
        walk._rebuilds = map._rebuilds;
        return walk;
    }
    void CheckModified() const {
        if (m_Version != m_Parent->m_Version || _rebuilds != m_Parent->_rebuilds) hash_errors::ThrowModified();
    }

    const HashMap* m_Parent = nullptr;
    int m_Pos = -1;
    /// The entries still to come.
    int m_Count = -1;
    std::uint32_t m_Version = 0;
    std::uint32_t _rebuilds = 0;
};

/// A walk that can remove or overwrite its current entry, of which it keeps a copy. Any other change to the map makes
/// its next step throw InvalidOperationException. The map's count follows the removals when the walk is disposed of,
/// reset or destroyed.
///
///     for (auto walk = map.GetEnumerator(); walk.MoveNext();) {
///         if (IsStale(walk.CurrentValue())) walk.UnmapCurrent();
///     }
template <class K, class V>
class HashMap<K, V>::Enumerator {
public:
    explicit Enumerator(HashMap& map) : m_Parent(&map), _walk(Iterator::BeforeFirst(map)) {}
    /// The copy goes on by itself, and removals made so far stay with the original.
    Enumerator(const Enumerator& other) : m_Parent(other.m_Parent), _walk(other._walk), m_Bucket(other.m_Bucket) {}
    Enumerator& operator=(const Enumerator&) = delete;
    ~Enumerator() { Dispose(); }

    bool MoveNext() {
        if (!Step()) return false;
        m_Bucket = *_walk;
        return true;
    }

    const Entry& Current() const { return m_Bucket; }
    const K& CurrentKey() const { return m_Bucket.Key; }
    const V& CurrentValue() const { return m_Bucket.Value; }
    /// The value in the map itself. Writing it disturbs no walk.
    V& CurrentValueRef() {
        if (!m_Parent) throw InvalidOperationException("HashMap.Enumerator has been disposed.");
        if (_walk._rebuilds != m_Parent->_rebuilds) hash_errors::ThrowModified();
        return m_Parent->m_Buckets.at(_walk.m_Pos).Value;
    }

    /// Does nothing after the walk, or for an entry that is gone already.
    void UnmapCurrent() {
        if (IsOver()) return;
        Bucket& bucket = CurrentBucket();
        if (!bucket.IsLive) return;
        _walk.m_Version = ++m_Parent->m_Version;
        ++m_Unmapped;
        bucket.Smear();
    }
    void RemapCurrent(V value) {
        if (IsOver()) {
            throw InvalidOperationException("HashMap.Enumerator.RemapCurrent(V) cannot be called after disposal.");
        }
        Bucket& bucket = CurrentBucket();
        if (!bucket.IsLive) return;
        _walk.m_Version = ++m_Parent->m_Version;
        bucket.Value = std::move(value);
    }

    void Reset() {
        if (!m_Parent) throw InvalidOperationException("HashMap.Enumerator.Reset() cannot be called after disposal.");
        ProcessChangedBuckets();
        _walk = Iterator::BeforeFirst(*m_Parent);
        m_Bucket = {};
    }
    void Dispose() {
        if (!m_Parent) return;
        ProcessChangedBuckets();
        m_Parent = nullptr;
        m_Bucket = {};
    }

private:
    friend HashMap;

    bool IsOver() const { return !m_Parent || _walk == std::default_sentinel; }
    bool Step() { return !IsOver() && ++_walk != std::default_sentinel; }
    Bucket& CurrentBucket() {
        _walk.CheckModified();
        return m_Parent->m_Buckets.at(_walk.m_Pos);
    }
    void ProcessChangedBuckets() {
        const int unmapped = std::exchange(m_Unmapped, 0);
        if (_walk.m_Version != m_Parent->m_Version || _walk._rebuilds != m_Parent->_rebuilds) {
            // A clear or a rebuild from outside may have settled the removals already.
            if (unmapped > 0) m_Parent->m_Count = std::ranges::count_if(m_Parent->m_Buckets, &Bucket::IsLive);
        } else if (unmapped == m_Parent->m_Count) {
            m_Parent->ClearNoAlloc();
        } else {
            m_Parent->m_Count -= unmapped;
        }
    }

    HashMap* m_Parent;
    Iterator _walk;
    Entry m_Bucket;
    /// Removals that the map's count does not show yet.
    int m_Unmapped = 0;
};

template <class K, class V>
template <class T>
bool HashMap<K, V>::Find(const K& key, T& value) const {
    const V* stored = Find(key);
    const std::optional<T> held = stored ? HeldAs<T>(*stored) : std::nullopt;
    value = held.value_or(T());
    return held.has_value();
}

template <class K, class V>
int HashMap<K, V>::MapAll(const std::ranges::sized_range auto& keys, const std::ranges::range auto& values) {
    const auto wanted = std::ranges::ssize(keys) + m_Count;
    if (wanted > Primes::MaxValue || !this->EnsureCapacity(static_cast<int>(wanted))) return 0;

    int made = 0;
    auto value = std::ranges::begin(values);
    for (const auto& key : keys) {
        const bool hasValue = value != std::ranges::end(values);
        made += Map(key, hasValue ? V(*value) : V());
        if (hasValue) ++value;
    }
    return made;
}

template <class K, class V>
int HashMap<K, V>::UnmapAll(auto where) {
    const int before = m_Count;
    if (before == 0) return 0;
    for (Enumerator walk(*this); walk.Step();) {
        if (where(*walk._walk)) walk.UnmapCurrent();
    }
    return before - m_Count;
}

template <class K, class V>
int HashMap<K, V>::Union(const HashMap& other, bool overwrite) {
    if (&other == this) return 0;
    const std::uint32_t before = m_Version;
    for (const Bucket& theirs : std::views::reverse(other.m_Buckets)) {
        if (!theirs.IsLive) continue;
        const int i = FindBucket(theirs.Key, theirs.Hash31());
        if (i < 0) {
            Adopt(theirs);
        } else if (overwrite) {
            this->Overwrite(m_Buckets[i], V(theirs.Value));
        }
    }
    return static_cast<int>(m_Version - before);
}

template <class K, class V>
int HashMap<K, V>::Intersect(const HashMap& other, bool overwrite) {
    if (&other == this || empty()) return 0;
    if (other.empty()) return ClearAndCount();
    const std::uint32_t before = m_Version;
    for (int i = this->BucketCount() - 1; i >= 0; --i) {
        if (!m_Buckets[i].IsLive) continue;
        const V* theirs = other.Find(m_Buckets[i].Key);
        if (!theirs) {
            this->RemoveAt(i);
        } else if (overwrite) {
            this->Overwrite(m_Buckets[i], V(*theirs));
        }
    }
    return static_cast<int>(m_Version - before);
}

template <class K, class V>
int HashMap<K, V>::Except(const HashMap& other) {
    if (&other == this) return ClearAndCount();
    int removed = 0;
    for (const K& key : other.Keys()) removed += Unmap(key);
    return removed;
}

template <class K, class V>
int HashMap<K, V>::SymmetricExcept(const HashMap& other) {
    if (&other == this) return ClearAndCount();
    const std::uint32_t before = m_Version;
    for (const Bucket& theirs : std::views::reverse(other.m_Buckets)) {
        if (!theirs.IsLive) continue;
        if (const int i = FindBucket(theirs.Key, theirs.Hash31()); i >= 0) {
            this->RemoveAt(i);
        } else {
            Adopt(theirs);
        }
    }
    return static_cast<int>(m_Version - before);
}

}  // namespace core
