/*
 * Checks the daily skin challenge: which skin a given day offers, what score wins it, and how
 * wins, config changes and late match results move the player's stored counters. The tests write
 * rotation rows with Rotate, move the wall clock with PassSeconds, and read the outcome from the
 * Challenge() manager and the LocalUser profile. Both are shared state, so within a test every
 * step starts from what the earlier ones left behind.
 */
#include <climits>
#include <limits>

#include "core/time/time_zone.h"
#include "daily_challenge_test.h"
#include "player/pending/pending_score.h"

namespace skins {
namespace {

using player::LocalUser;

using DailyChallenge = test::DailyChallengeTest;

TEST_F(DailyChallenge, TheGoalRisesWithEachWinUpToItsCapWithoutOverflow) {
    // The goal is 10000 plus 1000 for each win, capped at 20000: 10 wins reach the cap exactly and
    // 15 stay on it. INT_MAX wins times 1000 would not fit in an int.
    const struct {
        int progress;
        int goal;
    } cases[] = {{0, 10000}, {1, 11000}, {10, 20000}, {15, 20000}, {INT_MAX, 20000}};
    for (const auto& [progress, goal] : cases) {
        LocalUser::SetDailyChallengeProgress(progress);
        EXPECT_EQ(Challenge().scoreToUnlock(), goal) << progress;
    }
    // The progress is still INT_MAX from the last case, yet with goal and increment both 0 the
    // score needed is 3000, so a config of zeros does not give the skin away.
    UpdateConfig(R"({"GameConfig": {"DailySkinChallengeScoreGoal": 0, "DailySkinChallengeScoreGoalIncrements": 0}})");
    EXPECT_EQ(Challenge().scoreToUnlock(), 3000);
}

TEST_F(DailyChallenge, EachDaySinceInstallTakesTheNextEnabledRowInOrder) {
    // Panda's row is disabled, which leaves two skins in the rotation, Cherry before Tiger.
    Rotate({{Cherry, 2}, {Panda, 1, false}, {Tiger, 3}});
    constexpr std::int64_t Day = app::GameTime::SecondsInADay;
    // The waits add up: the clock stands at 0, Day - 1, Day, 2 * Day and 3 * Day after the
    // install, so the days are 0, 0, 1, 2 and 3, and the day modulo two rows picks the skin.
    const struct {
        std::int64_t seconds;
        int skin;
    } days[] = {{0, Cherry}, {Day - 1, Cherry}, {1, Tiger}, {Day, Cherry}, {Day, Tiger}};
    for (const auto& [pass, skin] : days) {
        PassSeconds(pass);
        EXPECT_EQ(Challenge().SkinID(), skin) << "after " << pass << " more seconds";
    }
    // The age is now negative, and in C++ -3 % 2 is -1, which is no row; counting it as day 0
    // keeps the index in range.
    LocalUser::SetInstallDate(app::GameTime::Ticks() + core::TimeSpan::TicksPerDay * 3);
    EXPECT_EQ(Challenge().SkinID(), Cherry) << "an install in the future is day 0";
}

TEST_F(DailyChallenge, ASkinWithoutArtHoldsTheChallengeBackAndStartsNothing) {
    Rotate({{9876, 1}});
    EXPECT_EQ(Challenge().SkinID(), -1);
    EXPECT_FALSE(Challenge().ShouldShowChallengePanel());
    // With -1 as today's skin, neither call may book an attempt or a win, or put -1 among the
    // unlocked skins.
    Challenge().StartDailySkinChallenge();
    Challenge().CompleteTask();
    EXPECT_FALSE(Challenge().taskEnabled);
    EXPECT_EQ(LocalUser::DailyChallengeAttempts(), 0);
    EXPECT_EQ(LocalUser::DailyChallengeProgress(), 0);
    EXPECT_FALSE(IsUnlocked(-1));

    Rotate({});
    EXPECT_EQ(Challenge().SkinID(), Sprout) << "an empty rotation names the default skin";
}

TEST_F(DailyChallenge, EverySkinWonIsOfferedUntilSeenAndAgainWhenANewSkinJoins) {
    Rotate({{Cherry, 1}});
    EXPECT_TRUE(Challenge().ShouldShowChallengePanel());
    LocalUser::Update([] { LocalUser::AddUnlockedSkin(Cherry); });
    RunFrames(2);
    EXPECT_EQ(Challenge().SkinID(), -1);
    EXPECT_TRUE(Challenge().IsAllSkinsUnlocked());
    EXPECT_TRUE(Challenge().ShouldShowChallengePanel()) << "the all-won view waits to be seen";
    // With no skin left to offer, the rows' own colour gives way to black at 60 percent.
    EXPECT_EQ(Challenge().GetCenterBannerOverlayColor(), Color::Black.WithAlpha(0.6f));

    LocalUser::SetDailyChallengeCompleted(true);
    EXPECT_FALSE(Challenge().ShouldShowChallengePanel());
    // The completed flag hides the panel only while everything is won. Tiger is still locked, so
    // the panel returns and the flag reads false again.
    Rotate({{Cherry, 1}, {Tiger, 2}});
    EXPECT_TRUE(Challenge().ShouldShowChallengePanel());
    EXPECT_FALSE(LocalUser::DailyChallengeCompleted());
}

TEST_F(DailyChallenge, WinningSpendsTheScoreOnTodaysSkinAndMarksItNew) {
    Rotate({{Tiger, 1}});
    LocalUser::SetDailyChallengeScore(9000);
    Challenge().SetupProgressUI();
    // The match's score is added to the 9000 already stored: 999 makes 9999 and misses the goal of
    // 10000, 1000 meets it exactly.
    EXPECT_FALSE(Challenge().CheckTaskProgress(999));
    EXPECT_TRUE(Challenge().CheckTaskProgress(1000)) << "reaching the goal is enough";

    Challenge().CompleteTask();
    EXPECT_TRUE(IsUnlocked(Tiger));
    EXPECT_EQ(Catalogue().EquippedSkinID, Tiger);
    EXPECT_THAT(LocalUser::NewlyUnlockedSkins(), testing::Contains(Tiger));
    EXPECT_EQ(LocalUser::DailyChallengeScore(), 0);
    EXPECT_EQ(LocalUser::DailyChallengeProgress(), 1);
    EXPECT_EQ(Challenge().TotalScoreForCurrentSkin(), 0);
    EXPECT_EQ(Challenge().PlayerCurrentScore(), 0);
    EXPECT_TRUE(Challenge().IsChallengeDoneToday());
    EXPECT_EQ(Challenge().scoreToUnlock(), 11000);
}

TEST_F(DailyChallenge, TheDayEndsAtLocalMidnightInAnyZone) {
    for (const char* zone : {"Asia/Kolkata", "America/Los_Angeles", "Pacific/Kiritimati"}) {
        // The three zones are a half-hour offset, one behind UTC and one 14 hours ahead of it.
        core::TimeZone::SetLocal(core::TimeZone::Find(zone));
        const std::int64_t now = app::GameTime::ServerTimeNowWithTimezoneOffsetTicksInSecond();
        const std::int64_t end = Challenge().DailyChallengeEndTime();
        // Both values are seconds shifted by the zone's offset, so local midnight is a multiple of
        // a day. The end is the second before midnight, hence end + 1.
        EXPECT_EQ((end + 1) % app::GameTime::SecondsInADay, 0) << zone;
        EXPECT_GT(end, now) << zone;
        EXPECT_LE(end - now, app::GameTime::SecondsInADay) << zone;
    }
    core::TimeZone::SetLocal(std::nullopt);
}

// The challenge score carries over from skin to skin, so a match left on its results counts whenever it is booked,
// unless its skin was won.
TEST_F(DailyChallenge, AScoreLeftPendingCountsOnAnyDayUntilItsSkinIsWon) {
    constexpr std::int64_t Day = app::GameTime::SecondsInADay;
    Rotate({{Cherry, 1}});
    EXPECT_EQ(Challenge().CurrentSkinEndTime(), std::numeric_limits<std::int64_t>::max()) << "one skin, never ending";

    Rotate({{Cherry, 1}, {Cherry, 2}, {Tiger, 3}});
    PassSeconds(Day / 2);
    // Cherry's two rows follow each other and count as one run, which ends after day 1: half a day
    // in, a day and a half are left.
    EXPECT_EQ(Challenge().CurrentSkinEndTime() - app::GameTime::ServerTimeNowWithTimezoneOffsetTicksInSecond(),
              2 * Day - Day / 2);
    const auto pending = player::PendingScoreFactory::CreateForGameTypeDaily(40);
    // From half a day in, the clock moves to 1.5, 2.5 and 3.5 days. These are days 1, 2 and 3, and
    // 3 % 3 = 0 is Cherry again.
    const struct {
        std::int64_t pass;
        int skin;
        int score;
    } later[] = {{Day, Cherry, 40}, {Day, Tiger, 40}, {Day, Cherry, 40}};
    for (const auto& [pass, skin, score] : later) {
        PassSeconds(pass);
        ASSERT_EQ(Challenge().SkinID(), skin);
        pending->ApplyScoreUpdate();
        EXPECT_EQ(LocalUser::DailyChallengeScore(), score) << "offering " << skin;
        // The same result is booked again in the next round, so the counter is emptied to show
        // only that round's 40.
        LocalUser::SetDailyChallengeScore(0);
    }
    // The rotation's second round offers its first skin for two days again, counted from where it now stands.
    EXPECT_EQ(Challenge().CurrentSkinEndTime() - app::GameTime::ServerTimeNowWithTimezoneOffsetTicksInSecond(),
              2 * Day - Day / 2);

    LocalUser::Update([] { LocalUser::AddUnlockedSkin(Cherry); });
    PassSeconds(Day);
    pending->ApplyScoreUpdate();
    EXPECT_EQ(LocalUser::DailyChallengeScore(), 0) << "a match that won its skin spent its score on it";
}

TEST_F(DailyChallenge, AScoreLeftPendingAddsNothingOnceTodaysSkinIsWon) {
    Rotate({{Cherry, 1}, {Tiger, 2}});
    const auto pending = player::PendingScoreFactory::CreateForGameTypeDaily(40);
    PassSeconds(app::GameTime::SecondsInADay);
    ASSERT_EQ(Challenge().SkinID(), Tiger);
    // Cherry, whose match made the result, stays locked, so the reason of the test before does not
    // apply; here it is today's win of Tiger that makes the 40 points void.
    Challenge().CompleteTask();
    pending->ApplyScoreUpdate();
    EXPECT_EQ(LocalUser::DailyChallengeScore(), 0) << "the win spent the counter the match would have added to";
}

}  // namespace
}  // namespace skins
