/*
 * Drives the settings screen in a launched game by taps, keys and direct calls, then checks the
 * stored settings, the recorded analytics events and the state the game ends in. Open writes
 * settings.json, launches to the menu, puts a recording network in place and enters the settings
 * state. A second Open in one test launches again, so values read after it had to outlast the
 * first run, while Reopen just enters the settings state again within the same run.
 */
#include "analytics/dispatch/analytics.h"
#include "app/config/shared_app_config.h"
#include "engine/audio/audio_source.h"
#include "engine/base/files.h"
#include "game/match/core_game_controller.h"
#include "player/settings/global_game_settings.h"
#include "support/game_test.h"
#include "support/recording_network.h"
#include "ui/localization/change_language_popup.h"
#include "ui/localization/localization_helper.h"
#include "ui/settings/controls/control_position.h"
#include "ui/settings/game_reset_confirmation_controller.h"
#include "ui/settings/game_settings_controller.h"
#include "ui/sound_manager.h"

namespace ui {
namespace {

using player::PlayerToggleId;
using player::PlayerToggleSettingsHelper;
using player::PlayerToggleState;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class SettingsTest : public test::GameTest {
protected:
    /// `device` is the content of settings.json.
    void Open(std::string_view device = R"({"device.locale": "en_US"})") {
        // The file has to be in place before the launch below. A true result means the write
        // failed, and ASSERT then leaves Open alone, not the test that called it.
        ASSERT_FALSE(engine::WriteFile(dataFolder / "settings.json", device));
        LaunchToMenu();
        network = &test::RecordingNetwork::For(analytics::OVAnalyticsNetworkType::AshwingCloud);
        // Done before Reopen, so that the event of the screen's first showing is recorded too; the
        // feature switch test counts it as its first "show".
        analytics::Analytics::SetNetworks({network});
        Reopen();
    }
    void Reopen() {
        game::CoreGameController::current->SetState(game::gameState::onSettingsMenu);
        RunSeconds(0.5f);
    }
    void OpenWithExtras() {
        Open();
        // ThirdRow is taken from the parent it shares with SecondRow and switched on by hand, so
        // that tests can tap Extras.
        engine::SceneObject::Find("SecondRow")->Parent()->FindChild("ThirdRow")->SetActive(true);
        RunFrames();
    }
    /// One after the other, each with time for its animations.
    void Tap(std::initializer_list<std::string_view> names) {
        // Every name gets its own sixty frames, so a button of a screen opened by one tap is there
        // for the next.
        for (const std::string_view name : names) Play(fmt::format("tap {}\n frames 60", name));
    }

    /// One attribute of the events of one name.
    std::vector<std::string> Reported(std::string_view eventName, std::string_view attribute) const {
        // Values keep the order of the events, so an ElementsAre on the result checks order and
        // number at once.
        std::vector<std::string> values;
        for (const analytics::AnalyticsEvent& event : network->events) {
            if (event.Name == eventName) values.push_back(event.EventData[attribute].AsText());
        }
        return values;
    }
    // Gives the new values but not which setting took them; tests tell them apart by the order of
    // their taps.
    std::vector<std::string> Changes() const { return Reported("Settings_Changed", "sub_type"); }
    std::vector<std::string> Interactions() const { return Reported("Interact_With_Menu", "player_interaction"); }

    static void Configure(std::string_view json) {
        app::SharedAppConfig::LocalConfig()->Overwrite(json);
        app::SharedAppConfig::LocalConfig()->OnConfigUpdated();
    }
    static player::GlobalGameSettings& Stored() { return *player::GlobalGameSettings::Instance; }
    // Dereferences the lookup without a check, so call it only while the language picker is open.
    static ChangeLanguagePopup& Picker() {
        return *engine::SceneObject::Find("LanguagePicker")->GetComponent<ChangeLanguagePopup>();
    }

    test::RecordingNetwork* network = nullptr;
};

TEST_F(SettingsTest, SwitchesActAtOnceAndOutlastARestart) {
    Open();
    // Sound is tapped twice and so ends on. Four taps yield three reports: one of the switches
    // turned off sends no Settings_Changed.
    Tap({"Music", "Sound", "Names", "Sound"});
    EXPECT_FALSE(SoundManager::Current->bgmEnabled);
    EXPECT_THAT(Changes(), ElementsAre("False", "False", "True"));

    Open();
    EXPECT_FALSE(Stored().IsMusicEnabled());
    EXPECT_TRUE(Stored().IsSfxEnabled());
    EXPECT_FALSE(Stored().IsSnakeNamesVisible());
}

TEST_F(SettingsTest, TheEffectsSwitchTapsOnlyWhenItTurnsEffectsOn) {
    Open();
    engine::AudioSource& effects = *engine::SceneObject::Find("Effects")->GetComponent<engine::AudioSource>();
    std::vector<bool> tapped;
    for (int press = 0; press < 2; ++press) {
        // Silenced before each press, so that IsPlaying tells of this press alone: the first turns
        // effects off in silence, the second turns them on with a sound.
        effects.Stop();
        GameSettingsController::Current->OnSfxButtonPressed();
        tapped.push_back(effects.IsPlaying());
    }
    EXPECT_THAT(tapped, ElementsAre(false, true));
}

TEST_F(SettingsTest, EachButtonLeadsToItsScreenAndTheFirstChoiceWins) {
    Open();
    for (const auto& [button, state] : {std::pair{"Controls", "onControlModeMenu"},
                                        {"HowToPlay", "onTutorialInSettings"},
                                        {"Language", "onChangeLanguagePopup"},
                                        {"Close", "onEndMenu"}}) {
        // Escape comes four frames after the tap, while the button's choice is still being carried
        // out, and must not redirect it. Sixty frames later the state is still the one the button
        // asked for.
        Play(fmt::format("tap {}\n frames 4\n key Escape\n frames 60\n expect state {}", button, state));
        EXPECT_THAT(Buttons(), Not(IsEmpty())) << button;
        Reopen();
    }
    Play("key Escape\n until state onEndMenu 1");
}

TEST_F(SettingsTest, TheProfileOverlayLocksTheButtonsWhileItIsUp) {
    Open();
    engine::Button& music = *engine::SceneObject::Find("Switches")->GetComponentInChildren<engine::Button>();
    Access().OpenOverlay();
    RunSeconds(1);
    EXPECT_FALSE(music.Interactable());
    // The same button is read before and after, so the lock has to be lifted from it and not
    // merely be absent on a rebuilt screen.
    Access().CloseOverlay();
    RunSeconds(1);
    EXPECT_TRUE(music.Interactable());
}

TEST_F(SettingsTest, RatingWaitsAfterAVisitToTheStoreAndCanBeSwitchedOff) {
    Open();
    GameSettingsController::Current->OnRateMe();
    // The store's notice, and a second later the thanks.
    RunSeconds(1.5f);
    Tap({"AlertAccept", "StoreClose"});
    // Pausing and resuming the app plays the part of the visit to the store.
    Play("event pause\n event resume");
    Configure(R"({"FeaturesConfig": [{"Key": "RateMePageRedirect", "Value": 0}]})");
    for (const bool isAnswered : {false, true}) {
        GameSettingsController::Current->OnRateMe();
        RunSeconds(3.5f);
        // The count must be 0 on the first pass and exactly 1 on the second. The first press comes
        // right after the resume and is still unanswered 3.5 seconds later; the second, made at
        // that point, is answered by 7 seconds.
        EXPECT_EQ(std::ranges::count(Texts(), "No page store set up yet."), isAnswered);
    }
}

TEST_F(SettingsTest, OnlyATabletChoosesTheHeightOfTheControls) {
    Open();
    EXPECT_THAT(Buttons(), Not(Contains("HigherHeight")));
    // Launches again with a new settings.json, which replaces the first, so the device now counts
    // as a tablet.
    Open(R"({"device.tablet": true})");
    Tap({"HigherHeight"});
    EXPECT_TRUE(ControlPositionHelper::ShouldApplyControlOffset());
    Tap({"DefaultHeight"});
    EXPECT_FALSE(ControlPositionHelper::ShouldApplyControlOffset());
}

TEST_F(SettingsTest, TheHandIsStoredOnlyByOkay) {
    Open();
    // The starting hand is read, not assumed, so the test always taps the one that would be a
    // change.
    const bool isLeft = Stored().ControlsPosition() == player::ControlsPosition::LeftHanded;
    const char* otherHand = isLeft ? "RightHand" : "LeftHand";
    for (const bool isConfirmed : {false, true}) {
        Reopen();
        Tap({"Controls", otherHand, isConfirmed ? "OK" : "Back"});
        // Starting left-handed, Back gives true != false, still left, and OK gives true != true,
        // now right. Starting right-handed, OK gives false != true, now left.
        EXPECT_EQ(Stored().ControlsPosition() == player::ControlsPosition::LeftHanded, isLeft != isConfirmed);
    }
}

TEST_F(SettingsTest, TheVersionLineMarksTheBuiltInConfiguration) {
    // Has to be set before Open, as it is the launch that takes it up.
    options.backend = "off";
    Open();
    EXPECT_THAT(Texts(), Contains(testing::MatchesRegex("v[0-9.]+, [0-9]+, #[0-9]+B")));
    options.backend.reset();
    Open();
    // MatchesRegex compares the whole text, so this pattern fails if the closing B is still there.
    EXPECT_THAT(Texts(), Contains(testing::MatchesRegex("v[0-9.]+, [0-9]+, #[0-9]+")));
}

TEST_F(SettingsTest, ALanguageIsStoredOnlyByOkay) {
    Open();
    Tap({"Language"});
    std::vector<std::string> rows;
    for (const LanguageOption* row : Picker().LanguageOptions) rows.push_back(row->LanguageCode);
    EXPECT_EQ(rows, LocalizationHelper::GetAllLanguageCodes());
    // Escape leaves the picker first, so the Okay tapped straight after it no longer confirms
    // French. The single "de" among the reports below shows that French was not reported either.
    Play("tap French\n key Escape\n tap Okay\n until state onEndMenu 1\n expect language en");

    Reopen();
    Tap({"Language"});
    // The reopened picker starts from the language in use, not from the French row dropped before.
    EXPECT_EQ(Picker().TempSelectedLanguage()->LanguageCode, "en");
    Tap({"German", "Okay"});
    Play("expect state onEndMenu\n expect language de");
    EXPECT_THAT(Changes(), ElementsAre("de"));
    Open();
    // The choice is kept as an index, 9 once German is confirmed, and the new launch turns it back
    // into de.
    EXPECT_EQ(Stored().PreferredLanguageCodeIndex(), 9);
    Play("expect language de");
}

TEST_F(SettingsTest, OkayWithoutATapKeepsTheDevicesLanguageAndReportsNothing) {
    Open(R"({"device.locale": "zh_TW"})");
    Tap({"Language", "Okay"});
    EXPECT_EQ(Stored().PreferredLanguageCodeIndex(), 11);
    // Okay with the device's own language still selected is no change, so no event goes out.
    EXPECT_THAT(Changes(), IsEmpty());
}

TEST_F(SettingsTest, OkayWithNoRowChosenMeansEnglish) {
    Open(R"({"device.locale": "ru_RU"})");
    Tap({"Language"});
    // A locale without a row of its own leaves the selection null, which readers of
    // TempSelectedLanguage must allow for; Okay then falls back to en.
    EXPECT_EQ(Picker().TempSelectedLanguage(), nullptr);
    Tap({"Okay"});
    Play("expect language en");
}

TEST_F(SettingsTest, AResetNeedsTheExactWordEachTime) {
    Open();
    Tap({"Music", "ResetProgress"});
    const auto canReset = [] {
        return engine::SceneObject::Find("Reset")->GetComponent<engine::Button>()->Interactable();
    };
    EXPECT_THAT(Texts(), Contains(testing::HasSubstr("CONFIRM")));
    // Differs from the word in the case of its last letter alone, so the comparison must be
    // case-sensitive. Replacing that letter is enough to unlock the button.
    Play("tap ConfirmationWord\n type CONFIRm");
    EXPECT_FALSE(canReset());
    Play("key Backspace\n type M");
    EXPECT_TRUE(canReset());
    // Return in the field must not start the reset even though the word is right, and Escape goes
    // back to the settings. Music, switched off at the start, would be on again had a reset run.
    Play("key Return\n key Escape\n expect state onSettingsMenu\n frames 30");
    EXPECT_THAT(Interactions(), Contains("device_back_button"));
    EXPECT_FALSE(Stored().IsMusicEnabled());

    Tap({"ResetProgress"});
    // The word typed on the first visit does not carry over: the button is locked again.
    EXPECT_FALSE(canReset());
    std::vector<std::string> statesAtTheEnd;
    engine::Object listener;
    GameResetConfirmationController::OnGameFinishedResetting.Add(&listener,
                                                                 [&] { statesAtTheEnd.push_back(Probe("state")); });
    // Escape directly after Reset must not call off the reset already begun.
    Play("tap ConfirmationWord\n type CONFIRM\n tap Reset\n key Escape\n until state onEndMenu 1\n frames 60");
    EXPECT_THAT(statesAtTheEnd, ElementsAre("onGameResetConfirmationPopup"));
    EXPECT_TRUE(Stored().IsMusicEnabled());
    EXPECT_THAT(Buttons(), Not(Contains("ConfirmationWord")));
}

TEST_F(SettingsTest, FeatureSwitchesAreSavedAndReportedAtTheClose) {
    OpenWithExtras();
    // SkinQuestSystem is tapped twice and ends where it began, so it is missing from the reports:
    // they compare the state at the close and do not follow the taps.
    Tap({"Extras", "BossSnake", "SkinQuestSystem", "InGameTracker", "SkinQuestSystem"});
    // The first Escape closes the extras; the second, coming at once, must not leave the settings
    // as well.
    Play("key Escape\n key Escape\n until state onSettingsMenu 1");
    // The first and the last are the settings screen showing.
    EXPECT_THAT(Interactions(), ElementsAre("show", "show", "BossSnakeOff", "InGameTrackerOff", "Hide", "show"));

    Open();
    EXPECT_EQ(PlayerToggleSettingsHelper::GetState(PlayerToggleId::BossSnake), PlayerToggleState::EnabledButHidden);
    EXPECT_EQ(PlayerToggleSettingsHelper::GetState(PlayerToggleId::SkinQuestSystem),
              PlayerToggleState::EnabledAndShown);
}

TEST_F(SettingsTest, FeaturesThatAreNoLongerOfferedDisappear) {
    OpenWithExtras();
    Tap({"Extras", "Close"});
    const auto offerOnly = [](int id) {
        std::vector<std::string> rows;
        for (int row = 1; row <= 4; ++row) {
            // The row whose number equals id gets state 2 and the others 0, so offerOnly(4) offers
            // row 4 alone and offerOnly(0) matches no row. Doubled braces are fmt's way to write a
            // single one.
            rows.push_back(fmt::format(R"({{"ID": {}, "ToggleState": {}}})", row, row == id ? 2 : 0));
        }
        Configure(fmt::format(R"({{"PlayerToggleableFeaturesConfig": [{}]}})", fmt::join(rows, ",")));
    };
    offerOnly(4);
    Tap({"Extras"});
    EXPECT_THAT(Buttons(), testing::AllOf(Contains("BossSnake"), Not(Contains("InGameTracker"))));
    // Changed while the extras are open: the way to them has to be gone when the settings show
    // again.
    offerOnly(0);
    Tap({"Close"});
    EXPECT_THAT(Buttons(), testing::AllOf(Contains("Language"), Not(Contains("Extras"))));
}

}  // namespace
}  // namespace ui
