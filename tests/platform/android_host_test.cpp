/*
 * Calls the Java classes that AndroidHost provides through the engine's bridge, and checks their
 * answers, the overlay and notices they put on screen, and what they keep on disk. The fixture
 * holds a host and an initialised library object. Tests act through Java calls or taps and read
 * the result from the visible interface, the current player id or the host's own state. Relaunch
 * restarts the engine and connects again, so whatever is still known afterwards came from the data
 * folder.
 */
#include "platform/android_host.h"

#include "engine/app/application.h"
#include "engine/app/project.h"
#include "engine/base/threads.h"
#include "engine/ui/inspection.h"
#include "engine/ui/ui_language.h"
#include "support/ui_test.h"

namespace platform {
namespace {

using engine::Java;
using engine::JavaObject;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class AndroidHostTest : public test::UiTest {
protected:
    AndroidHostTest() { Connect(); }

    // The bridge answers only while a host exists, so the host comes first. On a relaunch, emplace
    // destroys the previous host before it builds the new one, and the library object is then
    // created and initialised anew.
    void Connect() {
        host.emplace();
        library = Java::New("com.halvane.engine.api.HvEngineSdk");
        library.Call("init", Java::CurrentActivity().Call<JavaObject>("getApplicationContext"));
    }
    void Relaunch() {
        Restart();
        Connect();
    }
    // With nobody signed in, the profile call still returns a result but its data is null, which
    // is reported here as "nobody" so that tests can compare plain ids.
    std::string CurrentId() const {
        const auto profile = library.Call<JavaObject>("getCurrentProfile").Get<JavaObject>("data");
        return profile ? profile.Call<std::string>("getPlayerId") : "nobody";
    }
    // The frames before the tap let a button from an earlier call appear, and those after it let
    // the tap's effect reach the screen.
    void Press(const std::string& name) {
        RunFrames();
        Tap(name);
        RunFrames();
    }
    static JavaObject Plugin(const std::string& name) { return Java::Class("com.orvane.engineplugins." + name); }

    std::optional<AndroidHost> host;
    JavaObject library;
};

TEST_F(AndroidHostTest, TheBridgeThrowsForWhatIsNotThere) {
    EXPECT_THROW(Java::Class("no.such.Class"), engine::JavaException);
    EXPECT_THROW(library.Call("noSuchMethod"), engine::JavaException);
    // The method exists but takes two arguments, so a wrong count fails just as an unknown name
    // does. Asking for the wrong result type on the next line fails too.
    EXPECT_THROW(library.Call("sendCLEvent", "one argument"), engine::JavaException);
    EXPECT_THROW(library.Call<int>("getHvgSdkVersion"), engine::JavaException);
    EXPECT_THROW(JavaObject().Get<int>("code"), engine::JavaException);
    // Without its host the bridge is gone, and an object obtained earlier must throw as well
    // instead of reaching into the destroyed host.
    host.reset();
    EXPECT_FALSE(Java::IsAvailable());
    EXPECT_THROW(library.Call("getCurrentProfile"), engine::JavaException);
}

TEST_F(AndroidHostTest, ThePlayerAddsPicksAndSignsOutInTheOverlay) {
    EXPECT_EQ(CurrentId(), "player-1");
    library.Call("showHalvaneAccessButton", Java::CurrentActivity());
    Press("HalvaneButton");
    // An open overlay takes the access button away. Adding a profile signs it in and closes the
    // overlay, which brings the button back as the only thing to tap.
    EXPECT_THAT(engine::TappableNames(), Not(Contains("HalvaneButton")));
    Press("AddProfile");
    EXPECT_EQ(CurrentId(), "player-2");
    EXPECT_THAT(engine::TappableNames(), ElementsAre("HalvaneButton"));

    Press("HalvaneButton");
    Press("SignOut");
    EXPECT_EQ(CurrentId(), "nobody");
    // Signing out keeps the overlay open with both profiles to choose from; SignOut itself is
    // gone, as there is nobody left to sign out.
    EXPECT_THAT(engine::TappableNames(), testing::UnorderedElementsAre("Profile1", "Profile2", "AddProfile"));
    Press("Profile1");
    EXPECT_EQ(CurrentId(), "player-1");

    library.Call("hideHalvaneAccessButton", Java::CurrentActivity());
    EXPECT_THAT(engine::TappableNames(), testing::IsEmpty());
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(AndroidHostTest, TheOverlaySpeaksTheGamesLanguageAndNamesProfilesApartFromPlayers) {
    library.Call("showHalvaneAccessButton", Java::CurrentActivity());
    Press("HalvaneButton");
    EXPECT_THAT(engine::VisibleTexts(), testing::IsSupersetOf({"Who's playing?", "Profile 1", "New", "Sign out"}));

    // The overlay is already open here and must change its texts in place, without being opened
    // again.
    engine::UiLanguage::Set("de");
    RunFrames();
    EXPECT_THAT(engine::VisibleTexts(), testing::IsSupersetOf({"Wer spielt?", "Profil 1", "Neu", "Abmelden"}));
    // A variant that has no texts of its own takes those of its language.
    engine::UiLanguage::Set("es-MX");
    RunFrames();
    EXPECT_THAT(engine::VisibleTexts(), testing::IsSupersetOf({"¿Quién juega?", "Perfil 1"}));
}

TEST_F(AndroidHostTest, TheStoreNoticeSpeaksTheLanguageOfTheMomentItOpens) {
    const std::string page = "market://details?id=" + engine::Project::Current().identifier;
    engine::UiLanguage::Set("ja");
    engine::Application::OpenUrl(page);
    RunFrames();
    EXPECT_THAT(engine::VisibleTexts(), testing::IsSupersetOf({"ストア", "OK"}));
    EXPECT_THAT(engine::VisibleTexts(), Not(Contains("Store")));

    // A language without texts of its own falls back to English.
    engine::UiLanguage::Set("nl");
    // The Japanese notice was not dismissed, so opening the page again also has to take its texts
    // off the screen, as the last check shows.
    engine::Application::OpenUrl(page);
    RunFrames();
    EXPECT_THAT(engine::VisibleTexts(), testing::IsSupersetOf({"Store", "OK"}));
    EXPECT_THAT(engine::VisibleTexts(), Not(Contains("ストア")));
}

TEST_F(AndroidHostTest, AnswersComeOnAnotherThreadInTheNextFrame) {
    // Empty means no answer yet, and false means an answer on another thread. Comparing with false
    // at the end therefore checks both that the answer came and where it ran.
    std::optional<bool> wasOnMainThread;
    library.Call("requestPlayerAccess", JavaObject::Implement("com.halvane.games.Callback").Define("onResult", [&] {
        wasOnMainThread = engine::MainThread::IsCurrent();
    }));
    // Even with the pool idle there must be no answer: it is held until a frame runs, so a caller
    // is not called back before its request has returned.
    engine::ThreadPool::WaitUntilIdle();
    EXPECT_FALSE(wasOnMainThread.has_value());
    RunFrames(2);
    EXPECT_EQ(wasOnMainThread, false);
}

TEST_F(AndroidHostTest, KeepsItsStateBetweenLaunches) {
    const auto deviceId = Plugin("identity.AndroidIdentity").Call<std::string>("getUniqueIdentifier");
    Plugin("enablefeature.EnableFeature").Call("disableFeature", "off");
    Plugin("security.CredentialStore").Call("put", "token", "s3cret");
    // The added profile becomes the current one, so the achievement unlocked next belongs to
    // player-2. After the relaunch it is looked up on the current profile, which ties the two
    // together.
    host->gamesSdk.Access().AddProfile();
    library.Call("unlockAchievement", "First", JavaObject::Implement("com.halvane.games.Callback"));
    library.Call("sendCLEvent", "start", "{}");
    Relaunch();

    EXPECT_EQ(CurrentId(), "player-2");
    EXPECT_THAT(host->gamesSdk.Access().Store().Current()->achievements, ElementsAre("First"));
    EXPECT_THAT(host->gamesSdk.Reports(), ElementsAre(SdkReport{"start", "{}"}));
    EXPECT_EQ(Plugin("identity.AndroidIdentity").Call<std::string>("getUniqueIdentifier"), deviceId);
    EXPECT_EQ(Plugin("security.CredentialStore").Call<std::string>("get", "token"), "s3cret");
    using std::filesystem::perms;
    // The comparison is exact: a single permission bit for the group or for others makes it fail.
    EXPECT_EQ(std::filesystem::status(dataFolder / "platform/credentials.json").permissions(),
              perms::owner_read | perms::owner_write);

    const JavaObject switches = Plugin("enablefeature.EnableFeature");
    // A feature nobody has set counts as enabled, whereas "off" stays disabled across the launch
    // until it is enabled again.
    EXPECT_TRUE(switches.Call<bool>("isFeatureEnabled", "never set"));
    EXPECT_FALSE(switches.Call<bool>("isFeatureEnabled", "off"));
    switches.Call("enableFeature", "off");
    EXPECT_TRUE(switches.Call<bool>("isFeatureEnabled", "off"));
}

TEST_F(AndroidHostTest, ADamagedProfileStoreGivesTheFirstPlayerBack) {
    // The JSON breaks off inside its list and can't be parsed. The launch must still succeed and
    // start over with the first player.
    engine::WriteFile(dataFolder / "platform/profiles.json", "{\"profiles\": [");
    Relaunch();
    EXPECT_EQ(CurrentId(), "player-1");
}

TEST_F(AndroidHostTest, MailIsOpenedAsAnEscapedLink) {
    std::string opened;
    engine::Application::UrlOpened.Add([&](const std::string& url) { opened = url; });
    // Left raw, the `&` and `=` in the subject "a&bcc=x" would end the subject and add a bcc field
    // to the link. Escaped to a%26bcc%3Dx they stay part of the subject, and the line break in the
    // body becomes %0A.
    EXPECT_TRUE(Plugin("mail.MailPlugin").Call<bool>("sendMail", "help@example.com", "a&bcc=x", "Hi\n"));
    EXPECT_EQ(opened, "mailto:help@example.com?subject=a%26bcc%3Dx&body=Hi%0A");
}

}  // namespace
}  // namespace platform
