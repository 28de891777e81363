/*
 * Checks the in-game top list from its formatter and data source up to the screen, along with the
 * arrow and the crown that follow the leader. The fixture adds fourteen rivals of known length and
 * ranks the player among them by changing the player's length. The data source can be read
 * straight after that, while the display needs simulated time to catch up. Ranks in the rows count
 * from 1, but the player's position and the TopPosition statistic count from 0.
 */
#include "engine/render/screen.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/hud/color_catalog.h"
#include "game/hud/in_game_leaderboard.h"
#include "game/match/match_test.h"
#include "game/view/camera_controller.h"
#include "liveevents/events/live_event_manager.h"

namespace game {
namespace {

using testing::ElementsAre;

TEST(TopListFormat, AlignsRanksCutsNamesAndDrawsThemLiterally) {
    SinglePlayerInGameLeaderboardColorSettings colors;
    colors.InitDefaultColors();
    const InGameLeaderboardItem rows[] = {{.IsPlayer = true, .Name = "Exactly 10", .Rank = 1, .Score = 1200},
                                          {.Name = "Nine long😀", .Rank = 7, .Score = 30},
                                          {.Name = "</color>", .Rank = 12, .Score = 2}};
    // The stale contents show that FormatItems replaces both strings instead of appending to them.
    std::string names = "stale", scores = "stale";
    Color crown;
    DefaultInGameLeaderboardItemsFormatter().FormatItems(rows, colors, names, scores, crown);
    // Rank 1 gets blanks in place of a number, and "7." is followed by three spaces where "12."
    // has one. Ten plain characters fit, but nine and an emoji are cut, with no piece of the emoji
    // left over. The "<" of a name becomes "<lt>", so a name cannot close its row's colour tag.
    EXPECT_EQ(names,
              "<color=#64FFFFFF>      Exactly 10</color>\n"
              "<color=#D8D8D8FF>7.   Nine long...</color>\n"
              "<color=#D8D8D8FF>12. <lt>/color></color>\n");
    EXPECT_EQ(scores, "<color=#64FFFFFF>1200</color>\n<color=#D8D8D8FF>30</color>\n<color=#D8D8D8FF>2</color>\n");
    EXPECT_EQ(crown, ColorCatalog::Color::Teal);
}

class RankingTest : public test::MatchTest {
protected:
    template <class T>
    static T& Part(std::string_view path) {
        return *engine::SceneObject::Find("InGame")->FindChild(path)->GetComponent<T>();
    }
    // Rows end in a newline, so counting those counts rows. A disabled text counts as none,
    // whatever it still holds.
    static long ShownRows() {
        const auto& names = Part<engine::Text>("TopList/View/Panel/Rows/NameColumn/Names");
        return names.Enabled() ? std::ranges::count(names.text, '\n') : 0;
    }

