#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/collections/comparator.h"
#include "engine/base/object.h"
#include "engine/describe/describe.h"

namespace engine {
class SceneObject;
}

namespace core {

/// A set that the engine can store with its owner, as a plain list. The list is rebuilt only when the set is about to
/// be stored and has changed. `other` is any range, in which a repeated element counts once.
template <class T>
class SerialSet {
public:
    using value_type = T;

    SerialSet() = default;
    SerialSet(std::initializer_list<T> items) { UnionWith(items); }
    explicit SerialSet(const std::ranges::range auto& items) { UnionWith(items); }

    int Count() const { return static_cast<int>(m_Set.size()); }
    bool empty() const { return m_Set.empty(); }
    auto begin() const { return m_Set.begin(); }
    auto end() const { return m_Set.end(); }
    bool Contains(const T& item) const { return m_Set.contains(item); }
    /// Throws std::out_of_range unless all of them fit.
    void CopyTo(std::span<T> array, std::size_t start = 0) const {
        if (start > array.size() || array.size() - start < m_Set.size()) throw std::out_of_range("start");
        std::ranges::copy(m_Set, array.begin() + start);
    }

    // Each tells whether it changed the set.
    bool Add(const T& item) { return Note(m_Set.insert(item).second); }
    bool Remove(const T& item) { return Note(m_Set.erase(item) > 0); }
    void Clear() {
        Note(!m_Set.empty());
        m_Set.clear();
    }

    void UnionWith(const std::ranges::range auto& other) {
        for (const T& item : other) Add(item);
    }
    void IntersectWith(const std::ranges::range auto& other) {
        const Set kept = Distinct(other);
        Note(std::erase_if(m_Set, [&](const T& item) { return !kept.contains(item); }) > 0);
    }
    void ExceptWith(const std::ranges::range auto& other) {
        for (const T& item : Distinct(other)) Remove(item);
    }
    void SymmetricExceptWith(const std::ranges::range auto& other) {
        for (const T& item : Distinct(other)) {
            if (!Remove(item)) Add(item);
        }
    }

    bool IsSubsetOf(const std::ranges::range auto& other) const { return Includes(Distinct(other), m_Set); }
    bool IsSupersetOf(const std::ranges::range auto& other) const { return Includes(m_Set, other); }
    bool IsProperSubsetOf(const std::ranges::range auto& other) const {
        return IsSubsetOf(other) && !IsSupersetOf(other);
    }
    bool IsProperSupersetOf(const std::ranges::range auto& other) const {
        return IsSupersetOf(other) && !IsSubsetOf(other);
    }
    bool SetEquals(const std::ranges::range auto& other) const { return IsSupersetOf(other) && IsSubsetOf(other); }
    bool Overlaps(const std::ranges::range auto& other) const {
        return std::ranges::any_of(other, [this](const T& item) { return Contains(item); });
    }

    /// Drops the repeats in the stored list, and with them any change to the set since that list was made.
    void TrimSerialList() {
        OnAfterDeserialize();
        m_Items.assign(begin(), end());
    }
    void OnBeforeSerialize() {
        if (m_Dirty) m_Items.assign(begin(), end());
        m_Dirty = false;
    }
    void OnAfterDeserialize() {
        m_Set = Distinct(m_Items);
        m_Dirty = false;
    }

private:
    struct Hash {
        std::size_t operator()(const T& item) const { return static_cast<unsigned>(Hashing::SafeGetHashCode(item)); }
    };
    struct Equal {
        bool operator()(const T& a, const T& b) const { return plain::Equals(a, b); }
    };
    using Set = std::unordered_set<T, Hash, Equal>;

    static Set Distinct(const std::ranges::range auto& items) {
        Set set;
        for (const T& item : items) set.insert(item);
        return set;
    }
    static bool Includes(const Set& set, const std::ranges::range auto& items) {
        return std::ranges::all_of(items, [&](const T& item) { return set.contains(item); });
    }
    bool Note(bool hasChanged) {
        m_Dirty |= hasChanged;
        return hasChanged;
    }

    std::vector<T> m_Items;
    Set m_Set;
    bool m_Dirty = false;

    DESCRIBE(SerialSet, (), m_Items)
};

using Int32Set = SerialSet<std::int32_t>;
using StringSet = SerialSet<std::string>;
using ObjectSet = SerialSet<Ref<engine::Object>>;
using SceneObjectSet = SerialSet<Ref<engine::SceneObject>>;

}  // namespace core
