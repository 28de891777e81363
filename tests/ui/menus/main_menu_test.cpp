/*
 * Plays the whole game by script and checks what the main menu shows, where its buttons lead and
 * what a match started from it takes along. Each test first launches, either straight to the menu
 * as a new player or through a first match that unlocks a skin. It then sends taps and keys and
 * reads back the visible texts, the button names and probed values. Player data, settings and the
 * current match are shared through static access, so a test changes them only after its launch.
 * Setting the state to onEndMenu again makes the menu take up such a change.
 */
#include "engine/app/settings.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "game/boosts/boost_type.h"
#include "game/boosts/boost_type_controller.h"
#include "menu_test.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/catalogue/skin_helper.h"
#include "support/test_backend.h"
#include "ui/localization/localization_manager.h"
#include "ui/menus/banners/random_skin_manager.h"

namespace ui {
namespace {

using game::BoostType;
using player::LocalUser;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;
using MainMenuTest = test::MenuTest;

TEST_F(MainMenuTest, ANewPlayerGoesThroughTheTutorialIntoAMatch) {
    LaunchToMenu();
    // With this flag set the tutorial leads straight into the match; otherwise a second tutorial
    // would come between them.
    player::LocalUser::SetHasShownKillableReaperTutorial(true);
    TapTo("Play", "onTutorial");
    // Escape turns one page back and does nothing on the first page, so the walk is 1, 1, 2, 3 and
    // back to 2, the page that says "Speed up".
    Play("key Escape\n tap Next\n tap Next\n key Escape");
    EXPECT_THAT(Texts(), Contains("Speed up"));
    EXPECT_FALSE(LocalUser::HasCompletedTutorial());
    // Back does not reopen a tutorial that is fading out.
    Play("tap Next\n tap Next\n key Escape");
    EXPECT_THAT(Texts(), Not(Contains("Cut them off")));
    // The tutorial counts as completed only once its last page has been left, which is why the
    // same flag is still false further up.
    Play("until state inGame 2");
    EXPECT_TRUE(LocalUser::HasCompletedTutorial());
}

TEST_F(MainMenuTest, EveryButtonLeadsSomewhereAndBack) {
    LaunchToMainMenu();
    EXPECT_TRUE(LocalUser::HasLoggedFirstTimeUserExperienceComplete());
    // Escape leaves each of these screens. HowToPlay is not among them because it is left through
    // its last page, and so it is walked separately below.
    const std::pair<const char*, const char*> ways[] = {{"Skins", "onSkinMenu"},
                                                        {"Settings", "onSettingsMenu"},
                                                        {"Controls", "onControlModeMenu"},
                                                        {"Language", "onChangeLanguagePopup"}};
    for (const auto& [button, state] : ways) {
        SCOPED_TRACE(button);
        TapTo(button, state);
        // The 2 is the longest wait for the state. The 50 frames after it let the menu come in
        // before the next button is tapped.
        Play("key Escape\n until state onEndMenu 2\n frames 50");
    }
    TapTo("HowToPlay", "onTutorial");
    Play("tap Next\n tap Next");
    TapTo("Next", "onEndMenu");
}

TEST_F(MainMenuTest, ALowEndDeviceLeavesAtOnce) {
    LaunchToMainMenu();
    engine::Settings::Set("device.memory", "512");
    // There is no "until" between the tap and the check, so the state must already have changed
    // when the tap is done. A screen that first played a transition would fail here.
    Play("tap Settings\n expect state onSettingsMenu");
}

TEST_F(MainMenuTest, StartingBigBringsTheBoostsButForOneSwitchedOffAndThenTakesFiveMatches) {
    LaunchToMainMenu();
    LocalUser::OnUseStartBig(0);
    game::BoostUtility::IncreaseBoostType(BoostType::Speed, 2);
    Match().SetState(game::gameState::onEndMenu);
    // The tap switches the speed boost off for the coming match. The match must then start without
    // it and leave its stock alone, while Invincibility comes with the big start.
    Play("frames 50\n tap SpeedBoost");
    EXPECT_THAT(Texts(), Contains("2"));
    TapTo("StartBig", "inGame");
    EXPECT_TRUE(Match().boostTypeController->isBoostActive(BoostType::Invincibility));
    EXPECT_FALSE(Match().boostTypeController->isBoostActive(BoostType::Speed));
    EXPECT_EQ(game::BoostUtility::GetBoostTypeCount(BoostType::Speed), 3);

    // A downloaded text may be a broken pattern.
    LocalizationManager::Instance().CurrentLocalizationItems["StartBigRequiredGamesText"] = "{1} more {";
    Match().SetState(game::gameState::onEndMenu);
    RunSeconds(1);
    EXPECT_THAT(Buttons(), Not(Contains("StartBig")));
    // The text has a stray brace and cannot be formatted. It must appear just as it is, next to a
    // count out of five, and the StartBig button must stay away meanwhile.
    EXPECT_THAT(Texts(), testing::AllOf(Contains("{1} more {"), Contains(testing::EndsWith("/5"))));
}

TEST_F(MainMenuTest, TheBannerStartsAMatchInTheSkinThatItShows) {
    LaunchToMainMenu();
    WithoutLiveEvents();
    const skins::SkinPtr offered = RandomSkinManager::Current->CurrentSkin();
    // If the offered skin were already worn, the comparison after the match starts would prove
    // nothing.
    ASSERT_NE(std::to_string(offered->ID), Probe("skin"));
    EXPECT_THAT(Texts(), Contains("Play as " + offered->LocalizedName()));
    TapTo("PlayAsSkin", "inGame");
    EXPECT_EQ(Probe("skin"), std::to_string(offered->ID));
}

// A developer's skin shows on the banner at once; one that the player does not own gives way to a draw.
TEST_F(MainMenuTest, ASkinSetByHandIsOfferedAtOnceIfThePlayerOwnsIt) {
    LaunchToMainMenu();
    WithoutLiveEvents();
    skins::SkinController& catalogue = *skins::SkinController::Current;
    const skins::SkinPtr offered = RandomSkinManager::Current->CurrentSkin();
    skins::SkinPtr chosen;
    for (const skins::SkinPtr& skin : catalogue.GetAllUnlockedSkinsExceptEquiped()) {
        // The last unlocked skin that is not on the banner wins. It has to differ from the offered
        // one, or the forced change could not be seen.
        if (skin != offered) chosen = skin;
    }
    skins::SkinPtr locked;
    for (const skins::SkinPtr& skin : catalogue.GetAllSkins()) {
        if (!skins::SkinHelper::IsSkinUnlocked(skin)) locked = skin;
    }
    // Each of the three is dereferenced below, so the test stops here if the catalogue has no skin
    // of one kind.
    ASSERT_TRUE(offered && chosen && locked);

    RandomSkinManager::ForceToSkinId(chosen->ID);
    RunFrames();
    EXPECT_THAT(Texts(), Contains("Play as " + chosen->LocalizedName()));
    EXPECT_EQ(RandomSkinManager::Current->CurrentSkin(), chosen);

    RandomSkinManager::ForceToSkinId(locked->ID);
    RunFrames();
    EXPECT_THAT(Texts(), Not(Contains("Play as " + locked->LocalizedName())));
    EXPECT_TRUE(skins::SkinHelper::IsSkinUnlocked(RandomSkinManager::Current->CurrentSkin()));
    // Offering a skin on the banner does not put it on; the player still wears the same one.
    EXPECT_EQ(Probe("skin"), "4");
}

TEST_F(MainMenuTest, WithNoOtherSkinTheBannerOffersTheOneWorn) {
    LaunchToMainMenu();
    WithoutLiveEvents();
    // Without the manager there is no drawn skin to offer. The menu is entered again afterwards so
    // that the banner is filled anew and falls back to the worn skin.
    engine::Destroy(RandomSkinManager::Current.Get());
    RunFrames();
    Match().SetState(game::gameState::onEndMenu);
    RunSeconds(1);
    EXPECT_THAT(Texts(), Contains("Play as Sprout"));
    TapTo("PlayAsSkin", "inGame");
    EXPECT_EQ(Probe("skin"), "4");
}

TEST_F(MainMenuTest, TheNameFieldCountsDropsEmojiAndIgnoresAnEmptyName) {
    LaunchToMainMenu();
    // Return without typing must not count as choosing a name.
    Play("tap Name\n key Return");
    EXPECT_FALSE(LocalUser::PlayerNameChanged());
    Play("tap Name\n type Noodle\n type \U0001F40D");
    // The counter shows the letters still free: 16 less the 6 of "Noodle" is 10. An emoji that got
    // through would lower it further.
    EXPECT_THAT(Texts(), IsSupersetOf({"Noodle", "10"}));
    // One Backspace has to empty the field. If it took just one letter, the saved name would come
    // out as "Noodl" and the check below would fail.
    Play("key Return\n frames 120\n tap Name\n key Backspace\n key Return\n frames 120");
    EXPECT_EQ(LocalUser::PlayerName(), "Noodle");
    EXPECT_THAT(Texts(), testing::AllOf(Contains("Noodle"), Not(Contains("16"))));
}

TEST_F(MainMenuTest, WhateverTheServedLayoutSwitchesSayAReturningPlayerCanPlay) {
    test::TestBackend backend;
    // Both switches are turned from 2 to 0 in the tables that the test server hands out; the rest
    // of each table stays as shipped.
    for (const auto& [table, key] : {std::pair{"main/FeaturesConfig", "CenterBannerEndUIEnabled"},
                                     std::pair{"main/GameUIFeaturesConfig", "MultiEventV2EndUIEnabled"}}) {
        const std::string shipped =
            engine::ReadFile(test::SourcePath() / "assets/config" / (std::string(table) + ".json")).value();
        const std::string on = fmt::format(R"("Key": "{}", "Value": 2)", key);
        // ReplaceAll changes nothing when the text is not found, so a reformatted table would let
        // the test pass with the switches still on.
        ASSERT_THAT(shipped, testing::HasSubstr(on));
        backend.OverrideTable(table, engine::ReplaceAll(shipped, on, fmt::format(R"("Key": "{}", "Value": 0)", key)));
    }
    const std::string settings = backend.server->GetKeys().ClientSettings(backend.server->Url());
    // WriteFile gives back an error, so false means success. The file has to be there before the
    // first launch, which reads the server's address from it.
    ASSERT_FALSE(engine::WriteFile(dataFolder / "settings.json", settings));
    LaunchToMainMenu();

    // Two launches leave the backend option unset and the third sets it to "off". The same saved
    // player must find Play after each one.
    for (const char* choice : {"", "", "off"}) {
        SCOPED_TRACE(choice);
        options.backend = *choice ? std::optional<std::string>(choice) : std::nullopt;
        LaunchToMenu();
        // The menu may ask for a sync first; that screen is passed so that the check sees the menu
        // proper.
        if (testing::Value(Buttons(), Contains("Sync"))) TapTo("Sync", "onEndMenu");
        EXPECT_THAT(Buttons(), Contains("Play"));
    }
    TapTo("Play", "inGame");
}

TEST_F(MainMenuTest, AFullDiskIsToldOnceInTheMenu) {
    LaunchToMainMenu();
    const auto returnToMenu = [this] {
        TapTo("Settings", "onSettingsMenu");
        Play("key Escape\n until state onEndMenu 2\n frames 50");
    };
    // A round trip without any write error comes first, to show that the alert further down is due
    // to the error.
    returnToMenu();
    EXPECT_THAT(Buttons(), Not(Contains("AlertAccept")));

    engine::NoteWriteError(std::make_error_code(std::errc::no_space_on_device));
    returnToMenu();
    EXPECT_THAT(Texts(), Contains(testing::HasSubstr("no room left to save")));
    Play("tap AlertAccept\n frames 30");
    // The error was noted once and its alert accepted, so coming back to the menu must not bring
    // it up again.
    returnToMenu();
    EXPECT_THAT(Buttons(), Not(Contains("AlertAccept")));
}

TEST_F(MainMenuTest, ASaveFolderThatRefusesWritesIsToldInTheMenu) {
    LaunchToMainMenu();
    for (const std::errc refusal : {std::errc::permission_denied, std::errc::read_only_file_system}) {
        // Each refusal gets a launch of its own, so the second is not judged by an alert left over
        // from the first.
        LaunchToMenu();
        engine::NoteWriteError(std::make_error_code(refusal));
        TapTo("Settings", "onSettingsMenu");
        Play("key Escape\n until state onEndMenu 2\n frames 50");
        EXPECT_THAT(Texts(), Contains(testing::HasSubstr("not allowed to write"))) << static_cast<int>(refusal);
        EXPECT_THAT(Texts(), Not(Contains(testing::HasSubstr("no room left"))));
    }
}

}  // namespace
}  // namespace ui
