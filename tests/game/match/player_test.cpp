/*
 * Follows the player's snake from the start of a game through spawn protection, death, revival and
 * the menus after it. The tests drive the match partly by direct calls and partly by scripts
 * handed to Play, which wait for states and check them. Bodies of other snakes are often imitated
 * by lines drawn on the board under a made-up ID, 4817, which clearID takes away again. Tests that
 * need the spawn protection call StartGame(true). Much depends on timing, so the seconds that one
 * test runs are chosen to fall just before or after a change.
 */
#include "app/time/game_time.h"
#include "engine/audio/audio_source.h"
#include "engine/base/clock.h"
#include "game/match/match_test.h"
#include "game/match/revive.h"
#include "ui/sound_manager.h"

namespace {

using game::gameState;
using player::MetricType;
using test::Dummy;
using PlayerTest = test::MatchTest;

TEST_F(PlayerTest, AGameBeginsWithItsEventsInOrderButNotBeforeTheTutorial) {
    std::string story;
    app::GlobalObserver::AddObserver<game::OnGameWillStartEvent>(&Match(), [&](const auto&) { story += "will "; });
    app::GlobalObserver::AddObserver<game::OnGameStateChangedEvent>(&Match(), [&](const auto& event) {
        // "+snake" would show up if the player's snake existed when the state is announced. The
        // expected story has plain "inGame", so the snake comes after that event.
        story += engine::EnumName(event.currentGameState) + (Match().player ? "+snake " : " ");
    });
    app::GlobalObserver::AddObserver<game::OnGameStartEvent>(&Match(), [&](const auto&) { story += "started"; });

    player::LocalUser::SetHasCompletedTutorial(false);
    // The tutorial is still open, so this call must add nothing to the story; its first word comes
    // from the state set next.
    Match().StartGame(game::GameType::Normal);
    Match().SetState(gameState::onTutorial);
    player::LocalUser::SetHasCompletedTutorial(true);
    StartGame();
    EXPECT_EQ(story, "onTutorial will inGame started");
    // The observers hold a reference to story, so the match is closed while story still exists.
    Close();
}

TEST_F(PlayerTest, DiesOnTheWallInStepsAndRevivesOnceAtTheSameLength) {
    StartGame();
    Feed(1234);
    ASSERT_TRUE(RunUntil([] { return Player().IsDying(); }));
    EXPECT_GT(Player().HeadPosition().x, 990);
    // Death shows one frame late: the snake is dying while the state is still inGame, and the next
    // frame turns it into onDeath.
    EXPECT_EQ(Match().state(), gameState::inGame);
    RunFrames();
    EXPECT_EQ(Match().state(), gameState::onDeath);
    EXPECT_EQ(Statistic(MetricType::Die).Total, 1) << "the death is counted on the frame it shows";
    RunFrames();
    EXPECT_EQ(Statistic(MetricType::Die).Total, 1);
    // The rescue menu is due about two seconds after the death, so at 1.9 it must not be there yet
    // and 0.2 more must bring it.
    RunSeconds(1.9f);
    Play("expect state onDeath\n until state onRescueMenu 0.2");

    ASSERT_TRUE(Player().IsDramaticDeathOnGoing());
    // The revival is recorded first and the game restarted after it, while the old body is still
    // dissolving.
    Match().reviveHandler->PlayerDidRevive();
    Match().StartGame(game::RestartType::fromLastLength);
    RunSeconds(1);
    Play("expect state inGame\n expect score 1234\n expect games 1");
    // A snake has 6 parts and one more for each full 10 of length: 6 + 1234 / 10 = 129.
    EXPECT_EQ(Player().BodyPartCount(), 129);
    EXPECT_EQ(Statistic(MetricType::Score).Current, 1234);

    // The second death goes to the stats menu without passing the rescue menu. The 400 further
    // frames give the body time to leave the board.
    Play("until state onDeath\n until state onStatsMenu 2.2\n frames 400");
    EXPECT_EQ(StampedCells(), 0);
}

TEST_F(PlayerTest, ANewGameCountsFromNothingWhateverWasLoaded) {
    // These stand for values loaded from earlier play. Neither may leak into the new game's kills
    // or into its best score, which ends up as 49 and not 900.
    player::GlobalGameMetricManager::Instance->UpdateMetric(MetricType::Score, 900, false);
    player::GlobalGameMetricManager::Instance->UpdateMetric(MetricType::Kill, 9, false);
    StartGame();
    EXPECT_EQ(Statistic(MetricType::Kill).Current, 0);
    Feed(49);
    EXPECT_EQ(Statistic(MetricType::Score).Current, 49);
    Player().StartDeathProcess(-1, false);
    Play("until state onStatsMenu 2.2\n expect best 49");
    // The death at 49 went straight to the stats menu, while a score of 50 is enough for the offer
    // to revive.
    EXPECT_TRUE(Match().ShouldShowRevive(50));
}

TEST_F(PlayerTest, TheSpawnIsHeardWhereverTheCameraLooks) {
    engine::AudioSource& effects =
        *ui::SoundManager::Current->Owner().FindChild("Effects")->GetComponent<engine::AudioSource>();
    // Silence first, so that a sound left over from the launch cannot pass for the spawn's.
    effects.Stop();
    StartGame();
    EXPECT_TRUE(effects.IsPlaying());
}

TEST_F(PlayerTest, AFreshSnakeIsAGhostAndTurnsSolidFromTheHead) {
    StartGame(true);
    Feed(100);
    // A foreign body across the snake's way, which kills it unless it is still a ghost.
    Board().DrawLine(250, 450, 450, 250, 4817);
    RunSeconds(1.9f);
    EXPECT_TRUE(Player().IsAlive());
    Board().clearID(4817);
    // With the drawn line gone the board must be empty: a ghost leaves no stamps of its own.
    EXPECT_EQ(StampedCells(), 0);

    RunSeconds(1.6f);
    // Length 100 makes 16 parts. At 3.5 seconds the change from ghost to solid has passed part 6
    // but not yet part 10.
    EXPECT_FALSE(Player().BodyList[6].IsGhost);
    EXPECT_TRUE(Player().BodyList[10].IsGhost);
    // Asks the board itself, so that the flags and the stamps are shown to agree. A zero vector
    // means that the ray met nothing.
    const auto isSolidAt = [](int part) {
        const Vec2 place = Player().BodyList[part].Position;
        return Board().RadialRaycast(place, 0, 4, false) != Vec2(0);
    };
    EXPECT_TRUE(isSolidAt(3));
    EXPECT_FALSE(isSolidAt(14));

    RunSeconds(1.6f);
    EXPECT_FALSE(Player().IsInProtectionMode() || Player().BodyList.back().IsGhost);
}

TEST_F(PlayerTest, TheGraceLastsUntilTheHeadHasLeftTheSnakeItIsCrossing) {
    StartGame(true);
    RunSeconds(4.9f);
    const Vec2i head(Player().HeadPosition());
    // Fills a solid block around the head. At about 50 units a second the next 0.4 seconds take
    // the head some 20 units, so it is still inside when the protection would otherwise have run
    // out.
    for (int y = head.y - 40; y <= head.y + 40; ++y) Board().DrawLine(head.x - 40, y, head.x + 40, y, 4817);
    RunSeconds(0.4f);
    EXPECT_TRUE(Player().IsInProtectionMode());

    Board().clearID(4817);
    RunSeconds(0.1f);
    EXPECT_FALSE(Player().IsInProtectionMode());
    EXPECT_TRUE(Player().IsAlive());
}

TEST_F(PlayerTest, AHeadThatStaysInsideAnotherSnakeIsNotAGhostForLong) {
    StartGame(true);
    RunSeconds(4.9f);
    // A snake under the head wherever it goes, as one that the player rides along inside.
    float ghostSeconds = 4.9f;
    // The bound of 9 ends the loop should the protection never stop.
    while (Player().IsInProtectionMode() && ghostSeconds < 9) {
        const Vec2i head(Player().HeadPosition());
        // The old block goes before the new one is drawn, so no trail of blocks stays behind. The
        // head moves about 5 units between redraws and cannot leave a block that reaches 20.
        Board().clearID(4817);
        for (int y = head.y - 20; y <= head.y + 20; ++y) Board().DrawLine(head.x - 20, y, head.x + 20, y, 4817);
        RunSeconds(0.1f);
        ghostSeconds += 0.1f;
    }
    EXPECT_GT(ghostSeconds, 6.5f);
    EXPECT_LT(ghostSeconds, 7.3f);
}

TEST_F(PlayerTest, InvincibilityHoldsAgainstBodiesButNotTheWall) {
    StartGame();
    // 60 seconds outlast the way to the wall, so the death there is not due to the boost running
    // out.
    Player().Boost->ActivateInvincibility(60, false);
    Board().DrawLine(250, 450, 450, 250, 4817);
    ASSERT_TRUE(RunUntil([] { return Player().IsDying(); }));
    EXPECT_GT(Player().HeadPosition().x, 990);
}

TEST_F(PlayerTest, KillsCountOnlyWhileThePlayerHoldsItsID) {
    StartGame();
    Feed(500);
    ASSERT_TRUE(RunUntil([] { return Player().HeadPosition().x > 460; }));
    // The player's body, 56 parts long at length 500, is passing here when the victim appears, and
    // the victim runs into it.
    const Dummy& victim = SpawnDummy({500, 415});
    ASSERT_TRUE(RunUntil([&] { return victim.IsDying(); }, 3));
    EXPECT_EQ(Statistic(MetricType::Kill).Current, 1);

    Play("until state onDeath\n frames 2");
    // The player has been dead for some frames, so a kill reported under its former ID must no
    // longer be credited.
    Match().onSnakeKilled(Player().SnakeID);
    EXPECT_EQ(Statistic(MetricType::Kill).Current, 1);
}

TEST_F(PlayerTest, RemembersTheSnakeThatKilledIt) {
    game::metaManager::enemyInGameCount = 1;
    game::PlayerSpawnManager::Current->SpawnEnemy(100);
    // The player has no snake yet, so the leader can be none but the enemy just spawned.
    const game::SnakeController& killer = *game::PlayerSpawnManager::Current->Leader();
    StartGame();
    // The killer is given as a multiple of its ID and still has to be traced back to the right
    // snake.
    Player().StartDeathProcess(3 * killer.SnakeID, false);
    RunFrames(2);
    using Revive = game::ReviveUIHandler;
    EXPECT_TRUE(Revive::ShouldShowWhoKilledYouRevivePopup());
    EXPECT_EQ(Revive::PlayerKillerName, dynamic_cast<const game::IPlayerName&>(killer).PlayerName());
    EXPECT_EQ(Revive::PlayerKillerSkinId, killer.EquippedSkinID);

    // -1 stands for a death without a killer, as at the wall, and must clear what was remembered.
    Revive::OnPlayerDeath(-1);
    EXPECT_FALSE(Revive::ShouldShowWhoKilledYouRevivePopup());
}

TEST_F(PlayerTest, OnlyALongStayInTheBackgroundEndsTheLifeAndWithoutDelay) {
    const auto stayAway = [&](double seconds) {
        Play("event pause\n frames 1");
        // Moves the clock without running frames, as when the system has suspended the game.
        engine::Time::PassVirtualTime(seconds);
        Play("event resume\n frames 4");
    };
    stayAway(5);
    Play("expect state onEndMenu");
    StartGame();
    stayAway(0.5);
    Play("expect state inGame");
    stayAway(5);
    // Four frames after the return the stats menu is already up, without the two seconds that a
    // death in play takes. Being away again in that menu must not count a second death.
    Play("expect state onStatsMenu");
    stayAway(5);
    EXPECT_EQ(Statistic(MetricType::Die).Total, 1);
}

TEST_F(PlayerTest, OnlyTheDaysBestScoreIsWorthUploading) {
    Match().SetDailyHighScore(300);
    Match().SetLatestUploadDate(app::GameTime::Date());
    EXPECT_FALSE(Match().ShouldUploadHighScore(300));
    EXPECT_TRUE(Match().ShouldUploadHighScore(301));
    // A day later the stored best belongs to a past date, so even a score of 1 is worth sending.
    engine::Time::PassVirtualTime(24 * 3600);
    EXPECT_TRUE(Match().ShouldUploadHighScore(1));
}

TEST_F(PlayerTest, TheBackKeyAsksBeforeQuittingAndOnlyInTheMenu) {
    // The second round shows that the question can be asked again after it was cancelled.
    for (int round = 0; round < 2; ++round) {
        Play("key Escape\n frames 30");
        EXPECT_THAT(Buttons(), testing::UnorderedElementsAre("AlertAccept", "AlertCancel"));
        Play("tap AlertCancel\n frames 30");
    }
    StartGame();
    Play("key Escape\n frames 30");
    EXPECT_THAT(Buttons(), testing::Not(testing::Contains("AlertAccept")));
}

}  // namespace
