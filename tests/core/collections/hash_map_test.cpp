#include "core/collections/hash_map.h"

#include <map>
#include <random>
#include <set>

#include "core/collections/untyped_dictionary.h"
#include "core/json/json.h"
#include "core/logging/konsole_asset.h"
#include "support/engine_test.h"

namespace core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;
using Letters = HashMap<std::string, int>;
using Sorted = std::map<std::string, int>;
using Names = std::vector<std::string>;

/// Sends every key down one probe sequence.
struct Colliding : Comparator<int> {
    int GetHashCode(const int&) const override { return 0; }
};

template <class K, class V>
std::map<K, V> Contents(const HashMap<K, V>& map) {
    std::map<K, V> sorted;
    for (const auto& [key, value] : map) EXPECT_TRUE(sorted.emplace(key, value).second);
    EXPECT_EQ(sorted.size(), map.size());
    return sorted;
}

HashMap<int, int> Numbers(int first, int last, HashMapParams params = {}) {
    HashMap<int, int> map(params);
    for (int key = first; key <= last; ++key) map.Map(key, key);
    return map;
}

auto IsModifiedError() {
    return ThrowsMessage<InvalidOperationException>(
        StrEq("HashMap was modified elsewhere while iterating through it."));
}

TEST(HashMapParams, TurnsCapacitiesIntoPrimeSizes) {
    const struct {
        HashMapParams params;
        int size, loadLimit;
    } cases[] = {{HashMapParams::Default(), 17, 12},
                 {100, 149, 107},
                 {13, 23, 17},
                 {0, 3, 2},
                 {-5, 3, 2},
                 {{10, 0.01f}, 149, 11},
                 {{10, 7.f}, 11, 11}};
    for (const auto& [params, size, loadLimit] : cases) {
        EXPECT_EQ(params.MinSize, size);
        EXPECT_EQ(params.CalcLoadLimit(), loadLimit);
    }
    EXPECT_EQ(std::bit_cast<std::uint32_t>(HashMapParams::LOADFACTOR_MIN), 0x3D9374BDu);
    EXPECT_FALSE(HashMapParams().Check());
    EXPECT_FALSE(HashMapParams(10, 0.72f, false, 3).Check());
    EXPECT_EQ(HashMapParams(10, 0.72f, false, 100).HashPrime, 101);
    EXPECT_EQ(HashMapParams::Default().CalcNextSize(600, 1000), 1000);
    EXPECT_EQ(HashMapParams::Default().CalcJump(0x7fffffff, 17), 12);
}

TEST(HashMap, GrowsThroughItsSizesAndShrinksBack) {
    HashMap<int, int> map;
    std::set<int> sizes;
    for (int key = 1; key <= 3500; ++key) {
        map.Map(key, key);
        sizes.insert(map.BucketCount());
    }
    EXPECT_THAT(sizes, ElementsAre(17, 47, 127, 347, 853, 2053, 4861));

    map.UnmapAllKeys([](int key) { return key > 100; });
    map.TrimExcess();
    EXPECT_EQ(map.BucketCount(), 149);
    EXPECT_EQ(map[100], 100);
    map.Clear();
    map.TrimExcess();
    EXPECT_EQ(map.Capacity(), 12);
    EXPECT_TRUE(map.EnsureCapacity(500));
}

TEST(HashMap, AgreesWithAStandardMapUnderChurn) {
    const Colliding colliding;
    for (const IComparator<int>* comparator : std::initializer_list<const IComparator<int>*>{nullptr, &colliding}) {
        std::mt19937 random(7);
        HashMap<int, int> map;
        map.SetKeyComparator(comparator);
        std::map<int, int> model;
        for (int step = 0; step < 30000; ++step) {
            // The window of keys drifts, so that tombstones pile up without growth.
            const int key = (1 + step / 300 + static_cast<int>(random() % 25)) * 47;
            switch (random() % 5) {
                case 0: ASSERT_EQ(map.Map(key, step), model.emplace(key, step).second); break;
                case 1: map.Set(key, model[key] = step); break;
                case 2: ASSERT_EQ(map.ContainsKey(key), model.contains(key)); break;
                default: ASSERT_EQ(map.Unmap(key), model.erase(key) > 0);
            }
        }
        EXPECT_EQ(Contents(map), model);
    }
}

