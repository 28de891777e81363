/*
 * Turns a hash map into a sorted std::map for comparison, builds maps of consecutive integers, and
 * matches the error of a walk whose map was changed.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/collections/hash_map.h"

namespace core::map_test {

// Shared by the map's test files.

using Letters = HashMap<std::string, int>;
using Sorted = std::map<std::string, int>;
using Names = std::vector<std::string>;

template <class K, class V>
std::map<K, V> Contents(const HashMap<K, V>& map) {
    std::map<K, V> sorted;
    // A key that the walk yields twice fails here; ASSERT cannot be used in a function that
    // returns a value.
    for (const auto& [key, value] : map) EXPECT_TRUE(sorted.emplace(key, value).second);
    EXPECT_EQ(sorted.size(), map.size());
    return sorted;
}

// Both ends are included; a key of 0 would be refused.
inline HashMap<int, int> Numbers(int first, int last, HashMapParams params = {}) {
    HashMap<int, int> map(params);
    for (int key = first; key <= last; ++key) map.Map(key, key);
    return map;
}

inline auto IsModifiedError() {
    return testing::ThrowsMessage<InvalidOperationException>(
        testing::StrEq("HashMap was modified elsewhere while iterating through it."));
}

}  // namespace core::map_test
