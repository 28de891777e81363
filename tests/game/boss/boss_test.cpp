/*
 * Plays the boss's cycle from its announcement to its death, its departure or the end of the game.
 * The rules for its health and stay are checked as plain numbers; everything else runs in an arena
 * with shortened delays. `StartAndCircle` sets up a long, invincible player that steers itself,
 * and the tests then change who leads, who strikes and when the player leaves. The length of the
 * leader at the time decides how long the boss is, and whether the player leads decides if the
 * kill zone is shown.
 */
#include <set>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/frame.h"
#include "engine/ui/graphics/image.h"
#include "game/ai/opponent_test.h"
#include "game/boss/boss_rules.h"
#include "game/boss/boss_spawn_manager.h"
#include "game/boss/kill_zone.h"

namespace game {
namespace {

using engine::SceneObject;
using testing::Contains;

TEST(BossRules, TheBossGrowsByWholeStepsOfTheLeaderUpToItsCaps) {
    app::BossConfig config{.HealthIncreaseFactor = 0, .TimeIncreaseFactor = 0};
    const BossRules normal(config, GameType::Normal);
    // Steps of 1000 count only when complete, so 999 adds nothing. 9000 would make nine steps and
    // 135 seconds, but the caps hold it at 5 health and 60 seconds. A rerun gets no increase at
    // either length.
    for (const auto& [length, health, seconds] : {std::tuple(999, 0, 0.f), {1000, 1, 15}, {9000, 5, 60}}) {
        EXPECT_EQ(normal.GetHealthIncrease(length), health);
        EXPECT_EQ(normal.GetTimeIncrease(length), seconds);
        EXPECT_EQ(BossRules(config, GameType::Rerun).GetHealthIncrease(length), 0);
        EXPECT_EQ(BossRules(config, GameType::Rerun).GetTimeIncrease(length), 0);
    }
    // A skin of -1 stands for no special one, and the regular skin is used.
    config.SkinID = -1;
    EXPECT_EQ(BossRules(config, GameType::Rerun).GetBossSkinID(), config.RegularSkinID);
}

/// A short cycle: announced after 2 seconds, there after 4, gone after 64.
class BossTest : public test::OpponentTest {
protected:
    void SetUp() override {
        OpponentTest::SetUp();
        app::BossConfig& config = Config().BossConfig;
        // System delay and interval add up to the announcement at 2 seconds, the spawn delay leads
        // to 4 and the stay of 60 to 64.
        config.RegularSystemDelay = config.RegularSpawnInterval = 1;
        config.RegularSpawnDelay = 2;
        config.RegularDespawnDelay = 60;
    }

    static BossSpawnManager& Cycle() { return *BossSpawnManager::Current; }
    static BossSnakeController& Boss() { return *Cycle().BossSnake; }
    static KillZone& Zone() { return *KillZoneController::Current->KillZone; }

    /// The player's snake circles in safety, and leads unless an opponent is longer than 500.
    void StartAndCircle() {
        SpawnOpponent(1);
        RunSeconds(1.1f);
        StartGame();
        Feed(500);
        Player().Boost->ActivateInvincibility(1000, false);
        // Steers anew in every frame: towards the zone while the boss lives, so that the player
        // charges it unaided, and otherwise back to the middle, away from the walls.
        engine::OnFrame(engine::FramePhase::Animation).Add([] {
            const Vec2 toZone = Zone().Position() - Player().HeadPosition();
            Player().SetDirection(Boss().IsAlive() ? toZone : Vec2(500) - Player().HeadPosition());
        });
    }
    bool AwaitBoss() {
        // Two seconds more than the regular cycle needs to bring the boss.
        return RunUntil([] { return Boss().IsAlive(); }, 6);
    }
    /// Whether it is free for a second snake too.
    static bool IsAnyIDFreeTwice() {
        std::set<int> ids;
        // Draws 555 ids less one for each opponent, which is enough to go through the free ones.
        // None is given back in between, so an id that comes up twice was released twice. Call
        // this last in a test, as it uses up the ids.
        for (int free = 555 - Spawner().enemyCount - 1; free >= 0; --free) {
            if (!ids.insert(Spawner().UniqueIDForSnake()).second) return true;
        }
        return false;
    }
};

TEST_F(BossTest, TheLeadingPlayerIsWarnedChargesTheZoneAndWins) {
    StartAndCircle();
    ASSERT_TRUE(AwaitBoss());
    EXPECT_EQ(Boss().Length(), Player().Length() * 3 / 2);
    RunSeconds(1);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"Reaper", "has entered the hall!"}));

    // The boss starts with 3 health, so this waits for the first hit. The bar then drops to two
    // thirds while the lost part behind it is still full.
    ASSERT_TRUE(RunUntil([] { return Boss().Health.GetCurrentHealth() == 2; }));
    const SceneObject* bar = SceneObject::Find("BossHealth");
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->FindChild("Health")->GetComponent<engine::Image>()->fillAmount, 2.f / 3);
    EXPECT_EQ(bar->FindChild("Lost")->GetComponent<engine::Image>()->fillAmount, 1);
    EXPECT_EQ(bar->FindChild("Dividers")->Children().size(), 3u);

    // Leaves time for the two remaining hits, as the player has to return to the zone for each.
    ASSERT_TRUE(RunUntil([] { return !Boss().IsAlive(); }, 45));
    EXPECT_EQ(Cycle().KilledBossCount, 1);
    EXPECT_TRUE(Player().Boost->SpeedBoostEnabled());
    EXPECT_FALSE(Zone().Owner().ActiveSelf());
    RunSeconds(0.5f);
    EXPECT_THAT(Texts(), Contains("has been defeated!"));
}