TEST(HashMap, TheEmptyTextIsAKeyThatNoClearedBucketPassesFor) {
    Letters map{{"a", 1}, {"b", 2}};
    map.Unmap("a");
    EXPECT_FALSE(map.ContainsKey(""));
    map.Map("c", 3);
    map.Unmap("c");
    EXPECT_TRUE(map.Map("", 7));
    EXPECT_EQ(Contents(map), (Sorted{{"", 7}, {"b", 2}}));
}

TEST(HashMap, RefusesNoneKeys) {
    HashMap<int, int> numbers;
    int existing = 0;
    EXPECT_EQ(numbers.Map(0, 5, &existing), std::nullopt);
    EXPECT_EQ(existing, 5);
    numbers.Map(1, 1);
    EXPECT_FALSE(numbers.ContainsKey(0));
    HashMap<std::optional<std::string>, int> texts;
    EXPECT_FALSE(texts.Map(std::nullopt, 1));
    EXPECT_TRUE(texts.Map("", 1));
}

TEST(HashMap, VerbsInsertOverwriteAndCountChanges) {
    Letters map{{"a", 1}, {"zero", 0}};
    const auto version = map.Version();
    int value = 0;
    map.Add("a", 9);
    EXPECT_EQ(map.Map("a", 9, &value), false);
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(map.Remap("b", 2));
    bool found = true;
    map.FindRef("b", found) = 5;
    EXPECT_FALSE(found);
    EXPECT_EQ(map["b"], 0);
    EXPECT_TRUE(map.Contains({"a", 42}));

    map.SetValueComparator(&Comparator<int>::Default);
    EXPECT_FALSE(map.OverMap("a", 1));
    EXPECT_FALSE(map.Remove(Letters::Entry{"a", 42}));
    EXPECT_EQ(map.Version(), version);

    EXPECT_TRUE(map.Remap("a", 1));
    EXPECT_EQ(map.UnmapNulls(), 1);
    EXPECT_TRUE(map.Pop("a", value));
    EXPECT_EQ(map.Version(), version + 3);
    EXPECT_FALSE(map.Clear());

    EXPECT_EQ(map.MapAll(Names{"x", "x", "y"}, std::vector{1, 2}), 2);
    EXPECT_EQ(Contents(map), (Sorted{{"x", 1}, {"y", 0}}));
    EXPECT_EQ(Contents(Letters(Sorted{{"q", 4}})), (Sorted{{"q", 4}}));
    const Comparator<std::string> another;
    EXPECT_THROW(map.SetKeyComparator(&another), InvalidOperationException);
    EXPECT_NO_THROW(map.SetKeyComparator(&Comparator<std::string>::Default));
}

TEST(HashMap, HoldsLooseAndMoveOnlyValues) {
    const HashMap<std::string, Json> loose{{"n", 5}};
    std::int64_t number = 0;
    std::string text;
    EXPECT_TRUE(loose.Find("n", number) && number == 5);
    EXPECT_FALSE(loose.Find("n", text));

    HashMap<int, std::unique_ptr<int>> owner;
    for (int key = 1; key < 50; ++key) owner.Map(key, key % 2 ? std::make_unique<int>(key) : nullptr);
    EXPECT_EQ(owner.UnmapNulls(), 24);
    const auto heir = std::move(owner);
    EXPECT_EQ(*heir[49], 49);
    EXPECT_TRUE(owner.Map(1, nullptr));
}

TEST(HashMap, ATableOfABadSizeReportsItsCollisions) {
    HashMapParams params(10, 1.f, true);
    params.StoredSize = 4;
    HashMap<int, int> map(params);
    // These three start at bucket 0 and jump by 2, so they reach only half of the table.
    map.Map(8, 0);
    map.Map(20, 0);
    EXPECT_THAT([&] { map.Map(32, 0); },
                ThrowsMessage<UnanticipatedException>(HasSubstr("hash31=32, jumps=4, key=32")));
}

