#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/collections/comparator.h"
#include "core/collections/held_as.h"
#include "core/foundation/integers.h"
#include "core/json/json.h"

namespace core {

/// Helpers for anything with random access, and a typed lookup in dictionaries. Taking an item from an empty list
/// throws std::out_of_range.
class Lists {
    template <class List>
    using Item = std::ranges::range_value_t<List>;

public:
    /// Takes a pointer or an optional too, which is empty when it is null.
    static bool IsEmpty(const auto& collection) {
        if constexpr (requires { std::empty(collection); }) {
            return std::empty(collection);
        } else {
            return !collection || IsEmpty(*collection);
        }
    }

    template <class List>
    static void PushFront(List& list, Item<List> item) {
        list.insert(list.begin(), std::move(item));
    }
    template <class List>
    static void PushBack(List& list, Item<List> item) {
        list.push_back(std::move(item));
    }
    template <class List>
    static Item<List> PopFront(List& list) {
        Item<List> item = std::move(list.at(0));
        list.erase(list.begin());
        return item;
    }
    template <class List>
    static Item<List> PopBack(List& list) {
        Item<List> item = std::move(list.at(list.size() - 1));
        list.pop_back();
        return item;
    }
    /// Exactly `count` items, the last one first; default values stand in once the list has run out.
    template <class List>
    static std::vector<Item<List>> PopBack(List& list, int count) {
        if (count < 0) throw std::out_of_range("count");
        std::vector<Item<List>> items(count);
        for (int i = 0; i < count && !list.empty(); ++i) items[i] = PopBack(list);
        return items;
    }

    template <class List>
    static Item<List> Front(const List& list, Item<List> fallback = {}) {
        return std::empty(list) ? fallback : list[0];
    }
    template <class List>
    static Item<List> Back(const List& list, Item<List> fallback = {}) {
        return std::empty(list) ? fallback : list[std::size(list) - 1];
    }

    /// The index of an equal item in a sorted list, or else the complement (~) of where the value would go.
    template <class List>
    static int BinarySearch(const List& list, const Item<List>& value,
                            const IComparator<Item<List>>& comparer = Comparator<Item<List>>::Default) {
        int lo = 0;
        for (int hi = CountOf(list) - 1; lo <= hi;) {
            const int mid = lo + (hi - lo) / 2;
            const int order = comparer.Compare(list[mid], value);
            if (order == 0) return mid;
            if (order < 0) {
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        return ~lo;
    }

    template <class List>
    static Item<List> RandomItem(const List& list) {
        if (std::empty(list)) throw std::out_of_range("The list is empty.");
        return list[Integers::RandomIndex(CountOf(list))];
    }
    /// Exchanges each position with one drawn from the whole list.
    template <class List>
    static void Shuffle(List& list) {
        const int count = CountOf(list);
        for (int i = 0; i < count; ++i) std::iter_swap(list.begin() + i, list.begin() + Integers::RandomIndex(count));
    }
    template <class List>
    static std::vector<Item<List>> Shuffled(const List& list) {
        std::vector<Item<List>> copy(std::begin(list), std::end(list));
        Shuffle(copy);
        return copy;
    }

    /// Looks in a JsonMap or a HashMap, or through a pointer to one that may be null. Numbers, bools and texts convert
    /// to one another. False and the default for a missing key, a null or a value that does not convert.
    template <class Dictionary, class T>
    static bool Find(const Dictionary& map, const auto& key, T& item) {
        std::optional<T> found;
        if constexpr (requires { map.Find(key); }) {
            if (const auto* stored = map.Find(key)) found = Read<T>(*stored);
        } else if (map) {
            return Find(*map, key, item);
        }
        const bool isFound = found.has_value();
        item = std::move(found).value_or(T());
        return isFound;
    }

private:
    static int CountOf(const auto& list) { return static_cast<int>(std::size(list)); }

    template <class T, class Value>
    static std::optional<T> Read(const Value& value) {
        if constexpr (Convertible<T> && Convertible<Value>) {
            return Integers::TryCast<T>(value);
        } else if constexpr (Convertible<T> && std::same_as<Value, Json>) {
            if (value.IsBool()) return Read<T>(value.AsBool());
            if (value.IsInt()) return Read<T>(value.AsInt());
            if (value.IsDouble()) return Read<T>(value.AsDouble());
            return value.IsText() ? Read<T>(value.AsText()) : std::nullopt;
        } else {
            if constexpr (std::same_as<Value, Json> || std::is_constructible_v<bool, Value>) {
                if (plain::IsNone(value)) return std::nullopt;
            }
            return HeldAs<T>(value);
        }
    }
};

}  // namespace core
