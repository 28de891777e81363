/*
 * Runs the choices of a computer snake and reads them off its movement. Eating and escaping are
 * taken alone: each table row gets a fresh snake on a cleared board, food or a foreign body is
 * laid out around it, the decision is executed once, and the turn and the speed burst show the
 * outcome. Hunting is watched on two full opponents in a running arena instead, because it depends
 * on the invincibility and the death of both snakes as time passes.
 */
#include "game/ai/decisions/attack_decision.h"
#include "game/ai/decisions/eat_decision.h"
#include "game/ai/decisions/escape_decision.h"
#include "game/ai/opponent_test.h"

namespace game {
namespace {

// The board lines in the tables are absolute, so they only make sense relative to this point: a
// body at x = 230 stands 30 ahead of the snake.
constexpr Vec2 Head(200, 500);
constexpr int Stranger = 7;

/// Single decisions, taken for a snake that stands at `Head` and faces +x.
class DecisionTest : public test::OpponentTest {
protected:
    // Retires the previous snake and empties board and pellets, so that no table row sees what an
    // earlier one left. Use the returned decision only until the next call, which despawns the
    // snake that carries it.
    template <class Decision>
    Decision& NewSnakeWith() {
        if (snake) snake->StartDespawnProcess();
        Board().clearAll();
        // The loop walks over a copy, so releasing a pellet cannot disturb the iteration.
        for (Pellet* pellet : std::vector(Pellets().AllPellets().begin(), Pellets().AllPellets().end())) {
            Pellets().ReleasePellet(*pellet);
        }
        snake = &SpawnDummy(Head, 100);
        profile = &engine::AssetObject::Create<AIProfile>();
        auto& decision = snake->Owner().AddComponent<Decision>();
        decision.Snake = snake;
        decision.Profile = profile;
        return decision;
    }
    /// Degrees counter-clockwise, once the snake has had the time to turn.
    float Turn() {
        // The choice has been made by now; without the drawn body the snake can turn for half a
        // second without running into it.
        Board().clearAll();
        snake->OnUpdate(0.5f);
        return engine::SignedAngle({1, 0}, snake->Direction());
    }

    Ref<test::Dummy> snake;
    Ref<AIProfile> profile;
};

TEST_F(DecisionTest, EatingPrefersRemainsThenWhatIsAheadThenWhatIsNear) {
    struct Food {
        Vec2 offset;
        Kind kind = Kind::Normal;
    };
    struct Case {
        const char* name;
        std::vector<Food> food;
        float turn;
        bool boosts = false;
        bool isBlocked = false;
    };
    // The expected turn is the angle to the chosen food. In the first row the pellet at (40, 20)
    // wins with atan(20 / 40) = 26.6 degrees, although it is 44.7 away and the one at the side
    // only 15. The blocking body stands 40 ahead: it makes the snake give up ordinary food at (30,
    // 10), but not remains at the same place, and those are then approached without a burst.
    const std::vector<Case> cases{
        {"ahead beats near", {{{0, -15}}, {{40, 20}}}, 26.6f},
        {"the nearest aside", {{{0, -15}}, {{0, 30}}}, -90},
        {"just in sight", {{{0, 50}}}, 90},
        {"out of sight", {{{0, 50.1f}}}, 0},
        {"remains aside", {{{20, 5}}, {{0, -40}, Kind::Death}}, -90},
        {"remains ahead", {{{40, 10}, Kind::BossDeath}}, 14, true},
        {"food before a body", {{{30, 10}}}, 0, false, true},
        {"remains before a body", {{{30, 10}, Kind::Death}}, 18.4f, false, true},
    };
    for (const Case& c : cases) {
        auto& eat = NewSnakeWith<AIEatDecisionController>();
        for (const Food& food : c.food) Pellets().SpawnPellet(Head + food.offset, nullptr, food.kind);
        if (c.isBlocked) Board().DrawLine(240, 400, 240, 600, Stranger);
        // The burst is on beforehand, so a row that expects none passes only if the decision ends
        // it.
        snake->ActivateSpeedBurst(true);
        eat.ExecuteEatDecision();
        EXPECT_EQ(snake->IsSpeedBurstActive(), c.boosts) << c.name;
        // Ended by hand, so that every row measures its turn without a burst.
        snake->ActivateSpeedBurst(false);
        EXPECT_NEAR(Turn(), c.turn, 0.2f) << c.name;
    }
}

TEST_F(DecisionTest, EscapingTurnsToTheFreerSideOrRightAround) {
    struct Case {
        const char* name;
        bool isAdvanced;
        Vec2i from, to;
        // Bounds of the signed turn. A `most` of 0 also means that no escape may begin, and a
        // `most` of 180 compares the size of the turn alone, since turning right around may go
        // either way.
        float least, most;
        bool boosts = false;
    };
    // A body 60 ahead is ignored and one 30 ahead is not. Where it covers only the left, from y =
    // 495 upwards, the turn is negative, to the right. Behind the snake a body counts only for the
    // advanced escape, which bursts at a distance of 10 but not at 20.
    const std::vector<Case> cases{
        {"far ahead", false, {260, 400}, {260, 600}, 0, 0},
        {"square ahead", false, {230, 400}, {230, 600}, 179, 180},
        {"ahead and left", false, {230, 495}, {230, 600}, -62, -55},
        {"along the right", false, {150, 490}, {300, 490}, 33, 41},
        {"behind, unseen", false, {190, 480}, {190, 520}, 0, 0},
        {"close behind", true, {190, 500}, {189, 500}, 4, 71, true},
        {"further behind", true, {180, 500}, {179, 500}, 4, 71},
    };
    for (const Case& c : cases) {
        auto& escape = NewSnakeWith<AIEscapeDecisionController>();
        profile->AdvancedEscapeData = {c.isAdvanced, 60, 30, 15};
        Board().DrawLine(c.from.x, c.from.y, c.to.x, c.to.y, Stranger);
        escape.ExecuteEscapeDecision();
        // Both flags are read before `Turn`, which clears the board and updates the snake.
        EXPECT_EQ(escape.IsEscaping(), c.most != 0) << c.name;
        EXPECT_EQ(snake->IsSpeedBurstActive(), c.boosts) << c.name;
        const float turn = Turn();
        EXPECT_THAT(c.most == 180 ? std::abs(turn) : turn, testing::AllOf(testing::Ge(c.least), testing::Le(c.most)))
            << c.name;
    }
}

class AttackTest : public test::OpponentTest {
protected:
    void SetUp() override {
        OpponentTest::SetUp();
        AIProfile& eager = engine::AssetObject::Create<AIProfile>();
        // In field order this is a chance of 99, the nearest target, a reaction time of 0.1, no
        // cooldown, a duration of exactly 100 and a speed boost chance of 0. With so long a
        // duration, a chase that stops in these tests was stopped by the test and did not run out.
        eager.BoostedAggression.SetBoostedAggressionData("1:99:Nearest:0.1:0:100:100:0:1:1:1:0:1000");
        prey = &SpawnOpponent(0);
        hunter = &SpawnOpponent(0);
        hunter->SetAIProfile(&eager);
    }

