/*
 * Shows a map's keys or values as collections that read the map directly instead of copying it.
 * Both kinds share a base that walks the entries and picks one member of each. The key set adds
 * set algebra: its writers pass a read-only check before they change the map, while its
 * comparisons look up the other range's keys in the map, some of them counting hits by bucket.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "core/collections/hash_table.h"

namespace core {

/// One side of a HashMap's entries. It holds nothing of its own, so it follows the map, which must outlive it.
template <class Map, class Item, auto Member>
class HashMapView {
public:
    class Iterator {
    public:
        using value_type = Item;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(Map& map) : _entry(map.begin()) {}

        const Item& operator*() const { return (*_entry).*Member; }
        Iterator& operator++() {
            ++_entry;
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t end) const { return _entry == end; }

    private:
        typename Map::Iterator _entry;
    };

    explicit HashMapView(Map& forMap) : m_Parent(&forMap) {}

    Map& Parent() const { return *m_Parent; }
    int Count() const { return m_Parent->Count(); }
    std::size_t size() const { return m_Parent->size(); }
    bool empty() const { return m_Parent->empty(); }
    Iterator begin() const { return Iterator(*m_Parent); }
    std::default_sentinel_t end() const { return {}; }

    /// Copies as many as fit.
    void CopyTo(std::span<Item> array, int startIndex = 0) const {
        // Checked before the conversion to an unsigned index, where -1 would become a huge number
        // and the loop would silently copy nothing.
        if (startIndex < 0) throw std::out_of_range("startIndex");
        std::size_t next = startIndex;
        for (Iterator item = begin(); item != end() && next < array.size(); ++item) array[next++] = *item;
    }

protected:
    Map* m_Parent;
};

/// A HashMap's values, which cannot be changed through it.
template <class Map>
class HashMapValueCollection : public HashMapView<const Map, typename Map::mapped_type, &Map::Entry::Value> {
    using V = typename Map::mapped_type;

public:
    using HashMapValueCollection::HashMapView::HashMapView;

    bool IsReadOnly() const { return true; }
    bool Contains(const V& value) const { return this->m_Parent->ContainsValue(value); }

    // For code that takes any collection: each throws NotSupportedException.
    void Add(const V&) const { Clear(); }
    void Remove(const V&) const { Clear(); }
    [[noreturn]] void Clear() const { throw NotSupportedException("ValueCollection is read only."); }
};

/// A HashMap's keys as a set. Writing throws NotSupportedException until MakeWriteProxy; after it, writes go straight
/// into the map and a new key gets the default value. `other` is any range of keys, in which a repeated key counts
/// once.
template <class Map>
class HashMapKeySet : public HashMapView<Map, typename Map::key_type, &Map::Entry::Key> {
    using K = typename Map::key_type;
    using HashMapKeySet::HashMapView::m_Parent;

public:
    using HashMapKeySet::HashMapView::HashMapView;

    bool IsReadOnly() const { return _isReadOnly; }
    // Unlocks this view alone; other views of the same map keep their own flag.
    HashMapKeySet& MakeWriteProxy() & {
        _isReadOnly = false;
        return *this;
    }
    // Inside this overload the object is an lvalue, so the call picks the overload above instead
    // of recursing. Returning a copy keeps the result valid after the temporary is gone.
    HashMapKeySet MakeWriteProxy() && { return MakeWriteProxy(); }

    const IComparator<K>& Comparator() const { return m_Parent->KeyComparator(); }
    bool Contains(const K& key) const { return m_Parent->ContainsKey(key); }

    bool Add(const K& key) { return Writable().Map(key, {}); }
    bool Remove(const K& key) { return Writable().Unmap(key); }
    void Clear() { Writable().Clear(); }

    void UnionWith(const std::ranges::range auto& other) {
        Map& map = Writable();
        // Adding a map's keys to itself changes nothing, and the loop would otherwise write to the
        // map that it is walking.
        if (IsOfThisMap(other)) return;
        for (const K& key : other) map.Add(key, {});
    }
    void ExceptWith(const std::ranges::range auto& other) {
        Map& map = Writable();
        if (IsOfThisMap(other)) return Clear();
        for (const K& key : other) map.Unmap(key);
    }
    void IntersectWith(const std::ranges::range auto& other) {
        Map& map = Writable();
        if (map.empty() || IsOfThisMap(other)) return;
        // For keys 1, 2, 3 and a range 2, 2, 4, kept holds 2 and 4, so the predicate picks 1 and
        // 3.
        const Map kept = Distinct(other);
        map.UnmapAllKeys([&](const K& key) { return !kept.ContainsKey(key); });
    }
    void SymmetricExceptWith(const std::ranges::range auto& other) {
        Map& map = Writable();
        // Needs no test for the set itself, since the keys are copied out in full before the map
        // changes.
        map.SymmetricExcept(Distinct(other));
    }

    bool IsSubsetOf(const std::ranges::range auto& other) const {
        // The tally's found counts distinct keys of this set, so reaching Count() means that none
        // is missing from the range.
        return this->empty() || CountUniqueAndUnfoundKeys(other, false).found == this->Count();
    }
    bool IsProperSubsetOf(const std::ranges::range auto& other) const {
        const Tally tally = CountUniqueAndUnfoundKeys(other, false);
        return tally.found == this->Count() && tally.unfound > 0;
    }
    bool IsSupersetOf(const std::ranges::range auto& other) const {
        return std::ranges::all_of(other, [this](const K& key) { return Contains(key); });
    }
    bool IsProperSupersetOf(const std::ranges::range auto& other) const {
        const Tally tally = CountUniqueAndUnfoundKeys(other, true);
        return tally.found < this->Count() && tally.unfound == 0;
    }
    bool Overlaps(const std::ranges::range auto& other) const {
        return std::ranges::any_of(other, [this](const K& key) { return Contains(key); });
    }
    /// Never true for a set that goes by another comparator.
    template <std::ranges::range Other>
    bool SetEquals(const Other& other) const {
        if (IsOfThisMap(other)) return true;
        if constexpr (IUseComparator<Other, K>) {
            if (!Comparator().Equals(&other.Comparator())) return false;
        }
        const Tally tally = CountUniqueAndUnfoundKeys(other, true);
        return tally.found == this->Count() && tally.unfound == 0;
    }

private:
    struct Tally {
        int found = 0;
        int unfound = 0;
    };

    Map& Writable() const {
        if (_isReadOnly) throw NotSupportedException("KeySet is read only.");
        return *m_Parent;
    }

    // Compares the maps and not the views, so two views of one map match. The type test comes
    // first because other ranges need not have Parent().
    template <class Other>
    bool IsOfThisMap(const Other& other) const {
        using Mutable = std::remove_const_t<Map>;
        if constexpr (std::same_as<Other, HashMapKeySet<Mutable>> || std::same_as<Other, HashMapKeySet<const Map>>) {
            return &other.Parent() == m_Parent;
        }
        return false;
    }

    Map Distinct(const std::ranges::range auto& keys) const {
        Map distinct;
        // Must precede the first Add, since a map with entries refuses another comparator. Keys
        // that this set deems equal then merge.
        distinct.SetKeyComparator(&Comparator());
        for (const K& key : keys) distinct.Add(key, {});
        return distinct;
    }

    /// With `scUnfound` it stops at the first that is no key.
    Tally CountUniqueAndUnfoundKeys(const std::ranges::range auto& other, bool scUnfound) const {
        Tally tally;
        // A key has one bucket, so a flag per bucket tells repeats apart without a second set.
        // Keys 1 and 2 against a range 1, 1, 3 give found 1 and unfound 1.
        std::vector<bool> isCounted(m_Parent->BucketCount());
        for (const K& key : other) {
            const int bucket = m_Parent->FindBucket(key);
            // Covers absent keys and none keys alike. Repeats count again here, so unfound is only
            // good for comparing with 0.
            if (bucket < 0) {
                ++tally.unfound;
                // The found count is then incomplete, which does no harm because the callers that
                // ask for this also require unfound to be 0.
                if (scUnfound) break;
            } else if (!isCounted[bucket]) {
                isCounted[bucket] = true;
                ++tally.found;
            }
        }
        return tally;
    }

    bool _isReadOnly = true;
};

}  // namespace core
