#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

/// For the profile's lists. It keeps its sets as lists too, in the order their members came.
namespace player {

template <class T>
bool Holds(const std::vector<T>& list, const T& item) {
    return std::ranges::find(list, item) != list.end();
}

template <class T>
void AppendIfAbsent(std::vector<T>& list, const T& item) {
    if (!Holds(list, item)) list.push_back(item);
}

template <class T>
void Unite(std::vector<T>& list, const std::vector<T>& others) {
    for (const T& item : others) AppendIfAbsent(list, item);
}

inline std::int64_t Sum(const std::vector<int>& scores) {
    return std::accumulate(scores.begin(), scores.end(), std::int64_t{0});
}

}  // namespace player
