#include <malloc.h>

#include <algorithm>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "core/collections/hash_map.h"

namespace {

using core::HashMap;
using std::string;
using std::unordered_map;

constexpr int KeyCount = 100'000;

/// The same keys on every run. Another seed gives other ones.
template <class Key>
std::vector<Key> MakeKeys(unsigned seed = 1) {
    std::mt19937 random(seed);
    std::vector<Key> keys(KeyCount);
    for (Key& key : keys) {
        if constexpr (std::is_integral_v<Key>) {
            key = static_cast<Key>(random() | 1);
        } else {
            key = fmt::format("event_{:08x}", random());
        }
    }
    return keys;
}

template <class Key>
void Insert(HashMap<Key, int>& map, const Key& key) {
    map.Map(key, 1);
}
template <class Key>
void Insert(unordered_map<Key, int>& map, const Key& key) {
    map.try_emplace(key, 1);
}

template <class Key>
int ValueOf(const HashMap<Key, int>& map, const Key& key) {
    return map[key];
}
template <class Key>
int ValueOf(const unordered_map<Key, int>& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? 0 : found->second;
}

/// Left alone, malloc keeps one map's freed nodes between rounds but hands the other's arrays back to the kernel, and
/// only that one then pays for fresh pages.
void KeepFreedMemory() {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
}

/// From empty, so growth is part of it.
template <class Map>
void MapInsert(benchmark::State& state) {
    KeepFreedMemory();
    const auto keys = MakeKeys<typename Map::key_type>();
    for (auto _ : state) {
        Map map;
        for (const auto& key : keys) Insert(map, key);
        benchmark::DoNotOptimize(map);
    }
    state.SetItemsProcessed(state.iterations() * KeyCount);
}

/// The keys are sought in another order than they went in: those that are there, or others.
template <class Map>
void MapLookup(benchmark::State& state) {
    Map map;
    for (const auto& key : MakeKeys<typename Map::key_type>()) Insert(map, key);
    auto sought = MakeKeys<typename Map::key_type>(state.range(0) ? 1 : 2);
    std::ranges::shuffle(sought, std::mt19937(3));
    for (auto _ : state) {
        int sum = 0;
        for (const auto& key : sought) sum += ValueOf(map, key);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * KeyCount);
}

void PresentAndAbsent(benchmark::internal::Benchmark* lookup) {
    lookup->ArgName("present")->Arg(1)->Arg(0);
}

BENCHMARK(MapInsert<HashMap<int, int>>);
BENCHMARK(MapInsert<unordered_map<int, int>>);
BENCHMARK(MapInsert<HashMap<string, int>>);
BENCHMARK(MapInsert<unordered_map<string, int>>);
BENCHMARK(MapLookup<HashMap<int, int>>)->Apply(PresentAndAbsent);
BENCHMARK(MapLookup<unordered_map<int, int>>)->Apply(PresentAndAbsent);
BENCHMARK(MapLookup<HashMap<string, int>>)->Apply(PresentAndAbsent);
BENCHMARK(MapLookup<unordered_map<string, int>>)->Apply(PresentAndAbsent);

}  // namespace
