/*
 * Checks the tile grid that tells objects when they enter or leave a viewer's area. Moves made
 * through the grid only leave changes pending, and ProcessChanges delivers them, so each test
 * moves boxes first and then reads what its things were told. The random test compares the grid
 * with a plain overlap check on tile ranges.
 */
#include <gmock/gmock.h>

#include "engine/base/random.h"
#include "game/view/interest_management_system.h"

namespace game {
namespace {

using engine::Box3;
using engine::Random;
using testing::ElementsAre;
using testing::IsEmpty;

struct Thing : engine::Object, IInterestObject {
    // The entry is shared with the grid, so it can live on after the thing that it points back to.
    std::shared_ptr<InterestObject> entry = std::make_shared<InterestObject>(InstanceId(), this);
    std::vector<bool> told;

    void OnInterestStateChange(bool isInterested) override { told.push_back(isInterested); }
};

Box3 Square(float x, float y, float halfSize = 0.5f) {
    // A box is given as centre and half extents, so Square(38, 38) reaches from 37.5 to 38.5.
    return {{x, y, 0}, {halfSize, halfSize, 0}};
}

/// Tiles of 10 x 10 units, and a viewer over those from (1, 1) to (3, 3).
class InterestTest : public testing::Test {
protected:
    InterestTest() { grid.AddInterestedPlayer(viewer, Square(25, 25, 8)); }

    // The processor is declared before the grid because the grid takes it at construction.
    InterestProcessor processor;
    TileBasedInterestManager grid{processor, 160, 160, 256};
    InterestedPlayer viewer{0};
};

TEST_F(InterestTest, OnlyTheNetChangeOfAFrameIsTold) {
    Thing near, far, passing;
    // The viewer covers 17 to 33, which is tiles 1 to 3. A box around 38 lies in tile 3 and is
    // seen although the areas do not touch; one around 41 starts at 40.5, in tile 4, and is not.
    grid.AddInterestObject(near.entry, Square(38, 38));
    grid.AddInterestObject(far.entry, Square(41, 38));
    grid.AddInterestObject(passing.entry, Square(25, 25));
    grid.UpdateInterestObject(passing.entry, Square(90, 90));
    grid.ProcessChanges();
    EXPECT_THAT(near.told, ElementsAre(true));
    EXPECT_THAT(far.told, IsEmpty());
    EXPECT_THAT(passing.told, IsEmpty());

    grid.RemoveInterestedPlayer(viewer);
    grid.ProcessChanges();
    // A second pass with nothing pending must not repeat the message.
    grid.ProcessChanges();
    EXPECT_THAT(near.told, ElementsAre(true, false));
}

TEST_F(InterestTest, AnEntryMayBeDroppedOrOutliveItsOwnerWhileAChangeIsPending) {
    Thing reborn;
    auto doomed = std::make_unique<Thing>();
    grid.AddInterestObject(reborn.entry, Square(25, 25));
    grid.ProcessChanges();

    grid.RemoveInterestObject(reborn.entry);
    reborn.entry = std::make_shared<InterestObject>(reborn.InstanceId(), &reborn);
    grid.AddInterestObject(reborn.entry, Square(25, 25));
    grid.AddInterestObject(doomed->entry, Square(25, 25));
    doomed.reset();
    grid.ProcessChanges();
    EXPECT_THAT(reborn.told, ElementsAre(true, false, true));
}

TEST_F(InterestTest, RandomMovesAgreeWithComparingTheBoxesTileByTile) {
    // Points off the map count for the nearest edge tile: -20 gives tile 0, and 180 gives 18,
    // clamped to 15.
    const auto tileOf = [](Vec3 point) { return glm::clamp(Vec2i(Vec2(point) / 10.f), 0, 15); };
    const auto randomBox = [] {
        return Square(Random::Range(-20.f, 180.f), Random::Range(-20.f, 180.f), 40 * Random::Value());
    };
    Random::Seed(7);
    std::array<Thing, 20> things;
    for (Thing& thing : things) grid.AddInterestObject(thing.entry, randomBox());

    for (int frame = 0; frame < 300; ++frame) {
        if (frame % 3 != 0) grid.UpdateInterestedPlayer(viewer, randomBox());
        grid.UpdateInterestObject(things[frame % things.size()].entry, randomBox());
        grid.ProcessChanges();
        const Box3& view = viewer.InterestAreaAABB;
        for (const Thing& thing : things) {
            const Box3& box = thing.entry->InterestAreaAABB;
            const Vec2i low = glm::max(tileOf(box.Min()), tileOf(view.Min()));
            const Vec2i high = glm::min(tileOf(box.Max()), tileOf(view.Max()));
            // A thing that was never told anything counts as out of view.
            ASSERT_EQ(!thing.told.empty() && thing.told.back(), low.x <= high.x && low.y <= high.y) << frame;
        }
    }
}

TEST_F(InterestTest, TheTileCountIsAPowerOfFour) {
    // 8 is a power of two but not of four, so it is refused along with zero and negatives.
    for (const int count : {8, 0, -4}) {
        EXPECT_THROW(TileBasedInterestManager(processor, 1, 1, count), std::out_of_range) << count;
    }
}

}  // namespace
}  // namespace game