using HashMapInEngine = test::EngineTest;

TEST_F(HashMapInEngine, AFullFixedMapRefusesEverything) {
    engine::AssetObject::Create<KonsoleAsset>();
    auto map = Numbers(1, 13, HashMapParams::FixedCapacity(10));
    EXPECT_EQ(map.Count(), 12);
    EXPECT_FALSE(map.OverMap(1, 9));
    EXPECT_EQ(map.Union(Numbers(20, 30)), 0);
    EXPECT_EQ(map.MapAll(std::vector{40}), 0);
    map.Rehash();
    map.Rehash(47);
    map.Rehash(47);
    EXPECT_EQ(map.BucketCount(), 17);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("change its size! oldSize=17,newSize=47")));
}

TEST_F(HashMapInEngine, ADestroyedKeyIsNotFoundButCanBeWalkedAway) {
    HashMap<Ref<engine::Object>, int> map, other;
    map.SetKeyComparator(&EngineSavvyComparator<>::Default);
    const Ref<engine::Object> object = &engine::SceneObject::Create("Doomed");
    map.Map(object, 1);
    engine::Destroy(object);
    RunFrames();
    EXPECT_FALSE(map.ContainsKey(object));
    EXPECT_EQ(other.Union(map), 0);
    EXPECT_EQ(map.UnmapAllKeys([](const auto& key) { return !key; }), 1);
}

TEST(HashMap, SetAlgebra) {
    const Letters other{{"b", 3}, {"c", 4}};
    const auto apply = [](auto operation) {
        Letters map{{"a", 1}, {"b", 2}};
        const int changes = operation(map);
        return std::pair(changes, Contents(map));
    };
    using Result = std::pair<int, Sorted>;
    EXPECT_EQ(apply([&](auto& m) { return m.Union(other); }), Result(1, {{"a", 1}, {"b", 2}, {"c", 4}}));
    EXPECT_EQ(apply([&](auto& m) { return m.Union(other, true); }), Result(2, {{"a", 1}, {"b", 3}, {"c", 4}}));
    EXPECT_EQ(apply([&](auto& m) { return m.Intersect(other); }), Result(1, {{"b", 2}}));
    EXPECT_EQ(apply([&](auto& m) { return m.Intersect(other, true); }), Result(2, {{"b", 3}}));
    EXPECT_EQ(apply([&](auto& m) { return m.Except(other); }), Result(1, {{"a", 1}}));
    EXPECT_EQ(apply([&](auto& m) { return m.SymmetricExcept(other); }), Result(2, {{"a", 1}, {"c", 4}}));
    EXPECT_EQ(apply([](auto& m) { return m.SymmetricExcept(m); }), Result(2, {}));
    EXPECT_EQ(apply([](auto& m) { return m.Intersect({}); }), Result(2, {}));

    auto full = Numbers(1, 12);
    EXPECT_EQ(full.Union(Numbers(13, 24)), 12);
    EXPECT_EQ(Contents(full), Contents(Numbers(1, 24)));
}

TEST(HashMapEnumerator, ChangesEntriesAsItWalksDown) {
    auto map = Numbers(1, 4);
    std::vector<int> seen;
    for (auto walk = map.GetEnumerator(); walk.MoveNext();) {
        if (walk.CurrentKey() == 4) walk.RemapCurrent(40);
        if (walk.CurrentKey() == 3) walk.CurrentValueRef() = 30;
        if (walk.CurrentKey() == 2) {
            walk.UnmapCurrent();
            walk.UnmapCurrent();
        }
        seen.push_back(walk.CurrentValue());
        EXPECT_EQ(map.Count(), 4);
    }
    EXPECT_THAT(seen, ElementsAre(4, 3, 2, 1));
    EXPECT_EQ(Contents(map), (std::map<int, int>{{1, 1}, {3, 30}, {4, 40}}));
}

