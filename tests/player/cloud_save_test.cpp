/*
 * Plays the whole game against a back end that outlives its launches and checks how progress
 * travels between devices, profiles and the cloud copy. A device is a data folder of its own: the
 * running game is closed, which may send a last upload, the options are changed, and a launch then
 * merges what the folder and the cloud hold. Some tests also reach into the back end's database,
 * routes or requests to spoil a copy or force a reply. Answers arrive while frames run.
 */
#include <set>

#include "app/auth/access_token.h"
#include "app/auth/authentication_manager.h"
#include "app/context/application_info.h"
#include "app/net/hash_calculator.h"
#include "app/net/ov_server_request.h"
#include "engine/app/application.h"
#include "engine/app/settings.h"
#include "engine/scene/scene.h"
#include "player/cloud/cloud_save_manager.h"
#include "player/cloud/cloud_save_requests.h"
#include "player/credits/credits_info.h"
#include "player/player_test.h"
#include "player/reset/game_reset_helper.h"
#include "sdk/identity/halvane_sdk_event_bridge.h"
#include "support/test_backend.h"
#include "ui/shell/game_manager.h"

namespace player {
namespace {

using core::Json;
using core::JsonMap;
using testing::Contains;
using testing::HasSubstr;

class CloudSaveTest : public test::PlayerTest {
protected:
    /// Launches the game a minute later, on the device of that name.
    void Use(const std::string& device, bool isOnline = true) {
        ChooseDevice(device, isOnline);
        LaunchToMenu();
    }
    /// The options of a launch a minute later on that device.
    void ChooseDevice(const std::string& device, bool isOnline = true) {
        // The game is closed before the options change, so that what it saves and sends while
        // quitting still belongs to the old device.
        Close();
        options.engine.dataPath = dataFolder / device;
        *options.engine.unixTime += 60;
        options.backend = isOnline ? std::nullopt : std::optional("off");
        const std::string settings = backend.server->GetKeys().ClientSettings(backend.server->Url());
        ASSERT_FALSE(engine::WriteFile(options.engine.dataPath / "settings.json", settings));
    }

    static CloudSaveManager& Cloud() { return *ui::GameManager::Current->CloudSaveManager; }
    // Reads the copy of the first account, which is player-1's where two have signed in. Before a
    // first upload there is no row to read.
    std::string Stored() { return backend.Query("SELECT data FROM cloud_saves ORDER BY account").at(0).Text(0); }
    // Replaces the copy of every account, as the statement has no WHERE, and does nothing before a
    // first upload has made a row.
    void Store(const Json& cloudObject) {
        backend.server->WithSite([&](backend::Site& site) {
            site.database.Execute("UPDATE cloud_saves SET data = ?", {cloudObject.Dump()});
        });
    }

    /// The error's code, or 0.
    std::int64_t Call(std::string_view path, std::vector<app::QueryItem> fields) {
        std::optional<std::int64_t> code;
        // The first field's name goes to the request along with the signer, so fields must not be
        // empty and their order counts. A request that gets no answer gives -1, which can't pass
        // for the 0 of a success.
        auto& signer = engine::AssetObject::Load<app::HashCalculator>("objects/services/signer");
        app::OVServerRequest(app::BackendUrl(path), &signer, fields.front().Name, fields, 15)
            .Execute([&](const JsonMap&) { code = 0; }, [&](const std::string&, std::int64_t error) { code = error; });
        EXPECT_TRUE(RunUntil([&] { return code.has_value(); }));
        return code.value_or(-1);
    }

