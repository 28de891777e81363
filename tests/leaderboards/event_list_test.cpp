/*
 * Shows the event leaderboard's scroll view in a launched game and checks what its rows draw.
 * SetUp puts the list on a canvas, UpdateUI hands it the rows, and the tests let game time pass
 * before they look up the drawn objects by name. Row1, Row2 and so on count places in the list,
 * not ranks, and the player's own row goes by the name Mine.
 */
#include "engine/scene/templates.h"
#include "leaderboards/event/event_leaderboard_list.h"
#include "support/game_test.h"

namespace leaderboards {
namespace {

/// A bracket of 250 ranked rows in which the player holds rank `own`.
std::vector<GlobalLeaderboardObject> Bracket(int own) {
    std::vector<GlobalLeaderboardObject> rows(250);
    for (int index = 0; index < 250; ++index) {
        rows[index].rank = std::to_string(index + 1);
        // Scores fall by 30 a rank, so rank 2 has 8970, drawn as "8 970", and the last row still
        // has 1530.
        rows[index].score = GlobalLeaderboardObject::FormatScore(9000 - index * 30);
        // With `own` at 0 no index matches, and the bracket has no row of the player's.
        rows[index].facebookName = index + 1 == own ? "Me" : "<b>Rival" + std::to_string(index + 1) + "</b>";
        rows[index].isPlayer = index + 1 == own;
        rows[index].skin = index % 40;
    }
    return rows;
}

class EventListGame : public test::GameTest {
protected:
    void SetUp() override {
        LaunchToMenu();
        engine::SceneObject& canvas = engine::Instantiate(engine::LoadTemplate("ui/canvas"));
        list = engine::Instantiate(engine::LoadTemplate("leaderboards/event_list"), &canvas)
                   .GetComponent<EventLeaderboardScrollView>();
        ASSERT_TRUE(list);
    }

    static const engine::SceneObject& Child(const engine::SceneObject& row, std::string_view name) {
        const engine::SceneObject* child = row.FindChild(name);
        // Throwing fails the test with the child's name, where a null reference would crash it.
        if (!child) throw std::runtime_error("no child " + std::string(name));
        return *child;
    }
    static std::string TextOf(const engine::SceneObject& row, std::string_view name) {
        return Child(row, name).GetComponentInChildren<engine::Text>()->ShownText();
    }
    static const engine::SceneObject& Row(int number) {
        const engine::SceneObject* row = engine::SceneObject::Find(fmt::format("Row{}", number));
        if (!row) throw std::runtime_error("no row");
        return *row;
    }

    EventLeaderboardScrollView* list = nullptr;
};

TEST_F(EventListGame, CrownsTheFirstThreeMarksTheWinnersAndShowsThePlayerPastTheZoneAs200Plus) {
    std::optional<std::string> shownOwn;
    list->OnUserCellDisplayedEvent.Add(list, [&](const GlobalLeaderboardObject& row) { shownOwn = row.rank; });
    // The player is in none of these rows, yet the own row must still appear, with "200+" for its
    // rank.
    list->UpdateUI(Bracket(0), 0, 0, false);
    RunSeconds(6);
    EXPECT_TRUE(Child(Row(1), "Crown").ActiveSelf());
    EXPECT_TRUE(Child(Row(3), "Crown").ActiveSelf());
    EXPECT_FALSE(Child(Row(4), "Crown").ActiveSelf());
    EXPECT_TRUE(Child(Row(4), "Winner").ActiveSelf());
    EXPECT_EQ(TextOf(Row(2), "Name"), "<b>Rival2</b>") << "a name is never markup";
    EXPECT_EQ(TextOf(Row(2), "Score"), "8 970");
    EXPECT_EQ(TextOf(*engine::SceneObject::Find("Mine"), "Rank"), "200+");
    EXPECT_EQ(shownOwn, "200+");

    // The list now starts after 180 rows, so Row1 is rank 181, Row20 is rank 200 and Row21 is the
    // first past the winners. Rank 230 is past them too, so it shows as "200+".
    list->UpdateUI(Bracket(230), 180, 230, true);
    RunSeconds(6);
    EXPECT_EQ(TextOf(Row(1), "Rank"), "181");
    EXPECT_TRUE(Child(Row(20), "Winner").ActiveSelf()) << "rank 200";
    EXPECT_FALSE(Child(Row(21), "Winner").ActiveSelf()) << "rank 201";
    EXPECT_EQ(TextOf(*engine::SceneObject::Find("Mine"), "Rank"), "200+");
}

TEST_F(EventListGame, ShowsItsNoDataStateWithoutRows) {
    list->UpdateUI({}, 0, 0, false);
    RunFrames(2);
    EXPECT_TRUE(engine::SceneObject::Find("NoData"));
    EXPECT_FALSE(engine::SceneObject::Find("Row1"));
}

}  // namespace
}  // namespace leaderboards
