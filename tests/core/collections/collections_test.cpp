/*
 * Checks the core collections through small worked cases: comparators, list and heap helpers, sets
 * that keep a stored list for JSON, and lists that accept or reject items. Most tests build a
 * value, change it step by step and compare the whole result, so the later expectations in a test
 * depend on the earlier calls. The last test puts such sets into a component, loads it from scene
 * markup and copies its owner.
 */
#include <array>
#include <cmath>

#include "core/collections/grey_list.h"
#include "core/collections/hash_map.h"
#include "core/collections/heap.h"
#include "core/collections/lists.h"
#include "core/text/serial_version.h"
#include "engine/base/random.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/storage/json.h"
#include "support/engine_test.h"

namespace core {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

enum class Fruit { None, Pear, Apple };
DESCRIBE_ENUM(Fruit, None, Pear, Apple)

struct Timing {
    int count = 0;
    float time = 0;

    DESCRIBE(Timing, (), count, time)
};

TEST(Comparator, KnowsNoneEqualityAndOrderOfPlainValues) {
    const auto& floats = Comparator<float>::Default;
    EXPECT_TRUE(floats.IsNone(-0.f));
    EXPECT_FALSE(floats.IsNone(NAN));
    EXPECT_TRUE(floats.Equals(NAN, NAN));
    // The two zeros compare equal as floats, so they must share a hash or a lookup could miss one.
    EXPECT_EQ(floats.GetHashCode(0.f), floats.GetHashCode(-0.f));
    EXPECT_EQ(floats.Compare(NAN, -1e30f), -1);
    // Both 32-bit halves are 5, and folding them with XOR gives 5 ^ 5 = 0.
    EXPECT_EQ(Comparator<std::int64_t>::Default.GetHashCode(0x500000005), 0);
    // Pear has the lower number, 1 against 2, yet sorts after Apple, as the names do. Likewise 10
    // sorts before 9 below, as their texts do.
    EXPECT_GT(Comparator<Fruit>::Default.Compare(Fruit::Pear, Fruit::Apple), 0);
    EXPECT_LT(Comparator<Json>::Default.Compare(10, 9), 0);

    const StringComparator texts;
    EXPECT_FALSE(texts.IsNone(""));
    EXPECT_LT(texts.Compare(std::nullopt, ""), 0);
    EXPECT_EQ(texts.GetHashCode(""), 0);
    EXPECT_EQ(texts.GetTypeCode(""), TypeCode::Text);
    EXPECT_EQ(texts.ToString(), "StringComparator");

    const auto& records = Comparator<Timing>::Default;
    EXPECT_TRUE(records.IsNone({}));
    EXPECT_FALSE(records.Equals({1, 2}, {1, 3}));
    // A result of 0 doesn't imply equality here: these two records differ in time and are unequal,
    // yet neither sorts first.
    EXPECT_EQ(records.Compare({1, 2}, {1, 3}), 0);
}

TEST(Lists, PushPopAndSearch) {
    std::vector<int> list{3};
    Lists::PushFront(list, 1);
    Lists::PushBack(list, 7);
    // The list is 1, 3, 7. A missing value gives the complement of the index where it would go: 5
    // belongs at 2, so ~2 = -3.
    for (const auto& [value, index] : {std::pair(5, -3), {0, -1}, {9, -4}, {3, 1}}) {
        EXPECT_EQ(Lists::BinarySearch(list, value), index);
    }
    EXPECT_EQ(Lists::PopFront(list), 1);
    // Only 3 and 7 are left, so they come out last first, zeros fill up the four, and the list
    // ends empty.
    EXPECT_THAT(Lists::PopBack(list, 4), ElementsAre(7, 3, 0, 0));
    EXPECT_TRUE(Lists::IsEmpty(&list));
    EXPECT_EQ(Lists::Back(list, -1), -1);
    EXPECT_THROW(Lists::PopBack(list), std::out_of_range);
    EXPECT_THROW(Lists::RandomItem(list), std::out_of_range);
}

TEST(Lists, ShuffledKeepsTheItems) {
    // The seed fixes the order drawn, since a shuffle may by chance return the items as they were.
    engine::Random::Seed(1);
    const std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    const auto shuffled = Lists::Shuffled(list);
    EXPECT_NE(shuffled, list);
    EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(list));
}

TEST(Lists, FindConvertsWhatItCanAndNeverThrows) {
    const JsonMap reply{{"digits", "12"},  {"real", 2.5},      {"word", "abc"},           {"huge", 1e300},
                        {"null", nullptr}, {"wide", 1L << 40}, {"map", JsonMap{{"a", 1}}}};
    const auto findInt = [&](const char* key) {
        // Starts at -1 so that the 0 expected after a failure shows that Find overwrites the
        // output even then.
        int number = -1;
        const bool isFound = Lists::Find(reply, key, number);
        return std::pair(isFound, number);
    };
    EXPECT_EQ(findInt("digits"), std::pair(true, 12));
    EXPECT_EQ(findInt("real"), std::pair(true, 2));
    for (const char* key : {"word", "huge", "null", "wide", "map", "absent"}) {
        EXPECT_EQ(findInt(key), std::pair(false, 0)) << key;
    }

    std::string text;
    JsonMap nested;
    EXPECT_TRUE(Lists::Find(&reply, "real", text) && text == "2.5");
    EXPECT_TRUE(Lists::Find(reply, "map", nested) && nested.Contains("a"));
    EXPECT_FALSE(Lists::Find(static_cast<const JsonMap*>(nullptr), "real", text));
    EXPECT_TRUE(Lists::Find(HashMap<int, int>{{1, 0}}, 1, text) && text == "0");
}

