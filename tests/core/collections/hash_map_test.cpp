/*
 * Checks the hash map's sizing, lookup, removal, change counting and refusals, partly by repeating
 * the same random operations on a standard container and comparing the two. Contents walks the map
 * to compare it, so a broken walk fails these tests as well. Integer keys start at 1 outside the
 * test of refused keys, because 0 is not accepted as a key. The last two tests need the engine
 * fixture for its log and its frames.
 */
#include "core/collections/hash_map.h"

#include <cmath>
#include <map>
#include <random>
#include <set>

#include "core/collections/hash_map_helpers.h"
#include "core/json/json.h"
#include "core/logging/konsole_asset.h"
#include "support/engine_test.h"

namespace core {
namespace {

using namespace map_test;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Sends every key down one probe sequence.
struct Colliding : Comparator<int> {
    int GetHashCode(const int&) const override { return 0; }
};

TEST(HashMapParams, TurnsCapacitiesIntoPrimeSizes) {
    // The size is the capacity divided by the load factor, raised to one of a sparse set of
    // primes; the limit is size times factor, rounded. With 0.72, 13 needs 18.06 buckets and gets
    // 23, and 23 * 0.72 = 16.56 gives 17. Factors are clamped: 0.01 becomes about 0.072, so 10
    // needs 138.9 buckets and gets 149, while 7 becomes 1, so 10 gets 11.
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
    // The second argument caps the growth, and the capped size need not be prime.
    EXPECT_EQ(HashMapParams::Default().CalcNextSize(600, 1000), 1000);
    EXPECT_EQ(HashMapParams::Default().CalcJump(0x7fffffff, 17), 12);
}

TEST(HashMap, GrowsThroughItsSizesAndShrinksBack) {
    HashMap<int, int> map;
    std::set<int> sizes;
    // 4861 * 0.72 = 3499.92 rounds to 3500, so the last key fills the table to its limit without
    // one more growth.
    for (int key = 1; key <= 3500; ++key) {
        map.Map(key, key);
        sizes.insert(map.BucketCount());
    }
    EXPECT_THAT(sizes, ElementsAre(17, 47, 127, 347, 853, 2053, 4861));

    // The hundred keys left need 100 / 0.72 = 138.9 buckets, hence 149. Once emptied, the map
    // trims to 17 buckets, whose limit is 12.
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
        // The fixed seed makes a failing step repeatable and gives both comparators the same
        // operations.
        std::mt19937 random(7);
        HashMap<int, int> map;
        map.SetKeyComparator(comparator);
        std::map<int, int> model;
        // The 1 in the key formula keeps keys away from 0. The factor 47 is also a table size, so
        // in a table of 47 buckets keys hashed to their own value would start at the same bucket.
        for (int step = 0; step < 30000; ++step) {
            // The window of keys drifts, so that tombstones pile up without growth.
            const int key = (1 + step / 300 + static_cast<int>(random() % 25)) * 47;
            // Two cases in five insert and two remove, so entries keep coming and going while the
            // return values are compared too.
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

TEST(HashMap, FindsEveryScalarKeyAndNoOtherThroughGrowthRemovalClearingAndCopies) {
    // Enough keys that many share their shortcuts, which is where a lookup could wrongly give up.
    std::mt19937 random(11);
    HashMap<int, int> map;
    std::set<int> model;
    const auto expectAgreement = [&](const HashMap<int, int>& table) {
        // ASSERT_EQ leaves just this lambda, so one pass reports at most one wrong key and the
        // test goes on. Absent keys are asked for as well as present ones.
        for (int key = 1; key < 4000; ++key) ASSERT_EQ(table.ContainsKey(key), model.contains(key)) << key;
    };
    for (int round = 0; round < 3; ++round) {
        for (int step = 0; step < 3000; ++step) {
            const int key = 1 + static_cast<int>(random() % 3999);
            if (random() % 3) {
                map.Map(key, key);
                model.insert(key);
            } else {
                map.Unmap(key);
                model.erase(key);
            }
        }
        expectAgreement(map);
        expectAgreement(HashMap<int, int>(map));
        // Clearing after the second round makes the third refill a used map, where remains of old
        // entries would show.
        if (round == 1) {
            map.Clear();
            model.clear();
            expectAgreement(map);
        }
    }

    HashMap<double, int> reals;
    for (int key = 1; key < 500; ++key) reals.Map(key / 7.0, key);
    // NaN differs from itself under ==, so the map has to compare keys in a way that treats two
    // NaNs as equal.
    EXPECT_TRUE(reals.Map(std::nan(""), 1));
    EXPECT_TRUE(reals.ContainsKey(std::nan("")));
    EXPECT_FALSE(reals.ContainsKey(-0.0));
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
    // A refused key gives nullopt, unlike the false for a key already present, and the out
    // parameter receives the value that was passed in.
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
    // For a missing key the reference does not lead into the map, so the 5 is lost and reading "b"
    // gives 0.
    map.FindRef("b", found) = 5;
    EXPECT_FALSE(found);
    EXPECT_EQ(map["b"], 0);
    EXPECT_TRUE(map.Contains({"a", 42}));

    // Until now an entry matched by its key alone, which is why 42 passed for the stored 1. With a
    // value comparator, OverMap skips an equal value and Remove needs the value to match.
    map.SetValueComparator(&Comparator<int>::Default);
    EXPECT_FALSE(map.OverMap("a", 1));
    EXPECT_FALSE(map.Remove(Letters::Entry{"a", 42}));
    EXPECT_EQ(map.Version(), version);

    // Remap counts as a change even though the value stays 1. With UnmapNulls, which drops the 0
    // under "zero", and Pop, that makes three.
    EXPECT_TRUE(map.Remap("a", 1));
    EXPECT_EQ(map.UnmapNulls(), 1);
    EXPECT_TRUE(map.Pop("a", value));
    EXPECT_EQ(map.Version(), version + 3);
    EXPECT_FALSE(map.Clear());

    // The second "x" is skipped because the key is mapped by then; "y" finds no value left in the
    // shorter list and gets 0.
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
    // The even keys from 2 to 48 hold null, which makes 24 for UnmapNulls.
    for (int key = 1; key < 50; ++key) owner.Map(key, key % 2 ? std::make_unique<int>(key) : nullptr);
    EXPECT_EQ(owner.UnmapNulls(), 24);
    const auto heir = std::move(owner);
    EXPECT_EQ(*heir[49], 49);
    EXPECT_TRUE(owner.Map(1, nullptr));
}

TEST(HashMap, ATableOfABadSizeReportsItsCollisions) {
    HashMapParams params(10, 1.f, true);
    // Four buckets are not a prime number of them. Keys 8 and 20 take buckets 0 and 2, and 32 then
    // alternates between those two until its fourth jump, though two buckets are still free.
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
    // A capacity of 10 gives 17 buckets and a limit of 12, so the thirteenth key is refused
    // instead of growing the table.
    auto map = Numbers(1, 13, HashMapParams::FixedCapacity(10));
    EXPECT_EQ(map.Count(), 12);
    EXPECT_FALSE(map.OverMap(1, 9));
    EXPECT_EQ(map.Union(Numbers(20, 30)), 0);
    EXPECT_EQ(map.MapAll(std::vector{40}), 0);
    // Rehashing at the same size is allowed and logs nothing; the two requests for 47 log one
    // error between them.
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
    // The Ref outlives its object and then tests as null. Lookup no longer reaches the entry, so
    // removal has to walk the table and test the keys.
    EXPECT_FALSE(map.ContainsKey(object));
    EXPECT_EQ(other.Union(map), 0);
    EXPECT_EQ(map.UnmapAllKeys([](const auto& key) { return !key; }), 1);
}

}  // namespace
}  // namespace core
