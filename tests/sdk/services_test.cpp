/*
 * These tests run the SDK's services against the `AndroidHost` that `SdkTest` starts. Messages
 * enter through the Java callback proxy or through the host's access service, wait until frames
 * run, and then show up as events, log lines or results. Calls in the other direction are checked
 * in the reports the host collects and in the crash file written to disk.
 */
#include <future>

#include "core/json/json.h"
#include "engine/describe/enum_names.h"
#include "sdk/access/access_api.h"
#include "sdk/achievements/achievements_api.h"
#include "sdk/crash/crash_reporter.h"
#include "sdk/notifications/notifications_api.h"
#include "sdk/profiles/profiles_api.h"
#include "sdk/sdk_test.h"
#include "sdk/telemetry/telemetry_api.h"

namespace sdk {
namespace {

using platform::SdkReport;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// `eventMsg` is itself a string, so a JSON body is escaped here and has to be parsed a second time
// by the receiver. That is why a message can be readable while its body is not.
std::string Message(const std::string& id, const std::string& body = "") {
    return core::Json(core::JsonMap{{"eventId", id}, {"eventMsg", body}}).Dump();
}

// A second SDK is created after the host is gone, while the fixture's own instance stays as it
// was. The request's value is read without running a frame, so it has to be complete on return,
// and the hidden event must already have fired once by then.
TEST_F(SdkTest, WithoutAJavaSideEveryServiceDoesNothing) {
    EXPECT_TRUE(Sdk().IsTelemetryFeatureSupported());
    host.reset();
    const auto sdk = Initialization::CreateSdk();
    int hidden = 0;
    sdk->AccessApi().OnHalvaneUIHidden.Add([&] { ++hidden; });

    EXPECT_EQ(sdk->AccessApi().RequestPlayerAccess().Value()->Data.PlayerId, "NoOpPlayerId");
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(sdk->ProfilesApi().GetCurrentProfile().Data->PlayerID, "0");
    EXPECT_EQ(sdk->SdkVersion(), "unversioned");
    EXPECT_FALSE(sdk->IsTelemetryFeatureSupported());
}

TEST_F(SdkTest, ThreadsThatRaceForAServiceGetTheSameOne) {
    std::vector<std::future<IAccessApi*>> askers;
    // `std::launch::async` forces real threads; with the default policy a call could be put off
    // until `get()` and run here one after another, with no race.
    for (int i = 0; i < 8; ++i) askers.push_back(std::async(std::launch::async, [] { return &Sdk().AccessApi(); }));
    for (auto& asker : askers) EXPECT_EQ(asker.get(), &Sdk().AccessApi());
}

// The kind of event follows from comparing the two players. A `null` before means access was
// gained and an empty id after means it was lost. With the same id, a change from guest to member
// is a membership change, but the unknown status "royal" gives `PlayerSwitched`. Ids are compared
// with case, so "a" and "A" are two players.
TEST(AccessEvents, AreClassifiedByBothSides) {
    const std::string guest = R"({"playerId":"a","membershipStatus":"GUEST"})";
    const std::string member = R"({"playerId":"a","membershipStatus":"member"})";
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"null", member, "AccessGained"},
        {member, R"({"playerId":""})", "AccessLost"},
        {guest, member, "MembershipStatusChanged"},
        {guest, R"({"playerId":"a","membershipStatus":"royal"})", "PlayerSwitched"},
        {guest, R"({"playerId":"A","membershipStatus":"MEMBER"})", "PlayerSwitched"},
    };
    for (const auto& [previous, current, expected] : cases) {
        const std::string text = "{\"previous\":" + previous + ",\"current\":" + current + "}";
        EXPECT_EQ(engine::EnumName(EventParser::EventFromString(text).EventType()), expected) << text;
    }
    EXPECT_EQ(EventParser::MapMembershipStatus("registered_guest"), MembershipStatus::RegisteredGuest);
}

TEST_F(SdkTest, AnUnknownEventEndsTheFrameAndAnUnreadableOneIsDropped) {
    const engine::JavaObject callback = AndroidCallback(Sdk()).Proxy();
    for (const std::string& message : {std::string("{not json"), Message("onHalvaneUiVisible"), Message("onSurprise"),
                                       Message("onHalvaneUiHidden")}) {
        // The calls only queue the messages: the listeners below are added afterwards and still
        // hear them.
        callback.Call("onHvEvent", message);
    }
    std::vector<std::string> heard;
    Sdk().AccessApi().OnHalvaneUIShown.Add([&] { heard.push_back("shown"); });
    Sdk().AccessApi().OnHalvaneUIHidden.Add([&] { heard.push_back("hidden"); });

    // In the first frame "{not json" is dropped, the visible event is delivered, and "onSurprise"
    // logs an error and ends the handling. The hidden event behind it stays queued for the second
    // frame.
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("shown"));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("onSurprise")));
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("shown", "hidden"));
}