TEST(Heap, GivesTheHighestFirst) {
    std::vector<int> heap, popped;
    for (const int item : {3, 1, 4, 1, 5}) Heap::Push(heap, item, Integers::Compare);
    // Six pops for five items: the last one meets an empty heap and gives 0 instead of throwing.
    for (int i = 0; i < 6; ++i) popped.push_back(Heap::Pop(heap, Integers::Compare));
    EXPECT_THAT(popped, ElementsAre(5, 4, 3, 1, 1, 0));

    heap = {1, 2, 3};
    Heap::Make(heap, Integers::Compare);
    EXPECT_THAT(heap, ElementsAre(3, 2, 1));
    // With the order reversed, 3 at the root trades places with its smallest child, 1 at index 2.
    Heap::HeapifyDownRecursive(heap, 0, Integers::ReverseCompare);
    EXPECT_THAT(heap, ElementsAre(1, 2, 3));
}

TEST(Heap, InAnArrayLeavesTheOtherSlotsAlone) {
    std::array slots{2, 1, 50, 99};
    // The 2 is the count of items in use, so 3 lands in the slot holding 50 and rises to the root.
    // The pop then clears that slot to 0, and 99 beyond it stays.
    Heap::Push(slots, 2, 3, Integers::Compare);
    EXPECT_EQ(Heap::Pop(slots, 3, Integers::Compare), 3);
    EXPECT_THAT(slots, ElementsAre(2, 1, 0, 99));
    EXPECT_THROW(Heap::Push(slots, 4, 0, Integers::Compare), std::out_of_range);
}

TEST(SerialSet, RebuildsItsStoredListOnlyAfterAChange) {
    auto set = engine::FromJson<Int32Set>(R"({"m_Items":[2,1,2]})").value();
    EXPECT_TRUE(set.SetEquals(std::array{1, 2, 1}));
    // Neither call alters the set, as 1 is present and 7 absent, so the stored list is written
    // back with its duplicate 2.
    set.Add(1);
    set.ExceptWith(std::array{7});
    EXPECT_EQ(engine::ToJson(set), R"({"m_Items":[2,1,2]})");

    set.Add(9);
    set.TrimSerialList();
    // This holds only if 9 has left the set again, with 1 and 2 remaining after the trim.
    EXPECT_TRUE(set.IsProperSubsetOf(std::array{1, 2, 3}));
    // The repeated 3 counts once: 2 goes out and 3 comes in, leaving 1 and 3. Toggling per item
    // would remove 3 again.
    set.SymmetricExceptWith(std::array{2, 3, 3});
    EXPECT_THAT(engine::FromJson<Int32Set>(engine::ToJson(set)).value(), UnorderedElementsAre(1, 3));
    set.IntersectWith(std::array{3, 4});
    EXPECT_EQ(engine::ToJson(set), R"({"m_Items":[3]})");
}

TEST(GreyList, FiltersByItsType) {
    BoxedGreyList list(GreyListType::Whitelist, {Json(1), Json("a")});
    EXPECT_TRUE(list.Accepts("a") && list.Rejects("A"));
    list.FlipType();
    EXPECT_TRUE(list.Rejects(1) && list.Accepts(2));
    list.SetType(GreyListType::NoFilter);
    // Flipping has no effect without a filter: both the listed 1 and the unlisted 2 are accepted.
    list.FlipType();
    EXPECT_TRUE(list.Accepts(1) && list.Accepts(2));
}

class Doorman : public engine::Component {
public:
    StringGreyList names;
    SceneObjectSet friends;
    SerialVersion since;

    DESCRIBE(Doorman, (engine::Component), names, friends, since)
};

using StoredSets = test::EngineTest;

TEST_F(StoredSets, LoadFromASceneAndAreCopiedWithTheirOwner) {
    engine::Registry::Add<Doorman>();
    // Cat is declared after the component that refers to it by name, so the reference can't depend
    // on the order of the markup.
    LoadObjects(R"(<object name="Door">
                     <Doorman since="v1.2"><names m_Type="Whitelist" m_Items="ann, bo"/><friends m_Items="Cat"/></Doorman>
                     <object name="Cat"/>
                   </object>)");
    Doorman& doorman = *engine::Scenes::FindComponent<Doorman>();
    EXPECT_TRUE(doorman.names.Accepts("bo") && doorman.names.Rejects("cy"));
    EXPECT_EQ(doorman.since.Minor(), 2);

    // Added after loading, so the copy must take the set as it is now, not as the markup gave it.
    doorman.names.Add("cy");
    Doorman& copy = engine::Instantiate(doorman);
    EXPECT_THAT(copy.names, UnorderedElementsAre("ann", "bo", "cy"));
    // Stops the test on failure, because the next line dereferences the first item.
    ASSERT_EQ(copy.friends.Count(), 1);
    // The friend in the copy is the Cat under the copied owner, not the original one, so
    // references inside the copied tree are redirected.
    EXPECT_EQ((*copy.friends.begin())->Parent(), &copy.Owner());
}

}  // namespace
}  // namespace core
