/*
 * Checks what happens when a map is combined with another collection or changed during a walk, and
 * how its key and value views and the untyped wrapper pass operations on to it. Walks run from
 * high buckets to low, which gives small integer keys in descending order. Removals requested
 * through an enumerator are held back until the walk ends, so several tests compare the map's
 * contents after that point.
 */
#include "core/collections/hash_map.h"

#include "core/collections/hash_map_helpers.h"
#include "core/collections/untyped_dictionary.h"

namespace core {
namespace {

using namespace map_test;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(HashMap, SetAlgebra) {
    const Letters other{{"b", 3}, {"c", 4}};
    // Each operation gets a fresh map. The number returned counts entries added, overwritten or
    // removed: Union with overwriting changes "b" and adds "c", hence 2.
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
    // Here the map is its own argument, so the operation must cope with its source emptying as it
    // runs.
    EXPECT_EQ(apply([](auto& m) { return m.SymmetricExcept(m); }), Result(2, {}));
    EXPECT_EQ(apply([](auto& m) { return m.Intersect({}); }), Result(2, {}));

    // Twelve entries are the limit of 17 buckets, so this union has to grow the table on the way.
    auto full = Numbers(1, 12);
    EXPECT_EQ(full.Union(Numbers(13, 24)), 12);
    EXPECT_EQ(Contents(full), Contents(Numbers(1, 24)));
}

TEST(HashMapEnumerator, ChangesEntriesAsItWalksDown) {
    auto map = Numbers(1, 4);
    std::vector<int> seen;
    for (auto walk = map.GetEnumerator(); walk.MoveNext();) {
        // CurrentValue keeps what MoveNext read, so seen gets 4 and 3 rather than 40 and 30,
        // although the map itself is updated.
        if (walk.CurrentKey() == 4) walk.RemapCurrent(40);
        if (walk.CurrentKey() == 3) walk.CurrentValueRef() = 30;
        if (walk.CurrentKey() == 2) {
            // Unmapping the same entry twice counts once. Count still says 4 here and at key 1,
            // because the removal waits for the end of the walk.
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
    // Keys 100 and 99 are marked first. At 98 the predicate itself unmaps 1, and the walk throws.
    // The two marked keys go all the same, while 98 stays.
    EXPECT_THAT([&] { map.UnmapAllKeys([&](int key) { return key > 98 || map.Unmap(1); }); }, IsModifiedError());
    EXPECT_EQ(Contents(map), Contents(Numbers(2, 98)));

    map.UnmapAllKeys([](int key) { return key < 95; });
    {
        auto walk = map.GetEnumerator();
        walk.MoveNext();
        walk.UnmapCurrent();
        // Four keys, 95 to 98, are left when the walk starts. Trimming moves them to a smaller
        // table, yet the removal already requested still takes effect when the walk goes out of
        // scope, leaving three.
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
    // Key 2 lands behind the descending walk, which therefore ends without visiting it.
    // UnmapCurrent past the end removes nothing, as the two entries found after Reset show.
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
    // Repeated names count once. Otherwise {"a", "a"} would look as large as the two keys and
    // spoil the subset and superset answers.
    EXPECT_TRUE(keys.SetEquals(Names{"b", "a", "b"}));
    EXPECT_FALSE(keys.IsSubsetOf(Names{"a", "a"}));
    EXPECT_TRUE(keys.IsProperSubsetOf(Names{"a", "b", "c"}));
    EXPECT_FALSE(keys.IsProperSubsetOf(keys));
    EXPECT_TRUE(keys.IsProperSupersetOf(Names{"a", "a"}));
    EXPECT_TRUE(keys.IsSupersetOf(std::as_const(map).Keys()));
    EXPECT_FALSE(keys.Overlaps(Names{"z"}));

    // MakeWriteProxy switches keys itself to writing, so the later calls on it work too. The
    // second "c" must not undo the first. The keys go from a, b to a, c, then a, c, d, then back
    // to a, c; a new key gets the value 0.
    keys.MakeWriteProxy().SymmetricExceptWith(Names{"b", "c", "c"});
    keys.UnionWith(Names{"a", "d"});
    keys.IntersectWith(Names{"a", "c", "z"});
    EXPECT_EQ(Contents(map), (Sorted{{"a", 1}, {"c", 0}}));
    // The argument is a view of the same map, so it shrinks while the keys are being removed.
    keys.ExceptWith(map.Keys());
    EXPECT_TRUE(map.empty());
}

TEST(HashMapViews, ValuesCopyAsFarAsTheyFit) {
    const auto map = Numbers(1, 5);
    std::vector<int> array{9, 9, 9};
    // Two of the five values fit behind index 1, and the walk delivers the highest first; the rest
    // is dropped without an error.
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
    // A value of the wrong type is ignored by Add and a key of the wrong type by Remove, leaving
    // keys 1 and 3. Set and Get throw instead.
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