    Ref<AISnakeController> prey;
    Ref<AISnakeController> hunter;
};

TEST_F(AttackTest, ASnakeHuntsWhileItIsInvincibleAndItsPreyIsNeitherDeadNorInvincible) {
    snakeAiController& brain = hunter->Brain();
    RunFrames(10);
    EXPECT_FALSE(brain.IsChasing());

    hunter->Boost->ActivateInvincibility(60, false);
    EXPECT_TRUE(RunUntil([&] { return glm::distance(hunter->HeadPosition(), prey->HeadPosition()) < 150; }));
    EXPECT_TRUE(brain.IsChasing());
    // One second of protection: half a second in, the chase must be off, and the two seconds
    // allowed below reach past its end.
    prey->Boost->ActivateInvincibility(1, false);
    RunSeconds(0.5f);
    EXPECT_FALSE(brain.IsChasing());
    EXPECT_TRUE(RunUntil([&] { return brain.IsChasing(); }, 2));

    // The chase has to end within this call, as no frame runs before the check. It may then resume
    // on the snake that replaces the prey.
    prey->StartDeathProcess(0, false);
    EXPECT_FALSE(brain.IsChasing());
    EXPECT_TRUE(RunUntil([&] { return brain.IsChasing(); }, 1));
    hunter->Boost->DeactivateInvincibility();
    EXPECT_FALSE(brain.IsChasing());
}

TEST_F(AttackTest, AnAttackThatIsDueWhenAggressionStopsIsDropped) {
    snakeAiController& brain = hunter->Brain();
    brain.StartAggression();
    // This leaves an attack due that no frame has carried out yet; the two frames after the stop
    // would reveal it.
    brain.OnTimerUpdate(0.01f);
    brain.StopAggression();
    RunFrames(2);
    EXPECT_FALSE(brain.IsChasing());
}

TEST_F(AttackTest, AProfileThatSetsNothingStillEatsAndAvoidsTheWallButNeverHunts) {
    hunter->SetAIProfile(&engine::AssetObject::Create<AIProfile>());
    hunter->Boost->ActivateInvincibility(60, false);
    const int length = hunter->Length();
    Pellets().SpawnPellet(hunter->HeadPosition() + Vec2(0, 40), nullptr, Kind::Death);

    // False means that neither a hunt nor a death came up in the whole waiting time. The growth
    // below shows that the snake was still busy eating.
    EXPECT_FALSE(RunUntil([&] { return hunter->Brain().IsChasing() || !hunter->IsAlive(); }));
    EXPECT_GT(hunter->Length(), length);
}

}  // namespace
}  // namespace game
