/*
 * Drives sign-in from a profile name in the preferences to an account token, and checks whose
 * account that token belongs to. A test sets the game state and raises the SDK events by hand, in
 * the order it wants to try, and then runs frames to let the requests and replies go through. The
 * fixture counts successes and failures from static events, and compares the token with the
 * account rows in the back end's database. Where a reply must be odd, a scripted server takes the
 * real test back end's place.
 */
#include "app/auth/account_services.h"
#include "app/auth/authentication_manager.h"
#include "app/auth/ov_authentication.h"
#include "app/auth/user_identity.h"
#include "app/scripted_server.h"
#include "engine/storage/preferences.h"
#include "game/match/core_game_controller.h"
#include "platform/android_host.h"
#include "sdk/identity/halvane_sdk_cache.h"
#include "sdk/identity/halvane_sdk_event_bridge.h"
#include "support/app_test.h"
#include "support/test_backend.h"

namespace app {
namespace {

using game::gameState;
using sdk::HalvaneSdkEventBridge;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class LoginTest : public test::AppTest {
protected:
    // Both handlers are in place before a test starts the app, so a login made during launch is
    // counted too.
    LoginTest() {
        AuthenticationManager::OnLoginSuccess.Add(&listener, [this] { ++logins; });
        AuthenticationManager::OnRequestMadeWhileAuthenticating.Add(&listener, [this] { ++failures; });
    }

    /// Ends in the frame in which the first login is sent.
    void StartLogin() {
        SignIn("anna");
        StartApp();
        // Only its state is needed, so it never wakes.
        auto& match = engine::SceneObject::Create("Match");
        match.SetActive(false);
        // Enter and State go through this static pointer without a check, so neither may be called
        // before it is set.
        game::CoreGameController::current = &match.AddComponent<game::CoreGameController>();
        Enter(gameState::onHalvaneProfileInitialLogin);
        LoadObjects(R"(<object name="A"><AuthenticationManager HashCalculator="@objects/services/signer"/></object>)");
        RunFrames();
    }

    // Changes the stored identity and nothing else. It raises no event and sets no state, so a
    // test that wants the app to notice has to do that next.
    static void SignIn(std::string_view profile) {
        engine::Preferences::SetString(sdk::HalvanePrefsConstants::HALVANE_UDID, profile);
        UserIdentity::RefreshUdid();
    }

    static void Enter(gameState state) { game::CoreGameController::current->SetState(state); }
    static gameState State() { return game::CoreGameController::current->state(); }

    /// Whose account the current token is for.
    std::string LoggedInProfile() const {
        // Account ids are numbers in the database and text in the token, hence the conversion. A
        // missing token and a token that matches no row both give "nobody".
        const auto token = AccessToken::CurrentAccessToken();
        for (const auto& row : backend.Query("SELECT id, udid FROM accounts")) {
            if (token && token->UserId == std::to_string(row.Integer(0))) return row.Text(1);
        }
        return "nobody";
    }

    platform::AndroidHost android;
    test::TestBackend backend;
    engine::Object listener;
    int logins = 0;
    int failures = 0;
};

TEST_F(LoginTest, TheFirstLoginMakesTheAccountAndNoSecretIsLoggedOrLeftInThePreferences) {
    engine::Settings::Set("developmentBuild", "true");
    StartLogin();
    RunFrames(10);

    ASSERT_EQ(LoggedInProfile(), "anna");
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(backend.Query("SELECT name FROM accounts").at(0).Text(0), "VeruzUvuvuv");

    const std::string token = AccessToken::CurrentAccessToken()->TokenString;
    // These two show that the request and its reply were logged at all. Without them the search
    // for secrets below would also pass on an empty log.
    EXPECT_THAT(log.Text(), HasSubstr("loginWithUdid.php/?appName="));
    EXPECT_THAT(log.Text(), HasSubstr("ovUserId"));
    for (const std::string& secret : {token, engine::Settings::Get("backend.privateKey"),
                                      engine::Settings::Get("backend.publicKey"), std::string("password=com")}) {
        EXPECT_THAT(log.Text(), Not(HasSubstr(secret)));
    }
    // Writes the preferences out first, so that the file read next holds the state after the
    // login.
    engine::Preferences::Save();
    EXPECT_THAT(engine::ReadFile(dataFolder / "preferences.json").value(), Not(HasSubstr(token)));
    // The token must be missing from the log and the preferences, yet still be kept: the
    // credential store has to hand back the same text.
    const auto store = engine::Java::Class("com.orvane.engineplugins.security.CredentialStore");
    EXPECT_EQ(store.Call<std::string>("get", AuthenticationPreferences::LoginAuthTokenKey), token);
}

TEST_F(LoginTest, ASwitchLogsTheNewProfileInEvenWhenTheRouterHearsOfItLast) {
    StartLogin();
    RunFrames(10);
    Enter(gameState::onEndMenu);
    // Added once the manager is loaded, so the switching state is entered from within the event
    // and not before it.
    HalvaneSdkEventBridge::OnProfileSwitched.Add(&listener, [] { Enter(gameState::onHalvaneProfileSwitching); });

    SignIn("ben");
    HalvaneSdkEventBridge::OnProfileSwitched.Invoke();
    // No frame has run since the event, so the old token has to be dropped at once and not when
    // the new login ends.
    EXPECT_EQ(LoggedInProfile(), "nobody");
    RunFrames(10);

    EXPECT_EQ(LoggedInProfile(), "ben");
    EXPECT_EQ(logins, 2);
}

TEST_F(LoginTest, ASwitchDuringALoginNeverYieldsTheOldProfilesToken) {
    StartLogin();
    RunFrames(10);
    std::vector<std::string> tokens;
    // Notes the owner at each change of the token, including its removal. Had the reply to the
    // login begun for "anna" been accepted, her name would stand in the list.
    AccessToken::OnCurrentAccessTokenSet.Add(&listener, [&] { tokens.push_back(LoggedInProfile()); });

    engine::Scenes::FindComponent<AuthenticationManager>()->LoginFlow(false);
    SignIn("ben");
    // Here the state comes before the event, the other way round from the test above.
    Enter(gameState::onHalvaneProfileSwitching);
    HalvaneSdkEventBridge::OnProfileSwitched.Invoke();
    RunFrames(10);

    EXPECT_THAT(tokens, ElementsAre("nobody", "ben"));
    EXPECT_FALSE(AuthenticationManager::ShouldReLogin());
}

TEST_F(LoginTest, ASignOutDuringALoginDropsItAndTheNextSignInLogsIn) {
    StartLogin();
    // No frames have run since the login was sent, so the sign-out comes while it is still waiting
    // for its reply.
    Enter(gameState::onHalvaneProfileSignedOut);
    HalvaneSdkEventBridge::OnAccessFailed.Invoke();
    RunFrames(10);
    EXPECT_EQ(LoggedInProfile(), "nobody");
    EXPECT_EQ(State(), gameState::onHalvaneProfileSignedOut);

    SignIn("ben");
    HalvaneSdkEventBridge::OnAccessNew.Invoke();
    RunFrames(10);
    EXPECT_EQ(LoggedInProfile(), "ben");
}

TEST_F(LoginTest, WithoutABackEndThePlayerReachesTheMenuAtLaunchAndAfterSigningInAgain) {
    backend.Stop();
    StartLogin();
    RunFrames(10);
    EXPECT_EQ(State(), gameState::onEndMenu);

    // Leaves the menu first, so that finding it again below proves that the second attempt reached
    // it too.
    Enter(gameState::onHalvaneProfileSignedOut);
    HalvaneSdkEventBridge::OnAccessFailed.Invoke();
    HalvaneSdkEventBridge::OnAccessNew.Invoke();
    RunFrames(10);

    EXPECT_EQ(State(), gameState::onEndMenu);
    EXPECT_EQ(AccessToken::CurrentAccessToken(), nullptr);
    // Being offline does not count as a failed login, whereas a reply that turns the login down
    // does, as the next test shows.
    EXPECT_EQ(failures, 0);
}

TEST_F(LoginTest, ALoginThatIsTurnedDownStillEndsInTheMenu) {
    // Built after the fixture's back end and before the launch, so its address is the one in the
    // settings when the app starts. Until told otherwise it answers 404.
    test::ScriptedServer server;
    // A bad HTTP status, an error in the text form, and a well-formed success that carries a user
    // id but no token.
    const std::pair<const char*, int> replies[] = {
        {"busy", 503}, {"Error::7::bad hash", 200}, {R"({"status":"ok","result":{"ovUserId":"1"}})", 200}};
    StartLogin();
    RunFrames(10);

    for (const auto& [body, status] : replies) {
        server.AnswerWith(body, status);
        // The counter goes back to zero for each reply, so failures from the launch or an earlier
        // reply don't add up.
        failures = 0;
        Enter(gameState::onHalvaneProfileSwitching);
        HalvaneSdkEventBridge::OnProfileSwitched.Invoke();
        RunFrames(10);
        EXPECT_EQ(failures, 1) << body;
        EXPECT_EQ(State(), gameState::onEndMenu) << body;
    }
    EXPECT_EQ(logins, 0);
}

TEST_F(LoginTest, AnAccountThatStaysMissingIsMadeOnlyOnce) {
    test::ScriptedServer server;
    server.AnswerWith([](const httplib::Request& request, httplib::Response& response) {
        // Login keeps reporting a missing account even after creation has been answered with
        // success, which could go round for ever.
        const bool isLogin = request.path.ends_with("loginWithUdid.php");
        response.set_content(isLogin ? "Error::500024::none" : R"({"status":"ok","result":{}})", "text/plain");
    });
    StartLogin();
    RunFrames(30);

    EXPECT_EQ(server.Posts("createWithUdid").size(), 1u);
    // One login finds no account, one creation follows, and the second login fails for good. The
    // thirty frames leave time for a further round to show up.
    EXPECT_EQ(server.Posts("loginWithUdid").size(), 2u);
    EXPECT_EQ(failures, 1);
}

TEST_F(LoginTest, TheServiceCallsMakeLogInToAndDeleteAnAccount) {
    SignIn("anna");
    StartApp();
    const auto serviceFor = [](const char* script) -> Service& {
        auto& service = engine::AssetObject::Create<Service>();
        service.Config.ServicePath = fmt::format("orvaneAuthentication/{}WithUdid.php", script);
        service.OverrideHashCalculator(&engine::AssetObject::Load<HashCalculator>("objects/services/signer"));
        service.HashKey = "udid";
        return service;
    };
    LoginWithUDIDInternal login(serviceFor("login"));
    CreateWithUDIDInternal create(serviceFor("create"));
    DeleteWithUDIDInternal remove(serviceFor("delete"));
    std::vector<std::string> outcomes;
    // Both callbacks append to one list, so a call that ended twice or not at all would shift the
    // sequence checked at the end.
    const auto listenTo = [&](auto& call) {
        call.Complete.Add([&](const core::JsonMap& data) { outcomes.push_back(data.Contains("token") ? "in" : "ok"); });
        call.Failed.Add([&](const std::string&, auto result) { outcomes.push_back(engine::EnumName(result)); });
    };
    listenTo(login);
    listenTo(create);
    listenTo(remove);

    const std::function<void()> logIn = [&] { login.LoginWithUDID(); };
    const std::function<void()> make = [&] { create.CreateWithUDID(UserGlobalData()); };
    const std::function<void()> drop = [&] { remove.DeleteWithUDID(); };
    // Each step gets its own frames, so that a call has ended before the next one depends on its
    // effect.
    for (const auto& step : {logIn, make, make, logIn, drop, drop}) {
        step();
        RunFrames(5);
    }
    // Logging in fails before the account exists, the second creation finds the first one's
    // account, and the second deletion finds nothing left.
    EXPECT_THAT(outcomes, ElementsAre("InvalidUserId", "ok", "UserExists", "in", "ok", "InvalidUserId"));
}

TEST_F(LoginTest, NoUdidIsStoredBeforeAProfileHasSignedIn) {
    StartApp();
    // The app was started without SignIn, so asking for the identifier must give an empty text and
    // must not make one up and store it.
    EXPECT_EQ(UserIdentity::UniqueIdentifier(), "");
    EXPECT_FALSE(engine::Preferences::HasKey(sdk::HalvanePrefsConstants::HALVANE_UDID));

    RunFrames(6);
    EXPECT_FALSE(AppConfig::IsUsingBinaryConfig()) << "the configuration is served to an empty udid too";
}

}  // namespace
}  // namespace app