// Each message leaves its trace in the log: the profile has only a handle, the friend's body is
// cut off after "{", and the presence is complete. The number 2 for `isPlayingSameGame` is read as
// false.
TEST_F(SdkTest, TheProfileAndSocialChannelsAreDrained) {
    const engine::JavaObject callback = AndroidCallback(Sdk()).Proxy();
    callback.Call("onProfileEvent", Message("onProfileUpdated", R"({"handle":"Ann"})"));
    callback.Call("onSocialEvent", Message("onFriendAdded", "{"));
    callback.Call("onSocialEvent",
                  Message("onPresenceUpdated", R"({"playerId":"p","status":"online","isPlayingSameGame":2})"));
    RunFrames();
    EXPECT_THAT(log.Text(), HasSubstr("ProfileFromEventMsg missing required fields."));
    EXPECT_THAT(log.Text(), HasSubstr("Failed to parse eventMsg: "));
    EXPECT_THAT(log.Text(), HasSubstr("onPresenceUpdatedEvent PresenceInfo(p, Online, False)"));
}

TEST_F(SdkTest, TelemetryAndNotificationsReachTheLibraryButNoTokenIsKept) {
    Sdk().TelemetryApi().LogEvent(NewGameStart());
    Sdk().TelemetryApi().LogEvent(FirstTimeUserExperienceStepComplete(1, "a \"b\"", std::nullopt));
    Sdk().TelemetryApi().LogEvent(ProgressCheckpointComplete(2.5, "n", "t", ""));
    Sdk().TelemetryApi().LogEvent(Custom("mine", "{broken"));
    Sdk().NotificationsApi().HandleNotificationEvent(NotificationEvent::Scheduled, "payload");
    Sdk().NotificationsApi().RegisterNotificationToken("s3cret");

    // The order of the reports is checked too. An optional value of `nullopt` leaves its key out,
    // while an empty text is kept as `"checkpointDesc":""`. The broken body of a custom event
    // passes through unchanged, and the token's report has an empty body.
    EXPECT_THAT(host->gamesSdk.Reports(),
                ElementsAre(SdkReport{"game.inGame.NewGameStart", "{}"},
                            SdkReport{"game.inGame.FTUEStepComplete", R"({"stepNumber":1.0,"stepName":"a \"b\""})"},
                            SdkReport{"game.inGame.ProgressCheckpointComplete",
                                      R"({"checkpointNumber":2.5,"checkpointName":"n","checkpointType":"t",)"
                                      R"("checkpointDesc":""})"},
                            SdkReport{"mine", "{broken"}, SdkReport{"messaging.5", "payload"},
                            SdkReport{"messaging.token", ""}));
    EXPECT_THAT(log.Text(), Not(HasSubstr("s3cret")));
}

TEST_F(SdkTest, AnAchievementIsUnlockedOnlyForASignedInPlayer) {
    const auto unlocked = Sdk().AchievementsApi().UnlockAchievement("First");
    // The sign-out falls between the two requests, and frames run only afterwards. The first
    // request therefore succeeds although the player is gone by the time its result is read.
    Access().SignOut();
    const auto refused = Sdk().AchievementsApi().UnlockAchievement("Second");
    RunFrames(2);
    EXPECT_EQ(unlocked.Value().value().Data->Name, "First");
    EXPECT_TRUE(refused.Value().value().Error);
}

TEST_F(SdkTest, CrashReportsFollowThePlayerAndCarryBreadcrumbs) {
    EXPECT_EQ(host->crashClient.Draft().attributes.size(), 8u);
    Sdk().CrashReportingApi().AddAttribute("level", "1");
    Sdk().CrashReportingApi().AddAttribute("level", "2");
    Sdk().CrashReportingApi().LeaveBreadcrumb("crumb");
    Access().AddProfile();
    // The new profile needs these frames to reach the crash attributes; the exception must come
    // after them for the report to name "player-2".
    RunFrames(2);
    engine::Guarded("a test", [] { throw std::runtime_error("boom"); });

    const auto report = core::Json::Parse(engine::ReadFile(dataFolder / "crashes/report-1.json").value());
    EXPECT_THAT(report["error"].AsText(), HasSubstr("boom"));
    EXPECT_EQ(report["submissionUrl"].AsText(), "/halvane/wrigglehall/json");
    EXPECT_EQ(report["attributes"][AttributeKeys::PlayerID].AsText(), "player-2");
    EXPECT_EQ(report["attributes"][AttributeKeys::NativeSdkVersion].AsText(), Sdk().SdkVersion());
    // Adding an attribute under a used key replaces its value, so "2" wins over "1".
    EXPECT_EQ(report["attributes"]["level"].AsText(), "2");
    EXPECT_EQ(report["breadcrumbs"].Dump(), R"(["crumb"])");
}

}  // namespace
}  // namespace sdk
