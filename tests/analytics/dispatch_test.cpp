/*
 * Sends events through one AnalyticsFeature to three recording networks and reads back what each
 * one kept. A network's own switch counts at Init, where a network that is off is left out for
 * good, and again when an unforced event is sent.
 */
#include "analytics/dispatch/analytics_feature.h"
#include "support/engine_test.h"
#include "support/recording_network.h"

namespace test {
namespace {

using analytics::AnalyticsFeature;
using Mask = analytics::OVAnalyticsNetworkType;
using testing::ElementsAre;
using testing::IsEmpty;

using DispatchTest = EngineTest;

TEST_F(DispatchTest, AnOverridePassesTheSwitchesButNeverReachesANetworkThatWasLeftOut) {
    auto& own = RecordingNetwork::For(Mask::AshwingCloud);
    auto& crashes = RecordingNetwork::For(Mask::Backtrace);
    auto& leftOut = RecordingNetwork::For(Mask::Backtrace);
    leftOut.isSwitchedOn = false;
    auto& feature = engine::AssetObject::Create<AnalyticsFeature>();
    feature.Networks = {&own, &leftOut, &crashes};
    feature.Init(nullptr);
    // Switching it on now changes nothing, because the network was not taken in at Init; even the
    // forced event passes it by.
    leftOut.isSwitchedOn = true;

    feature.LogEvent({"both"}, Mask::NoTenjinAndAppsflyer);
    feature.LogEvent({"one"}, Mask::Backtrace);
    feature.LogEvent({"nobody"}, Mask::Tenjin | Mask::Firebase);
    feature.SetLoggingEnabled(Mask::AshwingCloud, false);
    crashes.isSwitchedOn = false;
    feature.LogEvent({"dropped"}, Mask::All);
    feature.LogEvent({"forced"}, Mask::All, true);
    // Logging is still off for this network, yet the dimension arrives: that switch held back the
    // unforced event, not this call.
    feature.SetCustomDimension(analytics::CustomDimensionType::Halvane_Profile, "p");

    EXPECT_THAT(own.Names(), ElementsAre("both", "forced"));
    EXPECT_THAT(crashes.Names(), ElementsAre("both", "one", "forced"));
    EXPECT_THAT(leftOut.Names(), IsEmpty());
    EXPECT_EQ(own.dimensions["Halvane_Profile"], "p");
    EXPECT_THAT(leftOut.dimensions, IsEmpty());
}

}  // namespace
}  // namespace test