TEST(HashMapEnumerator, NoticesChangesFromElsewhere) {
    auto map = Numbers(1, 100);
    EXPECT_THAT([&] { map.UnmapAllKeys([&](int key) { return key > 98 || map.Unmap(1); }); }, IsModifiedError());
    EXPECT_EQ(Contents(map), Contents(Numbers(2, 98)));

    map.UnmapAllKeys([](int key) { return key < 95; });
    {
        auto walk = map.GetEnumerator();
        walk.MoveNext();
        walk.UnmapCurrent();
        map.TrimExcess();
        EXPECT_THAT([&] { walk.MoveNext(); }, IsModifiedError());
        EXPECT_THAT([&] { walk.CurrentValueRef(); }, IsModifiedError());
    }
    EXPECT_EQ(Contents(map).size(), 3u);
}

TEST(HashMapEnumerator, RefusesWorkWithoutACurrentEntry) {
    auto map = Numbers(1, 1);
    auto walk = map.GetEnumerator();
    EXPECT_THROW(walk.UnmapCurrent(), std::out_of_range);
    EXPECT_TRUE(walk.MoveNext());
    map.Map(2, 2);
    EXPECT_FALSE(walk.MoveNext());
    walk.UnmapCurrent();
    EXPECT_THROW(walk.RemapCurrent(5), InvalidOperationException);
    walk.Reset();
    EXPECT_TRUE(walk.MoveNext() && walk.MoveNext());
    walk.Dispose();
    EXPECT_THROW(walk.Reset(), InvalidOperationException);
    EXPECT_EQ(map.Count(), 2);
}

TEST(HashMapViews, KeysAreALiveSetThatWritesOnlyAsAProxy) {
    Letters map{{"a", 1}};
    auto keys = map.Keys();
    map.Map("b", 2);
    EXPECT_THAT([&] { keys.Clear(); }, ThrowsMessage<NotSupportedException>(StrEq("KeySet is read only.")));
    EXPECT_TRUE(keys.SetEquals(Names{"b", "a", "b"}));
    EXPECT_FALSE(keys.IsSubsetOf(Names{"a", "a"}));
    EXPECT_TRUE(keys.IsProperSubsetOf(Names{"a", "b", "c"}));
    EXPECT_FALSE(keys.IsProperSubsetOf(keys));
    EXPECT_TRUE(keys.IsProperSupersetOf(Names{"a", "a"}));
    EXPECT_TRUE(keys.IsSupersetOf(std::as_const(map).Keys()));
    EXPECT_FALSE(keys.Overlaps(Names{"z"}));

    keys.MakeWriteProxy().SymmetricExceptWith(Names{"b", "c", "c"});
    keys.UnionWith(Names{"a", "d"});
    keys.IntersectWith(Names{"a", "c", "z"});
    EXPECT_EQ(Contents(map), (Sorted{{"a", 1}, {"c", 0}}));
    keys.ExceptWith(map.Keys());
    EXPECT_TRUE(map.empty());
}

TEST(HashMapViews, ValuesCopyAsFarAsTheyFit) {
    const auto map = Numbers(1, 5);
    std::vector<int> array{9, 9, 9};
    map.Values().CopyTo(array, 1);
    EXPECT_THAT(array, ElementsAre(9, 5, 4));
    EXPECT_THROW(map.Values().CopyTo(array, -1), std::out_of_range);
    EXPECT_TRUE(map.Values().Contains(3));
    EXPECT_FALSE(map.Values().Contains(0));
    EXPECT_THROW(map.Values().Remove(3), NotSupportedException);
}

TEST(UntypedDictionary, IgnoresOrRefusesOtherTypes) {
    auto map = Numbers(1, 1);
    UntypedDictionary untyped(map);
    untyped.Add(2, 2.5);
    untyped.Add(3, 30);
    untyped.Remove("1");
    EXPECT_EQ(untyped.Entries().size(), 2u);
    EXPECT_EQ(std::any_cast<int>(untyped.Get(3)), 30);
    EXPECT_THROW(untyped.Set("1", 1), InvalidCastException);
    EXPECT_THROW(untyped.Get({}), engine::NullReferenceError);
}

}  // namespace
}  // namespace core