TEST_F(BossTest, AnOpponentInTheLeadIsHuntedAndFightsBackUnseen) {
    StartAndCircle();
    // Longer than the player's 500, so this snake takes the lead and becomes the boss's target.
    AISnakeController& leader = SpawnOpponent(900);
    AIProfile* ownProfile = Profiles().GetAIProfile(2);
    leader.SetAIProfile(ownProfile);
    // With its listeners gone, nothing answers to this invincibility, and the change of profile
    // awaited below has to come from the boss.
    leader.Boost->OnInvincibilityStartHandler.Clear();
    leader.Boost->ActivateInvincibility(1000, false);
    Config().BossConfig.Health = 1;
    ASSERT_TRUE(AwaitBoss());
    EXPECT_TRUE(RunUntil([&] { return leader.Brain().Profile() == Profiles().GetBossTargetAIProfile(); }, 3));

    float mostSeen = 0;
    EXPECT_TRUE(RunUntil([&] {
        const auto* disc = Zone().Owner().GetComponentInChildren<engine::SpriteRenderer>();
        // Sampled on each check while the boss lives, so even a brief glimpse of the zone would be
        // caught. The player does not lead and must not see it.
        if (Boss().IsAlive()) mostSeen = std::max(mostSeen, disc->color.a);
        return Boss().Health.IsDead();
    }));
    EXPECT_EQ(mostSeen, 0);
    // The opponent's victory does not count for the player, and the opponent gets its own profile
    // back.
    EXPECT_EQ(Cycle().KilledBossCount, 0);
    EXPECT_EQ(leader.Brain().Profile(), ownProfile);
}

TEST_F(BossTest, AStayThatEndsWhileTheBossDissolvesKillsItOnceAndTheCycleGoesOn) {
    Config().BossConfig.RegularDespawnDelay = 1;
    Config().BossConfig.RegularSpawnInterval = 3;
    // Dissolving part by part at this pace outlasts the rest of the stay, so both endings overlap.
    Config().BossConfig.BodyPartDisappearanceDelay = 0.1f;
    StartAndCircle();
    ASSERT_TRUE(RunUntil([] { return Boss().IsAlive(); }));
    // The hits fall 0.1 seconds before the stay of one second ends, and the half second after them
    // runs past it.
    RunSeconds(0.9f);
    Boss().SetHealth(1);
    Cycle().DamageBoss(Player().SnakeID);
    // The boss had a single point of health left, so this second hit meets a dying boss and must
    // not count as another kill.
    Cycle().DamageBoss(Player().SnakeID);
    RunSeconds(0.5f);
    EXPECT_TRUE(Boss().IsDramaticDeathOnGoing());
    EXPECT_EQ(Cycle().KilledBossCount, 1);

    EXPECT_TRUE(RunUntil([] { return Cycle().BossSpawnCount == 2; }));
    // Death and the end of the stay both finish the boss; if each of them released its id, two
    // snakes could later share it.
    EXPECT_FALSE(IsAnyIDFreeTwice());
}

TEST_F(BossTest, NoBossFollowsThePlayerOutOfAGameOrIntoOneWithoutBosses) {
    StartAndCircle();
    // The boss has been announced by now but is due only a second later, and the player's death
    // has to call it off.
    RunSeconds(3);
    Player().StartDeathProcess(-1, false);
    EXPECT_FALSE(AwaitBoss());

    Config().BossConfig.RegularDespawnDelay = 5;
    Config().BossConfig.SpawnInterval = Config().BossConfig.SpawnDelay = 1;
    StartGame(true);
    ASSERT_TRUE(AwaitBoss());
    Player().StartDeathProcess(-1, false);
    // The boss stays for 5 seconds here, so it would still be around when the next game starts.
    // That game has to remove it and bring no other.
    RunSeconds(2.5f);
    Match().StartGame(GameType::DailyChallenger);
    EXPECT_FALSE(Boss().IsAlive());
    EXPECT_FALSE(AwaitBoss());
}

TEST_F(BossTest, AnEmptyArenaGivesItNoLength) {
    ASSERT_THAT(Spawner().playerList, testing::IsEmpty());
    EXPECT_EQ(Cycle().GetBossSnakeLength(), 0);
}

TEST_F(BossTest, ALeadThatWasLostInTheMenuDoesNotShowTheNextZone) {
    StartAndCircle();
    RunSeconds(1.1f);
    Match().SetState(gameState::onEndMenu);
    // With the player gone, the opponent of length 900 takes the lead while the menu is open. The
    // next game must notice this, or it would show the zone to a player who no longer leads.
    Player().StartDespawnProcess();
    SpawnOpponent(900).Boost->ActivateInvincibility(1000, false);
    RunSeconds(1.1f);

    StartGame(true);
    ASSERT_TRUE(AwaitBoss());
    RunSeconds(0.5f);
    EXPECT_EQ(Zone().Owner().GetComponentInChildren<engine::SpriteRenderer>()->color.a, 0);
}

TEST_F(BossTest, ItsTutorialComesOnceAndLeadsIntoTheGame) {
    // The stored flag decides whether the tutorial appears, so it is cleared before the game
    // starts.
    player::LocalUser::SetHasShownKillableReaperTutorial(false);
    Match().StartGame(GameType::Normal);
    Play("until state onKillableReaperTutorial\n frames 5\n tap Next\n tap Next\n tap Next\n until state inGame 1");
    EXPECT_TRUE(player::LocalUser::HasShownKillableReaperTutorial());
    EXPECT_TRUE(Player().IsAlive());
}

}  // namespace
}  // namespace game
