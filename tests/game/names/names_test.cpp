/*
 * Checks where snakes get their names and how the label shows them. The name source serves three
 * kinds of request: the player's own name, an ordinary enemy name and a rival from the
 * leaderboard. A name handed out counts as worn until ReleaseName, and "Player" is the answer once
 * the list is used up. The tests draw many names in a row, since a wrong one may turn up only by
 * chance.
 */
#include <set>

#include "core/json/json.h"
#include "engine/ui/graphics/text.h"
#include "game/match/match_test.h"
#include "game/names/name_script.h"
#include "game/names/player_name_text_controller.h"
#include "leaderboards/global_leaderboard_object.h"

namespace game {
namespace {

class NamesTest : public test::MatchTest {
protected:
    static nameScript& Names() { return *nameScript::Current; }
    // Each call marks the name as worn, so a test that wants it back in the list has to release
    // it.
    static std::string EnemyName() { return Names().GetName(false, false); }
};

TEST_F(NamesTest, TheDrawnNumberAndATypedNameSurviveARestart) {
    const std::string drawn = Names().GetPlayerName();
    EXPECT_THAT(drawn, testing::MatchesRegex("Player[0-9]{3}"));
    // With another seed a fresh draw would most likely differ, so the same name shows that the
    // first was stored.
    options.engine.seed = 2;
    LaunchToMenu();
    EXPECT_EQ(Names().GetPlayerName(), drawn);
    EXPECT_FALSE(Names().IsChanged());

    Names().SetNameText(&engine::SceneObject::Create("Label").AddComponent<engine::Text>());
    Names().SetPlayerName("Ada");
    LaunchToMenu();
    EXPECT_EQ(Names().GetName(true, false), "Ada");
    EXPECT_TRUE(Names().IsChanged());

    Names().ResetPlayerName();
    EXPECT_THAT(Names().GetPlayerName(), testing::StartsWith("Player"));
}

TEST_F(NamesTest, NoNameIsWornTwiceUntilTheListRunsOut) {
    // No imitations of players, so "Player" can mean nothing but the end of the list.
    Tuning().EnemiesWithPlayerNameSpawnLimit = 0;
    std::set<std::string> worn;
    for (std::string name = EnemyName(); name != "Player"; name = EnemyName()) {
        EXPECT_THAT(name.size(), testing::AllOf(testing::Gt(0u), testing::Le(10u)));
        ASSERT_TRUE(worn.insert(name).second) << name;
    }
    EXPECT_GE(worn.size(), 100u);

    Names().ReleaseName("Mango");
    // Released twice, the name must still be in the list just once: the next draw gets it and the
    // one after finds nothing.
    Names().ReleaseName("Mango");
    EXPECT_EQ(EnemyName(), "Mango");
    EXPECT_EQ(EnemyName(), "Player");
}

TEST_F(NamesTest, TheListsFinalLineFeedIsNoName) {
    Tuning().EnemiesWithPlayerNameSpawnLimit = 0;
    for (int life = 0; life < 2'000; ++life) {
        const std::string name = EnemyName();
        ASSERT_THAT(name, testing::Not(testing::AnyOf("", "Player")));
        // Giving the name back keeps the list full, so that an empty entry would be drawn sooner
        // or later.
        Names().ReleaseName(name);
    }
}

TEST_F(NamesTest, NoImitationIsMadeUpThatASnakeWearsAlready) {
    StartGame();
    Player().PlayerNameText->setName("Player007");
    Tuning().EnemiesWithPlayerNameSpawnLimit = 10'000;
    Tuning().EnemiesWithPlayerNameSpawnChance = 100;
    // Three digits allow 1000 numbers, so 10'000 draws would hardly miss 007 by luck.
    for (int draw = 0; draw < 10'000; ++draw) ASSERT_NE(EnemyName(), "Player007");
}

TEST_F(NamesTest, ImitationsOfPlayersStayFewHoweverLongTheArenaRuns) {
    std::vector<std::string> worn(30);
    int imitations = 0;
    for (int life = 0; life < 20'000; ++life) {
        // The 30 places are used in turn: each life gives up the name of the snake it replaces and
        // then draws its own.
        std::string& name = worn[life % worn.size()];
        Names().ReleaseName(name);
        name = EnemyName();
        // Counting starts after 19'000 lives, so a slow pile-up of imitations would show among the
        // last 1000.
        imitations += life >= 19'000 && name.starts_with("Player");
        ASSERT_NE(name, Names().GetPlayerName());
    }
    EXPECT_GT(imitations, 0);
    EXPECT_LT(imitations, 350);
}

TEST_F(NamesTest, RivalsComeFromTheLeaderboardButNeverThePlayer) {
    // Offline, so that the board that the game fetches as it starts has not filled the list already.
    options.backend = "off";
    LaunchToMenu();
    const std::string own = Names().GetPlayerName();
    // The first row is the player's own and the second has no name, which leaves "Bo" alone.
    const core::Json reply =
        core::Json::Parse(R"({"LeaderboardData": [{"facebookName": ")" + own + R"("}, {}, {"name": "Bo"}]})");
    Names().TryToUpdateLeaderboardNames(reply.AsMap());
    EXPECT_EQ(Names().GetName(false, true), "Bo");

    Names().TryToUpdateLeaderboardNames({{.facebookName = own}, {.facebookName = "Cy"}});
    // "Cy" is still waiting, and a further update must not push it out.
    Names().TryToUpdateLeaderboardNames(reply.AsMap());
    EXPECT_EQ(Names().GetName(false, true), "Cy");
}

TEST_F(NamesTest, TheLabelShowsThePlainNameAboveTheHeadAndItsCrown) {
    StartGame();
    playerNameTextController& label = *Player().PlayerNameText;
    EXPECT_EQ(label.NameText(), Names().GetPlayerName());
    label.setName("<b>Bo</b>");
    // A blank name is ignored, so the label keeps "Bo", which was stripped of its markup.
    label.setName("  ");
    EXPECT_EQ(label.NameText(), "Bo");

    RunSeconds(1.5f);
    // The crown must be up before measuring, because the label has to clear it as well as the
    // head.
    ASSERT_TRUE(Player().Crown->ActiveSelf());
    const Vec2 offset = Vec2(label.Owner().Position()) - Player().HeadPosition();
    EXPECT_NEAR(offset.x, 0, 0.01);
    EXPECT_GT(offset.y, 6);
}

TEST_F(NamesTest, TheLabelGoesWithTheHeadOfADissolvingSnake) {
    StartGame();
    Feed(500);
    RunSeconds(3);
    ASSERT_TRUE(Player().textMeshRenderer->Enabled());
    Player().StartDeathProcess(-1, true);
    RunFrames(3);
    ASSERT_TRUE(Player().IsDramaticDeathOnGoing());
    // The body is still dissolving at this point, but the label must already be gone.
    EXPECT_FALSE(Player().textMeshRenderer->Enabled());

    Match().StartGame(RestartType::fromLastLength);
    RunFrames(3);
    // The restart must switch the label on again, since the death had hidden it.
    EXPECT_TRUE(Player().textMeshRenderer->Enabled());
}

}  // namespace
}  // namespace game
