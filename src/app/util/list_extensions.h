#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/random.h"

namespace app {

/// List access that cannot go out of range.
class ListExtensions {
public:
    /// False, and no change, when the list already has the value.
    template <class T>
    static bool AddOnce(std::vector<T>& list, const std::type_identity_t<T>& value) {
        return InsertOnce(list, static_cast<int>(list.size()), value);
    }
    /// The same at an index; one outside the list means its nearer end.
    template <class T>
    static bool InsertOnce(std::vector<T>& list, int index, const std::type_identity_t<T>& value) {
        if (std::ranges::find(list, value) != list.end()) return false;
        list.insert(list.begin() + std::clamp(index, 0, static_cast<int>(list.size())), value);
        return true;
    }

    // The default value when there is no such item.
    template <class T>
    static T GetItemSafely(const std::vector<T>& list, int index) {
        return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : T();
    }
    template <class T>
    static T GetRandomItem(const std::vector<T>& list) {
        return list.empty() ? T() : list[engine::Random::Range(0, static_cast<int>(list.size()))];
    }
};

}  // namespace app
