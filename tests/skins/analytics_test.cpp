/*
 * This test follows one skin from its unlock to being worn and checks the analytics events sent on
 * the way. The fixture routes analytics into a recording network, and `Sent` picks events out of
 * that record by name.
 */
#include "analytics/dispatch/analytics.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/unlocks/unlock_condition_tracker.h"
#include "support/recording_network.h"
#include "ui/menus/menu_test.h"

namespace skins {
namespace {

using core::Json;

class SkinAnalytics : public test::MenuTest {
protected:
    /// The events of that name, from now on.
    std::vector<analytics::AnalyticsEvent> Sent(std::string_view name) const {
        std::vector<analytics::AnalyticsEvent> found;
        std::ranges::copy_if(network.events, std::back_inserter(found), [&](const auto& e) { return e.Name == name; });
        return found;
    }

    void Record() { analytics::Analytics::SetNetworks({&network}); }

    test::RecordingNetwork& network = test::RecordingNetwork::For(analytics::OVAnalyticsNetworkType::AshwingCloud);
};

TEST_F(SkinAnalytics, AnUnlockNamesItsGoalAndCountAndTheMenuReportsTheChange) {
    constexpr int Cherry = 0;
    LaunchToMainMenu();
    // Recording starts after the launch, so the counts below cover only what the test itself sets
    // off.
    Record();
    UnlockConditionTracker::OnKillIncrease(3);
    RunSeconds(1);
    const auto unlocked = Sent("Unlock_Skin");
    // The assertion stops the test before `unlocked[0]` could read from an empty list.
    ASSERT_EQ(unlocked.size(), 1u);
    EXPECT_EQ(unlocked[0].EventData["skin_id"], Json(Cherry));
    // The goal's name carries its count: three kills meet the goal reported as "Kill_3".
    EXPECT_EQ(unlocked[0].EventData["type"], Json("Kill_3"));
    EXPECT_EQ(unlocked[0].EventData["total_skins"], Json(SkinController::Current->GetSkinUnlockCount()));

    TapTo("Skins", "onSkinMenu");
    TapTo("Use", "onEndMenu");
    EXPECT_EQ(Probe("skin"), "0");
    const auto changed = Sent("Skin_Changed");
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].EventData["skin_id"], Json(Cherry));
    std::vector<Json> screens;
    for (const auto& shown : Sent("Show_Screen")) screens.push_back(shown.EventData["screen"]);
    // The screen list may hold other screens, but the skin menu must be in it exactly once.
    EXPECT_THAT(screens, testing::Contains(Json("Skin Menu")).Times(1));
}

}  // namespace
}  // namespace skins
