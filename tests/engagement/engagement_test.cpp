/*
 * Tests how achievements, the rating prompt, the support screen, toasts and local notifications
 * behave towards the player. The first test drives an achievement tracker by itself, while the
 * others launch the game to its menu, act through script commands or static entry points, and read
 * the result from the texts on screen. Configuration, preferences and the current managers are
 * shared by the whole program, so each of those tests launches first and changes the configuration
 * afterwards. Time matters in the order of the checks: a wait for a text that does not come runs
 * the game for its full length.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/config/player_rows.h"
#include "app/config/shared_app_config.h"
#include "app/events/global_observer.h"
#include "engagement/achievements/achievement_manager.h"
#include "engagement/notifications/local_notification.h"
#include "engagement/notifications/notification_center.h"
#include "engagement/rating/rate_me_controller.h"
#include "engagement/support/helpshift_adapter.h"
#include "engagement/toasts/toast.h"
#include "engine/render/bounds.h"
#include "engine/storage/preferences.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/match/core_game_controller.h"
#include "support/app_test.h"
#include "support/game_test.h"
#include "ui/shell/popups/localized_native_popup.h"

namespace engagement {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The row is shared, so a test that keeps its pointer can read back what the tracker writes into
// the same object.
AchievementRow Row(std::string id, int condition, bool enabled = true) {
    return std::make_shared<app::AchievementsConfig>(
        app::AchievementsConfig{.AchievementID = std::move(id), .AchievementCondition = condition, .Enabled = enabled});
}

// Keeps one inner list for each report by identifier, so the outer size tells how often the
// tracker reported and the inner order tells in what sequence.
class RecordingTracker : public AchievementTracker {
public:
    void ReportAchievement(const std::vector<std::string>&, const std::vector<double>&, const std::vector<int>&,
                           int) override {}
    void ReportAchievement(const std::vector<std::string>& ids) override { reported.push_back(ids); }
    void ResetAchievements() override {}

    std::vector<std::vector<std::string>> reported;
};

TEST(AchievementTrackerTest, UnlocksEachPendingOnceTheHighestConditionFirst) {
    RecordingTracker tracker;
    const AchievementRow twelve = Row("b", 12), forty = Row("c", 40), seven = Row("a", 7);
    // The same row progresses twice, with 0 and then 1 as the last argument. It may be pending
    // once only, and the ShowBanner of 1 expected below matches the later call.
    tracker.OnUnlockConditionProgressed(12, 1, twelve, 0);
    tracker.OnUnlockConditionProgressed(12, 1, twelve, 1);
    tracker.OnUnlockConditionProgressed(40, 1, forty, 1);
    tracker.OnUnlockConditionProgressed(7, 1, seven, 0);
    // Ignored: a negative condition or progress, a disabled row, no row.
    tracker.OnUnlockConditionProgressed(-1, 1, Row("d", -1), 0);
    tracker.OnUnlockConditionProgressed(8, -1, Row("e", 8), 0);
    tracker.OnUnlockConditionProgressed(9, 1, Row("f", 9, false), 0);
    tracker.OnUnlockConditionProgressed(10, 1, nullptr, 0);
    EXPECT_EQ(twelve->ShowBanner, 1);
    // A progress of 1 is passed in and 100 is expected on the row, so the row holds a percentage.
    EXPECT_EQ(twelve->Progress, 100);

    // The second call finds nothing pending and must send nothing, not even an empty list. The
    // expected order follows the conditions 40, 12, 7, whereas the rows arrived as 12, 40, 7.
    tracker.ReportAllAchievements();
    tracker.ReportAllAchievements();
    EXPECT_THAT(tracker.reported, ElementsAre(ElementsAre("c", "b", "a")));
}

class EngagementTest : public test::GameTest {
protected:
    static void Configure(std::string_view json) {
        app::SharedAppConfig::LocalConfig()->Overwrite(json);
        app::SharedAppConfig::LocalConfig()->OnConfigUpdated();
    }
    // Matches any part of a shown text and returns as soon as it appears. A false result has cost
    // the whole of `seconds` in game time, which the toast test counts on.
    bool Shows(std::string_view text, float seconds = 2) {
        return RunUntil(
            [text] {
                return std::ranges::any_of(Texts(),
                                           [text](const std::string& shown) { return shown.find(text) != shown.npos; });
            },
            seconds);
    }
};

TEST_F(EngagementTest, AnAchievementOutlivesAConfigurationUpdateAndAProfileSwitchDropsIt) {
    LaunchToMenu();
    AchievementManager& manager = *AchievementManager::Current;
    // Conditions of the shipped table: 105 earns "growing_up", 112 "big_snake".
    manager.OnUnlockConditionProgressed(105, 1, true);
    // The table is emptied between two achievements. The one already pending must stay, 112 must
    // still be found, and 999 matches no row, which leaves two.
    Configure(R"({"AchievementsConfig": []})");
    manager.OnUnlockConditionProgressed(112, 1, true);
    manager.OnUnlockConditionProgressed(999, 1, true);
    ASSERT_EQ(manager.Tracker()->Pending().size(), 2u);
    EXPECT_EQ(manager.Tracker()->Pending()[0]->AchievementID, "growing_up");

    Access().AddProfile();
    // The switch of profile gets a second of game time to reach the tracker before its list is
    // read.
    RunSeconds(1);
    EXPECT_THAT(manager.Tracker()->Pending(), IsEmpty());
}

TEST_F(EngagementTest, TheRatePromptWaitsBehindAnotherPopupAndPuttingItAwayDeclinesIt) {
    LaunchToMenu();
    // With these values a single OnGameEnd is enough for the prompt to be offered.
    Configure(R"({"GameConfig": {"RateMeInitial": 1, "MinMassForRateMe": 0, "RateMeSecondsInitial": -1}})");
    RateMeController::OnGameEnd();

    // Another popup is on screen when the prompt comes.
    auto& other = engine::AssetObject::Load<ui::LocalizedNativePopup>("objects/shell/no_mail_alert");
    other.Show({});
    // True means that the prompt was taken on, not that it is visible: it comes up only after the
    // other popup is closed.
    ASSERT_TRUE(RateMeController::TryToShowRateMe());
    RunFrames(5);
    EXPECT_FALSE(Shows("Having fun?", 0.5f));
    Play("tap AlertAccept");
    ASSERT_TRUE(Shows("Having fun?"));

    // Closing with Escape counts as an answer: the preference is written, and another finished
    // game does not bring the prompt back.
    Play("key Escape\n frames 5");
    EXPECT_FALSE(Shows("Having fun?", 0.5f));
    EXPECT_TRUE(engine::Preferences::HasKey("ShownInitialRateMe"));
    RateMeController::OnGameEnd();
    EXPECT_FALSE(RateMeController::TryToShowRateMe()) << "it is asked once";
}

TEST_F(EngagementTest, SupportKnowsThePlayerAndOpensItsFaq) {
    LaunchToMenu();
    game::CoreGameController::current->SetState(game::gameState::onSettingsMenu);
    Play("frames 60\n tap Support\n frames 10");
    EXPECT_TRUE(Shows("Help & FAQ"));
    EXPECT_FALSE(Access().IsButtonShown()) << "the access button keeps out of a support session";
    EXPECT_EQ(program->Android().support.UserId(), Probe("profile"));
    Play("tap SupportFaq/Faq/Panel/Close\n frames 10");
    EXPECT_TRUE(Access().IsButtonShown());
}

TEST_F(EngagementTest, AToastShowsForItsTimeAndANegativeOneNever) {
    LaunchToMenu();
    auto& toaster = static_cast<ToasterEditor&>(Toast::Toaster());
    // The cast is unchecked and holds only while Toaster() returns a ToasterEditor.
    toaster.ToastCustom("Never", core::TimeSpan::FromSeconds(-1));
    Toast::QueueShort("Saved!");
    Toast::QueueLong("And again");
    EXPECT_TRUE(Shows("Saved!"));
    // This wait uses up two seconds of the first toast, and the next line allows two more. The
    // short toast must therefore last between about two and four seconds, and the long one must
    // not overlap it.
    EXPECT_FALSE(Shows("And again", 2));
    EXPECT_TRUE(Shows("And again", 2));
    RunSeconds(4);
    EXPECT_FALSE(Shows("And again", 0.1f));
    EXPECT_THAT(log.Text(), testing::Not(testing::HasSubstr("Never")));
}

TEST_F(EngagementTest, TheOlderLayerSchedulesByIdAndHandsBackWhatATapCarries) {
    LaunchToMenu();
    NotificationCenter::OpenNotificationSettings();
    ASSERT_TRUE(Shows("Settings:"));
    Play("tap AlertAccept\n frames 5");
    std::vector<ReceivedLocalNotificationInfo> received;
    // Declared after `received`, so the listener goes first at the end of the test and never
    // writes to a destroyed vector.
    const test::Observing<LocalNotificationReceived> listening(
        [&](const LocalNotificationReceived& event) { received.push_back(event.Notification); });

    // The delay is in milliseconds: 60'000 is one minute, which the clock step of 120 seconds
    // passes. Setting 31 again replaces its first message.
    LocalNotification::SetNotification(31, "Later", "Twice", 60'000);
    LocalNotification::SetNotification(31, "Later", "Once", 60'000);
    LocalNotification::SetNotification(32, "Gone", "", 60'000);
    LocalNotification::Cancel(32);
    Play("clock +120\n frames 70");
    ASSERT_TRUE(Shows("Once"));
    EXPECT_FALSE(Shows("Gone", 0.1f));
    Play("tap TrayItem1\n frames 5");

    // Delivery and tap together may raise the event just once.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].type, "local");
    EXPECT_FALSE(received[0].reward);
}

TEST_F(EngagementTest, ALongMessageKeepsToItsCardInTheTray) {
    LaunchToMenu();
    NotificationCenter::OpenNotificationSettings();
    ASSERT_TRUE(Shows("Settings:"));
    Play("tap AlertAccept\n frames 5");
    // The sentence has 42 characters, so 358 repeats give a body of 15,036. The title's 300
    // letters contain no space to break at.
    std::string body;
    while (body.size() < 15'000) body += "Come back and play, the arena misses you. ";
    LocalNotification::SetNotification(33, std::string(300, 'W'), body, 60'000);
    Play("clock +120\n frames 70");
    ASSERT_TRUE(Shows("Come back"));

    const engine::SceneObject& card = *engine::SceneObject::Find("TrayItem1");
    const engine::Rect2 cardBounds = card.GetComponent<engine::RectTransform>()->ScreenBounds();
    for (const char* part : {"Title", "Body"}) {
        const engine::Text& text = *card.FindChild(part)->GetComponent<engine::Text>();
        // The bounds of the laid-out lines are measured, not the text's rectangle, since lines can
        // run past a rectangle that itself fits the card.
        const engine::Rect2 drawn =
            engine::MappedBounds(text.Owner().LocalToWorld(), text.Lines().Bounds(text.Transform().Rect()));
        EXPECT_GE(drawn.y, cardBounds.y) << part;
        EXPECT_LE(drawn.y + drawn.height, cardBounds.y + cardBounds.height) << part;
        EXPECT_LE(drawn.x + drawn.width, cardBounds.x + cardBounds.width) << part;
    }
}

}  // namespace
}  // namespace engagement