    /// Fourteen still snakes of 10, 20 ... 140, out of the player's way.
    void StartAmongRivals() {
        StartGame();
        for (int i = 1; i <= 14; ++i) {
            test::Dummy& rival = SpawnDummy({900, 40.f * static_cast<float>(i)}, 10 * i);
            rival.isStill = true;
            PlayerSpawnManager::Current->AddPlayer(rival);
        }
    }
    static void PutPlayerAt(int rank) {
        // Lengths ending in 5 fall between the rivals' tens, so there are no ties: rank 2 gives
        // 135, between 140 and 130. Ranks 1 to 15 give 145 down to 5.
        Player().SetLength(155 - 10 * rank);
        PlayerSpawnManager::Current->SortSnakeList();
    }
};

TEST_F(RankingTest, APlayerFurtherDownTakesTheLastRow) {
    StartAmongRivals();
    struct Case {
        int playerRank;
        int rows;
        bool forcesPlayer;
        std::vector<int> ranks;
        int position;
    };
    // With the player 8th and three rows, forcing gives ranks 1, 2, 8 and position 7; without it
    // the rows are 1, 2, 3 and the position is -1. A player who is 3rd and not forced is left out
    // without a replacement, so three rows asked for come back as two. Asking for no rows gives -1
    // even to the leader.
    const Case cases[] = {{2, 4, true, {1, 2, 3, 4}, 1},       {8, 3, true, {1, 2, 8}, 7}, {3, 3, true, {1, 2, 3}, 2},
                          {8, 3, false, {1, 2, 3}, -1},        {3, 3, false, {1, 2}, -1},  {15, 1, true, {15}, 14},
                          {1, 0, true, std::vector<int>(), -1}};
    for (const Case& c : cases) {
        PutPlayerAt(c.playerRank);
        SinglePlayerInGameLeaderboardDatasource source(GameType::Normal);
        std::vector<int> ranks;
        for (const auto& row : source.LeaderboardItems(c.rows, c.forcesPlayer)) ranks.push_back(row.Rank);
        EXPECT_EQ(ranks, c.ranks) << "player at " << c.playerRank;
        EXPECT_EQ(source.PlayerRank(), c.position);
    }
}

TEST_F(RankingTest, RowsAreRankedByTheLengthsTheyShowEvenBetweenTheSpawnersSorts) {
    StartAmongRivals();
    PutPlayerAt(15);
    // Between two sorts the tenth-longest rival overtakes the longest, and the player passes everyone.
    for (SnakeController* snake : PlayerSpawnManager::Current->playerList) {
        // Just one snake matches, as the rivals run from 10 to 140 in tens and the player has 5.
        // No sort follows, so the source has to go by the current lengths itself.
        if (snake->Length() == 50) snake->SetLength(500);
    }
    Player().SetLength(600);
    SinglePlayerInGameLeaderboardDatasource source(GameType::Normal);
    std::vector<int> scores;
    for (const auto& row : source.LeaderboardItems(4, true)) scores.push_back(row.Score);
    EXPECT_THAT(scores, ElementsAre(600, 500, 140, 130));
    EXPECT_EQ(source.PlayerRank(), 0);
}

TEST_F(RankingTest, TheListFeedsTheStatisticAndFoldsInThreeSteps) {
    StartAmongRivals();
    PutPlayerAt(12);
    RunSeconds(1.1f);
    EXPECT_EQ(Statistic(player::MetricType::TopPosition).Current, 11);

    std::vector<long> rows{ShownRows()};
    for (int step = 0; step < 3; ++step) {
        // The second tap follows at once and has no effect. If both counted, each step would pass
        // over a state and the rows would read 10, 0, 3, 10.
        Play("tap Collapse\n tap Collapse\n frames 20");
        rows.push_back(ShownRows());
    }
    EXPECT_THAT(rows, ElementsAre(10, 3, 0, 10));
}

TEST_F(RankingTest, ANameOfWideLettersEndsBeforeAFiveDigitScore) {
    StartGame();
    RunSeconds(1.1f);
    auto& scores = Part<engine::Text>("TopList/View/Panel/Rows/Scores");
    scores.text = "99999";
    const auto scoreCorners = scores.Transform().WorldCorners();
    // PreferredWidth is in the text's own units, so it is scaled by the ratio of world width to
    // local width. The left end of the score is then measured back from the right edge.
    const float toWorld = (scoreCorners[2].x - scoreCorners[0].x) / scores.Transform().Size().x;
    const float scoreLeft = scoreCorners[2].x - scores.PreferredWidth() * toWorld;
    // The names are clipped to a column of their own.
    const engine::SceneObject* column =
        engine::SceneObject::Find("InGame")->FindChild("TopList/View/Panel/Rows/NameColumn");
    // Without the mask the column's edge would say nothing about where wide letters end.
    ASSERT_TRUE(column && column->GetComponent<engine::RectMask>());
    EXPECT_LE(column->GetComponent<engine::RectTransform>()->WorldCorners()[2].x, scoreLeft);
}

TEST_F(RankingTest, TheScoresTheCountdownAndTheHealthLieOverEveryArrowAtTheScreensEdge) {
    StartGame();
    // A canvas of its own order lifts what is below it; otherwise the root canvas decides.
    const auto order = [](std::string_view path) {
        const engine::SceneObject* object = engine::SceneObject::Find(path.substr(0, path.find('/')));
        if (path.find('/') != std::string_view::npos) object = object->FindChild(path.substr(path.find('/') + 1));
        for (; object; object = object->Parent()) {
            const auto* canvas = object->GetComponent<engine::Canvas>();
            if (canvas && (canvas->sortingOrder != 0 || canvas->IsRoot())) return canvas->sortingOrder;
        }
        return 0;
    };
    for (const std::string_view arrow :
         {"InGame/LeaderArrow/Arrow", "BossDisplay/BossArrow/Arrow", "BossDisplay/ZoneArrow/Arrow"}) {
        for (const std::string_view number : {"InGame/Score/Value", "InGame/TopList/View/Panel/Rows/Scores",
                                              "BossDisplay/BossTimer/Time", "BossDisplay/BossHealth/Health"}) {
            EXPECT_GT(order(number), order(arrow)) << number << " under " << arrow;
        }
    }
}

TEST_F(RankingTest, APlayerWhoStartsLongIsRankedSoFromTheFirstList) {
    PlayerSpawnManager::Current->AddPlayer(SpawnDummy({900, 900}, 10));
    RunSeconds(0.3f);
    StartGame();
    Feed(50);
    // The rival of 10 is there before the game, so a list made before the feeding would put the
    // player at position 1. Three frames, against the 1.1 seconds used elsewhere, leave it to the
    // earliest list to be right.
    RunFrames(3);
    EXPECT_EQ(Statistic(player::MetricType::TopPosition).Current, 0);
}

TEST_F(RankingTest, AnEventGameWithoutItsEventHasTheOrdinaryLook) {
    engine::Destroy(liveevents::LiveEventManager::Current.Get());
    RunFrames();
    StartGame();
    Match().SetGameType(GameType::Event);
    // StartGame begins a normal game, so the type is changed afterwards and the list is set up
    // again to match.
    InGameLeaderboard::Current->Initialize({std::make_shared<SinglePlayerInGameLeaderboardDatasource>(GameType::Event),
                                            std::make_shared<DefaultInGameLeaderboardItemsFormatter>(),
                                            std::make_shared<SinglePlayerInGameLeaderboardColorSettings>()});
    EXPECT_EQ(Part<engine::Image>("TopList/View/Panel").sprite, engine::Sprite::Load("ui/hud_panel"));
}

TEST_F(RankingTest, AnEventsColoursAreTakenOnlyWhereTheyAreColours) {
    auto event = std::make_shared<liveevents::SnakeLiveEvent>();
    app::LiveEventUIConfigSet look;
    look.LiveEventInGameLeaderboardDefaultColor = "#FF0000FF";
    // This is no colour, and its ">" would end the colour tag early, so the player keeps the
    // default #64FFFFFF.
    look.LiveEventLeaderboardPlayerNameColor = "red><b";
    event->UI.SetConfig(look);
    liveevents::LiveEventManager::Current->SetActiveLeaderboardEvent(event);
    Match().SetGameType(GameType::Leaderboard);
    SinglePlayerInGameLeaderboardColorSettings colors;
    colors.InitDefaultColors();
    // The event is gone before the checks, so the colours must have been taken over during
    // InitDefaultColors.
    liveevents::LiveEventManager::Current->SetActiveLeaderboardEvent(nullptr);

    EXPECT_EQ(colors.TextHexColorForItem({}), "#FF0000FF");
    EXPECT_EQ(colors.CrownColorForItem({}), Color(1, 0, 0, 1));
    EXPECT_EQ(colors.TextHexColorForItem({.IsPlayer = true}), "#64FFFFFF");
}

TEST_F(RankingTest, TheArrowPointsAtALeaderOutOfViewAndTheCrownMovesWithTheLead) {
    StartAmongRivals();
    RunSeconds(1.6f);
    const Vec2 leader = PlayerSpawnManager::Current->Leader()->HeadPosition();
    const auto& arrow = Part<engine::Image>("LeaderArrow/Arrow");
    ASSERT_TRUE(arrow.Enabled());
    // This offset is in screen coordinates and the leader's is in the arena's. Their angle is
    // compared, not their length, so the scales need not agree.
    const Vec2 fromMiddle = Vec2(arrow.Owner().Position()) - Vec2(engine::Screen::Size()) / 2.f;
    // It steps aside from the top list, below it.
    EXPECT_NEAR(engine::SignedAngle(fromMiddle, leader - Vec2(cameraController::current->bounds.center)), 0, 30);
    EXPECT_NEAR(fromMiddle.x, 590, 20);
    EXPECT_FALSE(Player().Crown->ActiveSelf());

    PutPlayerAt(1);
    RunSeconds(1.1f);
    EXPECT_FALSE(arrow.Enabled());
    EXPECT_TRUE(Player().Crown->ActiveSelf());

    PutPlayerAt(2);
    RunSeconds(1.1f);
    EXPECT_FALSE(Player().Crown->ActiveSelf());
}

TEST_F(RankingTest, AnArrowAtTheScreensEdgeNeverCoversAPanelOrAControl) {
    StartGame();
    // The rivals come where the player's snake is going.
    Player().Boost->ActivateInvincibility(1'000, true);
    const auto& arrow = Part<engine::RectTransform>("LeaderArrow/Arrow");
    // Treats the arrow as a circle as wide as one of its sides, so its rotation does not matter.
    // The point of the panel nearest to the centre decides: for a side of 40, a panel 15 away is
    // covered and one 25 away is not. The clamp relies on corners 0 and 2 being the panel's lowest
    // and highest.
    const auto covers = [&](std::string_view panel) {
        const auto arrowCorners = arrow.WorldCorners();
        const auto panelCorners = Part<engine::RectTransform>(panel).WorldCorners();
        const Vec2 centre(arrow.Owner().Position());
        const Vec2 nearest = glm::clamp(centre, Vec2(panelCorners[0]), Vec2(panelCorners[2]));
        return glm::distance(centre, nearest) < glm::distance(Vec2(arrowCorners[0]), Vec2(arrowCorners[1])) / 2;
    };

    int length = 10;
    for (const bool isSwapped : {false, true}) {
        if (isSwapped) Play("tap SwapHands");
        for (float degrees = 10; degrees < 360; degrees += 20) {
            const Vec2 away = engine::Rotation::FromDegrees(degrees) * Vec2(260, 0);
            // The length keeps growing through both halves, from 20 for the first rival to 370 for
            // the last, so each newcomer outgrows the earlier ones and leads after the sort.
            test::Dummy& leader = SpawnDummy(Player().HeadPosition() + away, length += 10);
            leader.isStill = true;
            PlayerSpawnManager::Current->AddPlayer(leader);
            PlayerSpawnManager::Current->SortSnakeList();
            Match().setPlayerDirection(Vec2(500) - Player().HeadPosition());
            RunSeconds(0.6f);
            ASSERT_TRUE(Part<engine::Image>("LeaderArrow/Arrow").Enabled()) << degrees;
            for (const std::string_view panel :
                 {"SwapHands", "Score", "TopList/View/Panel", "Controls/BoostButton", "Controls/BoostButton/KeyCap"}) {
                EXPECT_FALSE(covers(panel)) << panel << " at " << degrees << (isSwapped ? " swapped" : "");
            }
        }
    }
}

}  // namespace
}  // namespace game
