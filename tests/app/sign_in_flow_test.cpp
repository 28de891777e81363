/*
 * Plays the whole game through its screens while profiles are switched and the connection comes
 * and goes. It checks that the game state, score, account and language still belong to the profile
 * that is signed in. One test taps at random and then settles, and the other switches along a
 * fixed path and compares a formatted date.
 */
#include <random>

#include "app/auth/access_token.h"
#include "app/time/game_time.h"
#include "player/player_test.h"

namespace app {
namespace {

/// Signing in and out in the whole game, with the screens and the cloud save that hang on it.
class SignInFlowTest : public test::PlayerTest {
protected:
    /// Each one's best score is a thousand times the profile's number.
    void MakeThreePlayers() {
        for (int number = 1; number <= 3; ++number) {
            // The launch has already signed the first profile in, so just the second and third are
            // added here.
            if (number > 1) {
                Access().AddProfile();
                RunSeconds(1.5f);
                Play("tap Sync\nframes 30");
            }

            Achieve(1000 * number, number);
            game::CoreGameController::current->SetState(game::gameState::onEndMenu);
            RunSeconds(1);
        }
    }

    void SetProfileLanguage(const std::string& id, const std::string& language) {
        // Works on a copy and writes it back. The id must exist, as the result of the search is
        // used unchecked.
        platform::StoredProfile profile = *Access().Store().Find(id);
        profile.language = language;
        Access().Store().Update(profile);
    }

    static bool CanTap(const std::string& name) { return std::ranges::count(Buttons(), name) > 0; }

    /// One thing that an impatient player on a bad connection could do now.
    static std::string AnyCommand(std::mt19937& chance) {
        // Blur and focus form one command, so the game is never left without focus.
        std::vector<std::string> commands{"event offline", "event online", "event blur\nevent focus"};
        const auto buttons = Buttons();
        for (const std::string name : {"HalvaneButton", "Profile1", "Profile2", "Profile3", "SignOut", "Sync"}) {
            // A visible button is entered three times to favour taps over events. With two of them
            // showing, six of the nine entries are taps.
            if (std::ranges::count(buttons, name) > 0) commands.insert(commands.end(), 3, "tap " + name);
        }
        return commands[chance() % commands.size()];
    }

    /// Does what the screen asks for, and no more.
    void Settle() {
        RunSeconds(0.5f);
        if (Access().IsOverlayOpen()) Play("tap Profile1");
        RunSeconds(0.5f);
        const auto isInMenu = [] { return Probe("state") == "onEndMenu"; };
        // After an interrupted switch the game may reach the menu by itself or wait for a tap on
        // Sync, so either one ends the wait.
        RunUntil([&] { return isInMenu() || CanTap("Sync"); });
        if (!isInMenu() && CanTap("Sync")) Play("tap Sync");
        // The profile's newly unlocked skins and the running event's popups come before the menu.
        TapThrough("onEndMenu", {"Ok", "Close"});
    }
};

TEST_F(SignInFlowTest, NoOrderOfSwitchesAndOutagesStrandsAPlayerOrMixesTwoUp) {
    LaunchToMenu();
    MakeThreePlayers();
    // The fixed seed draws the same numbers on each run, so a failure can be looked at again.
    std::mt19937 chance(2);
    std::map<std::string, std::string> accountOwners;
    for (int round = 0; round < 8; ++round) {
        std::string history;
        for (int step = 0; step < 10; ++step) {
            // About a third of the steps wait up to 40 frames and the others at most 3, so many
            // commands land while the one before is still being carried out.
            const int frames = 1 + chance() % (chance() % 3 == 0 ? 40 : 3);
            const std::string script = fmt::format("{}\nframes {}\n", AnyCommand(chance), frames);
            history += script;
            Play(script);
        }
        SCOPED_TRACE(history);
        Settle();

        const std::string profile = Access().Store().Current()->id;
        ASSERT_EQ(Probe("state"), "onEndMenu");
        ASSERT_EQ(LocalUser::UserID(), profile);
        // The last digit of the id gives the expected score: "player-2" must show 2000.
        ASSERT_EQ(Best(), 1000 * (profile.back() - '0'));
        // After an outage there may be no token. If there is one, emplace keeps the owner first
        // seen for that account, so an account that turns up under a second profile fails here.
        if (const auto token = AccessToken::CurrentAccessToken()) {
            ASSERT_EQ(accountOwners.emplace(token->UserId, profile).first->second, profile);
        }
        ASSERT_TRUE(RunUntil([] { return CanTap("Play") && CanTap("HalvaneButton"); }, 3));
    }
    errorsAreExpected = true;
    EXPECT_THAT(log.Errors(), testing::Each(testing::HasSubstr("Tried to switch while switching")));
}

TEST_F(SignInFlowTest, TextsAndDatesFollowTheProfilesLanguageAtASwitchAndAtLaunch) {
    // 5 March 2024.
    const auto shortDate = [] {
        return GameTime::FormatAbbreviatedDate(GameTime::ConvertEpochSecondsToSystemDateTime(1'709'640'000));
    };
    LaunchToMenu();
    MakeThreePlayers();
    SetProfileLanguage("player-1", "de");
    SetProfileLanguage("player-2", "ja");
    // The third profile is still signed in and its language was not touched, so the date stays
    // English.
    EXPECT_EQ(shortDate(), "Mar 5");

    SignInAs("player-1", [this] { Access().Pick("player-1"); });
    EXPECT_EQ(shortDate(), "5 März");

    // The language must change without a connection as well.
    Play("event offline");
    SignInAs("player-2", [this] { Access().Pick("player-2"); });
    EXPECT_EQ(shortDate(), "3月 5 日");

    Play("event online");
    // A fresh launch, with no switch, has to pick up the language of the profile last signed in.
    LaunchToMenu();
    EXPECT_EQ(shortDate(), "3月 5 日");
}

}  // namespace
}  // namespace app