    test::TestBackend backend;
};

TEST_F(CloudSaveTest, ProgressOnTwoDevicesMeetsOnBothAlsoAfterPlayingOffline) {
    Use("one");
    Achieve(700, 1012);
    Use("one");
    Use("two");
    EXPECT_EQ(Best(), 700);

    Use("two", false);
    Achieve(900, 1013);
    Settings().SetIsMusicEnabled(false);
    Use("one", false);
    Achieve(800, 1014);

    // Two rounds are needed. In the first, one brings its 800 to the cloud and two merges that
    // with its 900; in the second, one gets the 900 back. Best takes the higher score, skins are
    // joined, and the music setting changed on two reaches one.
    for (const char* device : {"one", "two"}) Use(device);
    for (const char* device : {"one", "two"}) {
        Use(device);
        EXPECT_EQ(std::pair(Best(), Settings().IsMusicEnabled()), std::pair(900, false)) << device;
        EXPECT_THAT(LocalUser::UnlockedSkins(), testing::IsSupersetOf({1012, 1013, 1014})) << device;
    }
}

TEST_F(CloudSaveTest, AQuestBegunSinceTheLastUploadIsNotTakenBackByTheOlderCopy) {
    Use("one");
    Use("one", false);
    // The change is made offline, so the cloud still holds the quest of the first launch when the
    // next one downloads it; the local 111 has to win.
    LocalUser::Update([] { LocalUser::SetLastQuestSkinID(111); });
    Use("one");
    EXPECT_EQ(LocalUser::LastQuestSkinID(), 111);
    // Once uploaded, another device's later quest is taken as ever.
    Cloud().UploadCloudsaveData();
    RunSeconds(1);
    Use("two");
    LocalUser::Update([] { LocalUser::SetLastQuestSkinID(113); });
    Cloud().UploadCloudsaveData();
    RunSeconds(1);
    Use("one");
    EXPECT_EQ(LocalUser::LastQuestSkinID(), 113);
}

TEST_F(CloudSaveTest, WhatChangedReachesTheCopyAfterTheResultsAtAPauseAndAtTheQuit) {
    // Read from the copy itself, as a quit would upload too.
    const auto storedBest = [&] {
        // A copy that lacks the score gives -1, which can't be taken for a Best of 0.
        return Json::Parse(Stored())["saveData"]["metrics_data"]["Score"]["Best"].ToInt().value_or(-1);
    };
    Use("one");
    // What the rest of the frame stores goes up with it.
    Cloud().UploadChangesSoon();
    Achieve(700, 1012);
    RunSeconds(1);
    EXPECT_EQ(storedBest(), 700) << "after the results";

    // The copy under way was taken before the change, which goes up once it has arrived.
    Cloud().UploadCloudsaveData();
    Metrics().UpdateMetric(MetricType::Score, 750, true);
    Metrics().FinalizeMetrics(MetricType::Score);
    // Asked for while the other upload is under way, this must be remembered, not dropped, or the
    // copy would stay at 700.
    CloudSaveManager::UploadChanges();
    RunSeconds(1);
    EXPECT_EQ(storedBest(), 750) << "after the results, during a sync";

    Achieve(800, 1014);
    engine::Application::SendPause(true);
    RunSeconds(1);
    EXPECT_EQ(storedBest(), 800) << "at a pause";
    engine::Application::SendPause(false);
    Use("two");
    EXPECT_EQ(Best(), 800);

    // Closed at once, before a frame could send anything.
    Achieve(900, 1015);
    // Use closes two first. One has no more than 800 of its own, so a Best of 900 shows that the
    // quit did upload.
    Use("one");
    EXPECT_EQ(Best(), 900);
    EXPECT_THAT(LocalUser::UnlockedSkins(), testing::IsSupersetOf({1012, 1014, 1015}));
}

TEST_F(CloudSaveTest, ALoginInTheMiddleOfAMatchNeitherRollsItBackNorMixesInAnothers) {
    Use("one");
    Achieve(10, 1012);
    Use("two");
    Metrics().UpdateMetric(MetricType::Kill, 40, true);
    Achieve(700, 1013);
    Cloud().UploadCloudsaveData();
    RunSeconds(1);

    Use("one", false);
    StartMatch();
    Metrics().OnEnemyElimination(game::GameType::Normal);
    LocalUser::IncrementDailyChallengeAttempts();
    // The back end is reached only now, with the match running, so the login's download meets a
    // kill and an attempt that the cloud has not seen.
    backend.Connect();
    engine::Scenes::FindComponent<app::AuthenticationManager>()->LoginFlow(true);
    ASSERT_TRUE(RunUntil([] { return Best() == 700; }, 2));

    // Best comes from the cloud, while Current and Total keep the single kill of the running
    // match.
    EXPECT_EQ(Metrics().GetMetricValue(MetricType::Kill), (MetricValue{.Current = 1, .Best = 40, .Total = 1}));
    EXPECT_EQ(LocalUser::DailyChallengeAttempts(), 1);
}

// A back end whose accounts are all taken by players seen lately refuses a new one; the game plays on without a login,
// and its progress reaches the cloud once a later start finds room.
TEST_F(CloudSaveTest, ANewPlayerThatAFullBackEndRefusesKeepsPlayingAndSavesLater) {
    // The 100000 rows are marked as seen now, so none of them counts as abandoned and no place can
    // be freed for the newcomer.
    backend.server->WithSite([](backend::Site& site) {
        site.database.Execute(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
            "INSERT INTO accounts (app, udid, password_hash, name, global_data, created, seen) "
            "SELECT 'a', 'other' || i, '', '', '', ?1, ?1 FROM n",
            {site.Now()});
    });
    // Before the menu, the ended event's last chance may be offered.
    const auto launch = [&](const char* device) {
        ChooseDevice(device);
        Launch();
        TapThrough("onEndMenu", {"Close"});
    };
    launch("one");
    EXPECT_FALSE(app::AccessToken::CurrentAccessToken());
    Achieve(700, 1012);
    EXPECT_EQ(Best(), 700);

    backend.server->WithSite(
        [](backend::Site& site) { site.database.Execute("DELETE FROM accounts WHERE app = 'a'"); });
    launch("one");
    EXPECT_TRUE(app::AccessToken::CurrentAccessToken());
    // Device two has no progress of its own, so its 700 can only have come through the cloud.
    launch("two");
    EXPECT_EQ(Best(), 700);
}

TEST_F(CloudSaveTest, AProfileThatIsNewOnThisDeviceNeverReplacesItsCopyUnseen) {
    Use("home");
    SignInAs("player-2", [&] { Access().AddProfile(); });
    Achieve(700, 1012);
    Use("home");
    const auto copy = [&] { return backend.Query("SELECT data FROM cloud_saves ORDER BY account").at(1).Text(0); };

    // Home's last copy, sent as it quit.
    Use("away");
    const std::string before = copy();
    // SignInAs would tap Sync where it is offered; here the sync is skipped, so the menu opens
    // with an empty profile whose cloud copy has not been looked at.
    Access().AddProfile();
    Play("until profile player-2\nframes 90");
    Cloud().SkipToMainMenu();
    // Losing focus is a moment for an upload, and sending the new profile now would put its score
    // of 0 over the 700.
    Play("until state onEndMenu\nevent blur\nframes 30");
    EXPECT_EQ(copy(), before);

    // The copy is older than this device's last upload, which was the other profile's.
    Play("event focus\nframes 30");
    EXPECT_EQ(Best(), 700);
}

TEST_F(CloudSaveTest, ADownloadThatOutlivesTheSignInDoesNotOpenTheMenu) {
    Use("one");
    Cloud().LoadCloudSaveData();
    // No frame runs between the two calls, so the download is still open when the sign-in ends and
    // is answered afterwards.
    sdk::HalvaneSdkEventBridge::OnAccessFailed.Invoke();
    RunSeconds(1);
    EXPECT_EQ(Probe("state"), "onHalvaneProfileSignedOut");
}

TEST_F(CloudSaveTest, ACreditWaitsForItsOwnPlayer) {
    Use("one");
    Achieve(10, 1012);
    SignInAs("player-2", [&] { Access().AddProfile(); });
    // The credit names player-1 but arrives while player-2 plays. It must neither raise this
    // player's Best nor be lost before player-1 returns, whose 10 then becomes 5000.
    RedeemCreditsCompleteEvent late;
    late.Credits = {{.uid = "player-1", .type = "score", .amount = 5000}};
    app::GlobalObserver::NotifyObservers(late);
    EXPECT_EQ(Best(), 0);

    SignInAs("player-1", [&] { Access().Pick("player-1"); });
    EXPECT_EQ(Best(), 5000);
}

TEST_F(CloudSaveTest, ACreditThatWaitsOutlivesTheLaunch) {
    Use("one");
    Achieve(10, 1012);
    StartMatch();
    RedeemCreditsCompleteEvent during;
    during.Credits = {{.uid = "player-1", .type = "skin", .amount = 1, .metaData = "20"}};
    app::GlobalObserver::NotifyObservers(during);
    EXPECT_FALSE(LocalUser::IsSkinUnlocked(20)) << "not before the menu";

    // The quit cuts the match off, so the credit has to be stored: it is granted in the next
    // launch's menu.
    Use("one");
    EXPECT_TRUE(LocalUser::IsSkinUnlocked(20));
    ASSERT_TRUE(RunUntil([] { return testing::Value(Buttons(), Contains("AlertAccept")); }, 2));
    Play("tap AlertAccept");
    Use("one");
    EXPECT_FALSE(RunUntil([] { return testing::Value(Buttons(), Contains("AlertAccept")); }, 2)) << "granted twice";
}

TEST_F(CloudSaveTest, AResetReachesTheOtherDeviceWithANotice) {
    Use("one");
    Achieve(700, 1012);
    Use("one");
    Use("two");
    GameResetHelper::ResetGame({});
    RunSeconds(1);
    EXPECT_EQ(Best(), 0);

    // One still has 700 and the skin in its own folder. A plain merge would keep the higher score,
    // so the reset has to outrank what it meets there.
    Use("one");
    EXPECT_EQ(Best(), 0);
    EXPECT_FALSE(LocalUser::IsSkinUnlocked(1012));
    EXPECT_THAT(Texts(), Contains(HasSubstr("another device")));
}

TEST_F(CloudSaveTest, AMalformedCopyChangesNothingAndStillEndsTheLogin) {
    Use("rich");
    Achieve(700, 1012);
    Use("rich");
    const JsonMap sound = Json::Parse(Stored())["saveData"].AsMap();
    const auto spoiled = [&](const char* part, Json value) {
        JsonMap payload = sound;
        payload.Set(part, std::move(value));
        return JsonMap{{"saveData", payload}, {"timestamp", 1}};
    };
    JsonMap metrics = sound["metrics_data"].AsMap();
    metrics.Set("Kill", JsonMap{{"Best", "many"}});

    // The copies are no object at all, one without a timestamp, and three with a single bad part.
    // In those three the other parts could be read, yet a copy is taken whole or not at all.
    const Json copies[] = {"text", JsonMap{{"saveData", sound}}, spoiled("user_data", "!"),
                           spoiled("metrics_data", metrics), spoiled("game_settings", "!")};
    for (const Json& copy : copies) {
        // Closing comes before Store because the quit may upload: if Use did the closing, that
        // upload would replace the malformed copy.
        Close();
        Store(copy);
        Use("poor");
        EXPECT_EQ(Best(), 0);
        EXPECT_FALSE(LocalUser::IsSkinUnlocked(1012));
    }
    EXPECT_THAT(log.Text(), HasSubstr("Failed to parse cloudObject"));
}

TEST_F(CloudSaveTest, WithTheSwitchOffTheCloudCopyIsLeftAlone) {
    Use("one");
    Achieve(700, 1012);
    Use("one");
    const std::string before = Stored();
    backend.OverrideTable("main/FeaturesConfig", R"([{"Key":"CloudSaveEnabled","Value":0}])");
    RunFrames();
    Use("two");
    // Whatever one sent as it closed is overwritten, so the comparison starts from a known text.
    // It relies on Dump giving back the text that was parsed.
    Store(Json::Parse(before));
    Achieve(5, 1013);
    Cloud().LoadCloudSaveData();
    RunSeconds(1);
    Cloud().OverwriteCloudSaveData();
    RunSeconds(1);
    EXPECT_EQ(Stored(), before);
    EXPECT_FALSE(CloudSaveManager::IsLoading());
}

TEST_F(CloudSaveTest, OverlappingUploadsAreAllAnsweredAndTheNewestStays) {
    Use("one");
    std::vector<bool> answers;
    const auto upload = [&](int number) {
        CloudSaveRequests::UploadEncryptedUserStringData({{"number", number}},
                                                         [&](bool succeeded) { answers.push_back(succeeded); });
    };
    // The three are started without a frame between them, so they overlap; each must still get its
    // own answer, and the copy must end at 3.
    for (const int number : {1, 2, 3}) upload(number);
    RunSeconds(1);
    EXPECT_EQ(Json::Parse(Stored())["saveData"]["number"].AsInt(), 3);

    app::AccessToken::SetCurrentAccessToken(std::make_shared<app::AccessToken>("1", "forged"));
    upload(4);
    RunSeconds(1);
    EXPECT_EQ(answers, (std::vector{true, true, true, false}));
}

TEST_F(CloudSaveTest, AnUploadCountsOnlyWhenTheServerSaysItKeptTheCopy) {
    Use("one");
    const auto answer = [&](std::string body) {
        // The body is captured by value because the handler stays in the router after this call. A
        // later answer takes the place of the earlier one.
        backend.server->WithSite([body](backend::Site& site) {
            site.router.Post("/orvaneMultiplayer/updateUserShareDataLarge.php",
                             [body](const backend::Request&) { return backend::Reply{.body = body}; });
        });
    };
    // Only a status of ok counts. A body without an error is not enough, as null shows, and a
    // missing result does no harm.
    const std::pair<const char*, bool> replies[] = {
        {"<html>", false},
        {"", false},
        {"null", false},
        {R"({"status":"error","error":{"code":5,"message":"full"}})", false},
        {R"({"error":{"code":5,"message":"full"}})", false},
        {R"({"error":{"code":"507001","message":"The cloud saves are full: try again later","details":""}})", false},
        {R"({"status":"ok"})", true},
        {R"({"status":"ok","result":{}})", true},
    };
    for (const auto& [reply, kept] : replies) {
        answer(reply);
        std::optional<bool> outcome;
        CloudSaveRequests::UploadEncryptedUserStringData({{"number", 1}}, [&](bool succeeded) { outcome = succeeded; });
        ASSERT_TRUE(RunUntil([&] { return outcome.has_value(); }, 5)) << reply;
        EXPECT_EQ(*outcome, kept) << reply;
    }

    // Only an upload that arrived may forget what was changed here since the last one.
    LocalUser::SetPlayerName("Mine");
    answer("<html>");
    Cloud().UploadCloudsaveData();
    RunSeconds(1);
    EXPECT_TRUE(User::ChangedPlayerName.Val());
    EXPECT_FALSE(CloudSaveManager::IsLoading());
    answer(R"({"status":"ok","result":{}})");
    Cloud().UploadCloudsaveData();
    RunSeconds(1);
    EXPECT_FALSE(User::ChangedPlayerName.Val());
}

TEST_F(CloudSaveTest, TheBackEndRefusesAnotherAccountsSave) {
    Use("one");
    const std::string victim = app::AccessToken::CurrentAccessToken()->UserId;
    SignInAs("player-2", [&] { Access().AddProfile(); });
    const auto token = app::AccessToken::CurrentAccessToken();
    ASSERT_NE(token->UserId, victim);
    const std::string before = Stored();

    // The token stays player-2's; sender is who the request claims to be, and owner is whose copy
    // it is after.
    const auto fields = [&](const std::string& sender, const std::string& owner) {
        return std::vector<app::QueryItem>{{"ovUserId", sender},
                                           {"authToken", token->TokenString},
                                           {"type", "p:cloudSaveData"},
                                           {"getDataForovUserId", owner},
                                           {"userDataS3", "{}"}};
    };
    constexpr std::string_view Read = "orvaneMultiplayer/getUserShareData.php";
    // The first call succeeds, which shows that the fields are well formed, so the refusals after
    // it are due to the IDs. Neither naming another owner nor also claiming to be the victim
    // helps.
    EXPECT_EQ(Call(Read, fields(token->UserId, token->UserId)), 0);
    EXPECT_EQ(Call(Read, fields(token->UserId, victim)), backend::BadToken);
    EXPECT_EQ(Call(Read, fields(victim, victim)), backend::BadToken);
    EXPECT_EQ(Call("orvaneMultiplayer/updateUserShareDataLarge.php", fields(victim, victim)), backend::BadToken);
    EXPECT_EQ(Stored(), before);
}

TEST_F(CloudSaveTest, GrantedCreditsArriveOnceEachWithItsOwnAlert) {
    Use("one");
    Achieve(10, 1012);
    const auto grant = [&](const char* password, std::string type, const char* amount, const char* metadata) {
        return Call("orvaneCredits/grantCredit.php",
                    {{"password", password},
                     {"appNameType", app::ApplicationInfo::RedeemCreditsAppName() + "_" + type},
                     {"amount", amount},
                     {"metadata", metadata},
                     {"uniqueid", "player-1"}});
    };
    EXPECT_EQ(grant("code", "score", "9", ""), backend::BadToken) << "no access code is set yet";
    // The setting is in force for the next call without a restart; until it is set, even a
    // matching password is refused.
    engine::Settings::Set("credits.accessCode", "code");
    EXPECT_EQ(grant("wrong", "score", "9", ""), backend::BadToken);
    EXPECT_EQ(grant("code", "score", "5000", ""), 0);
    EXPECT_EQ(grant("code", "skin", "1", "20,x,123456"), 0);
    EXPECT_EQ(grant("code", "skin", "1", "21"), 0);

    Use("one");
    std::set<std::vector<std::string>> screens;
    const auto offers = [](const char* button) { return testing::Value(Buttons(), Contains(button)); };
    while (RunUntil([&] { return offers("AlertAccept") || offers("Close"); }, 2)) {
        // The running event's announcement takes its turn among them; the player closes it.
        if (!offers("AlertAccept")) {
            Play("tap Close\n frames 30");
            continue;
        }
        ASSERT_TRUE(screens.insert(Texts()).second);
        Play("tap AlertAccept");
    }
    // Three grants were accepted, one for the score and two for skins. The list 20,x,123456 still
    // makes a single alert.
    EXPECT_EQ(screens.size(), 3u);

    Use("one");
    EXPECT_EQ(Best(), 5000);
    EXPECT_THAT(LocalUser::UnlockedSkins(), testing::IsSupersetOf({20, 21}));
    EXPECT_THAT(Buttons(), testing::Not(Contains("AlertAccept")));
}

}  // namespace
}  // namespace player
