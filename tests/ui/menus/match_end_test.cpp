/*
 * Ends matches in the running game and checks what follows: the offer to revive, the results, the
 * booking of the score and the presentation of new skins. The fixture sets a length and kills the
 * snake, and the tests then go on by button or key, or enter a state directly. A score is booked
 * when the results are left, not at death, so a revive can still carry the match on. Newly won
 * skins wait in a list of the skin controller until the unlock screen has shown them. Some tests
 * also check the music and the win panel as a match starts.
 */
#include "app/config/shared_app_config.h"
#include "app/config/skin_rows.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/graphics/text.h"
#include "game/match/match_events.h"
#include "game/match/revive.h"
#include "liveevents/events/live_event_manager.h"
#include "menu_test.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/catalogue/skin_helper.h"
#include "skins/challenge/daily_skin_challenge_skin_controller.h"
#include "skins/menu/ui_skin_item.h"
#include "skins/unlocks/unlock_condition_controller.h"
#include "skins/unlocks/unlock_condition_tracker.h"
#include "ui/menus/live_events/live_event_skin_unlock_popup.h"
#include "ui/menus/results/skin_progress_panel.h"
#include "ui/menus/results/ui_stats_menu.h"
#include "ui/menus/skin_unlock/skin_unlock_ui.h"
#include "ui/sound_manager.h"

namespace ui {
namespace {

using player::MetricType;
using skins::SkinController;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;
using MatchEndTest = test::MenuTest;

// The three presses are five frames apart, so the later ones fall into the way out of the results.
// A second booking would show as a second event or as a total of 80 in place of 40.
TEST_F(MatchEndTest, TheBackKeyBooksAMatchOnceHoweverOftenItIsPressed) {
    LaunchToMatch();
    DieWith(40);
    int sessionsEnded = 0;
    const auto listener =
        app::GlobalObserver::AddObserver<game::OnGameSessionEndEvent>([&](const auto&) { ++sessionsEnded; });
    Play("key Escape\n frames 5\n key Escape\n frames 5\n key Escape\n until state onUnlockedSkins");
    EXPECT_EQ(sessionsEnded, 1);
    EXPECT_EQ(Statistic(MetricType::Score).Total, 40);
    // The listener holds a reference to the local counter and must go before the counter does. The
    // checks above are EXPECTs, so a failed one still reaches this line.
    app::GlobalObserver::RemoveObserver<game::OnGameSessionEndEvent>(listener);
}

TEST_F(MatchEndTest, BestsAndPlayAgainComeWithTheSecondMatch) {
    LaunchToMatch();
    DieWith(40);
    // Scores below 50 bring no revive offer, so 40 and 30 both go straight to the results. A first
    // match has nothing to be compared with and offers just Continue.
    EXPECT_THAT(Texts(), testing::AllOf(Contains("40"), Not(Contains("Best"))));
    EXPECT_THAT(Buttons(), testing::ElementsAre("Continue"));
    TapTo("Continue", "onUnlockedSkins");
    Play("tap Ok");
    TapThrough("onEndMenu", {"Close"});
    TapTo("Play", "inGame");
    DieWith(30);
    EXPECT_THAT(Texts(), IsSupersetOf({"30", "40", "Best"}));

    // The panel is fed directly here to reach values that a short test match does not give: 12345
    // gets a space between its thousands, and a missing value appears as a dash.
    UIstatsmenu::Current->OnUpdateStatText(MetricType::Kill, {.Current = 12345});
    UIstatsmenu::Current->OnUpdateStatText(MetricType::TopPosition, {.Current = 10, .Best = 9});
    EXPECT_THAT(Texts(), IsSupersetOf({"12 345", "-", "10"}));
    // The panel refuses a metric that it has no text for with an exception instead of ignoring it.
    EXPECT_THROW(UIstatsmenu::Current->OnUpdateStatText(MetricType::Die, {}), std::out_of_range);

    TapTo("PlayAgain", "inGame");
    // PlayAgain leaves the results too, so it has to book the second match: 40 + 30 = 70.
    EXPECT_EQ(Statistic(MetricType::Score).Total, 70);
}

TEST_F(MatchEndTest, AReviveKeepsTheLengthAndCannotBeTakenBack) {
    LaunchToMatch();
    DieWith(300, "onRescueMenu");
    // Once Revive is tapped, neither the back key nor a pause and resume may cancel it or start it
    // twice, so the counter below must be exactly 1.
    Play("tap Revive\n key Escape\n event pause\n event resume\n key Escape\n until state inGame 2\n frames 10");
    EXPECT_GE(Match().player->Length(), 300);
    EXPECT_EQ(Match().reviveHandler->reviveCounter, 1);
    // One revive is all that a match gives. This death at 300 goes straight to the results, though
    // the score alone would earn the offer.
    DieWith(300);
    EXPECT_THAT(Buttons(), Not(Contains("Revive")));
}

TEST_F(MatchEndTest, ADeclinedReviveCanBeOfferedAgainWithTheResults) {
    LaunchToMatch();
    test::AppTest::SetFeature("ShowScoreScreenReviveButton", true);
    DieWith(300, "onRescueMenu");
    // Close turns the first offer down. With the feature on, the results must have a Revive button
    // of their own.
    TapTo("Close", "onStatsMenu");
    Play("tap Revive\n key Escape\n until state inGame 2\n frames 60\n expect state inGame");
    // The 300 must not be booked yet, because the match goes on and its score will be booked when
    // it really ends.
    EXPECT_EQ(Statistic(MetricType::Score).Total, 0);
}

TEST_F(MatchEndTest, TheNextSkinCountsTheUnbookedScoreAndFollowsTheOneLastLookedAt) {
    LaunchToMainMenu();
    EXPECT_EQ(SkinProgressPanel::NormalRecord(0, 0).Type, skins::UnlockConditionType::GamesAITotal);

    // Stored progress is added to this score, so the largest int would overflow in a plain sum.
    // The result must stop at what the skin requires.
    const auto capped = SkinProgressPanel::NormalRecord(std::numeric_limits<int>::max(), 0);
    ASSERT_EQ(capped.Type, skins::UnlockConditionType::Score);
    EXPECT_EQ(capped.ProgressCurrent, capped.Skin->ProgressRequiredValue());

    auto& tease = skins::UnlockConditionController::Current->ProgressionTeaseManager;
    tease.TappedSkinOnSkinMenu(capped.Skin->ID);
    const auto tapped = SkinProgressPanel::NormalRecord(1, 0);
    EXPECT_EQ(tapped.Skin, capped.Skin);
    // The launch booked a first match of 20, and the unbooked score of 1 comes on top: 21.
    EXPECT_EQ(tapped.ProgressCurrent, 21);
    // Building the record uses up the tapped skin, so it leads the panel just once.
    EXPECT_EQ(tease.LastTappedSkinId(), 0);
}

TEST_F(MatchEndTest, TheEventSkinCountsOnlyAScoreThatTheEventBanks) {
    LaunchToMainMenu();
    const skins::SkinPtr skin = liveevents::LiveEventManager::Current->ActiveSkin();
    ASSERT_NE(skin, nullptr);
    ASSERT_EQ(skin->UnlockType(), skins::UnlockConditionType::EventScoreTotal);
    const int stored = skin->ProgressCurrentValue();
    // The flag tells whether the match counts for the event. The same 19 points are added when it
    // does and left out when it does not, but the panel shows the same skin either way.
    EXPECT_EQ(SkinProgressPanel::EventSkinRecord(19, true).ProgressCurrent, stored + 19);
    const auto elsewhere = SkinProgressPanel::EventSkinRecord(19, false);
    EXPECT_EQ(elsewhere.Skin, skin);
    EXPECT_EQ(elsewhere.ProgressCurrent, stored);
}

TEST_F(MatchEndTest, ANewSkinIsPresentedOnceAndCanBeWornAtOnce) {
    LaunchToSkinUnlock();
    // at() throws if the first match unlocked nothing, so the test fails here and not on an
    // unrelated check later.
    const skins::SkinPtr skin =
        SkinController::Current->GetSkin(SkinController::Current->currentSessionUnlockedSkinIds.at(0));
    EXPECT_THAT(Texts(), IsSupersetOf(std::vector<std::string>{"New skin!", skin->LocalizedName(), skin->Intro()}));
    EXPECT_EQ(engine::Scenes::FindComponent<SkinUnlockUI>()
                  ->Owner()
                  .FindChild("Popup/Panel/Ribbon/Title")
                  ->GetComponent<engine::Text>()
                  ->color,
              Color::White);
    TapTo("Equip", "onSkinMenu");
    EXPECT_EQ(SkinController::Current->EquippedSkinID, skin->ID);
    // Putting the skin on also empties the list of this session, which keeps the skin from being
    // presented a second time.
    EXPECT_THAT(SkinController::Current->currentSessionUnlockedSkinIds, testing::IsEmpty());
}

TEST_F(MatchEndTest, TheSkinOfDaysInARowGreetsTheMenuWhileOneOfAMatchWaitsForItsResults) {
    LaunchToMainMenu();
    // The announcement of a running event could take the place of the menu and upset the checks on
    // the state.
    WithoutLiveEvents();
    constexpr int Tiger = 10;
    SkinController::Current->UnlockSkin(Tiger, "test");
    // This stands for a skin won in a match. Entering the menu with it in the list must not open
    // the unlock screen by itself.
    SkinController::Current->currentSessionUnlockedSkinIds = {Tiger};
    Match().SetState(game::gameState::onEndMenu);
    RunSeconds(1);
    EXPECT_EQ(game::CoreGameController::CurrentState(), game::gameState::onEndMenu);

    constexpr int TwoDaysInARow = 31;
    // The second day in a row unlocks skin 31, and that one does open the unlock screen from the
    // menu. The waiting skin is then shown along with it.
    skins::UnlockConditionTracker::OnDailyLoginUpdate(2);
    ASSERT_TRUE(skins::SkinHelper::IsSkinUnlocked(TwoDaysInARow));
    Match().SetState(game::gameState::onEndMenu);
    Play("until state onUnlockedSkins 2");
    RunSeconds(1);
    EXPECT_THAT(Texts(), IsSupersetOf({SkinController::Current->GetSkin(TwoDaysInARow)->LocalizedName(),
                                       SkinController::Current->GetSkin(Tiger)->LocalizedName()}));
    Play("tap Ok\n until state onEndMenu 2");
    RunSeconds(1);
    // Both skins have now been presented, so the menu has to stay.
    EXPECT_EQ(game::CoreGameController::CurrentState(), game::gameState::onEndMenu);
}

TEST_F(MatchEndTest, SeveralNewSkinsGetOneTileEach) {
    LaunchToMainMenu();
    // Of these four entries two become tiles: the second 10 is a duplicate, and 777 belongs to no
    // skin in the catalogue.
    SkinController::Current->currentSessionUnlockedSkinIds = {10, 11, 10, 777};
    Match().SetState(game::gameState::onUnlockedSkins);
    RunSeconds(1);
    EXPECT_THAT(Texts(), Contains("New skins!"));
    EXPECT_EQ(
        engine::Scenes::FindComponent<SkinUnlockUI>()->Owner().GetComponentsInChildren<skins::UISkinItem>().size(), 2);
    Play("key Escape\n until state onEndMenu 2");
}

TEST_F(MatchEndTest, SeveralNewSkinsAreNamedAndWearItNamesTheOneItPutsOn) {
    LaunchToMainMenu();
    SkinController::Current->UnlockSkin(10, "test");
    SkinController::Current->UnlockSkin(11, "test");
    // The skin menu would bring the last one not yet seen into view, so that is the one put on; it was won first.
    player::LocalUser::AddNewlyUnlockedSkin(10);
    player::LocalUser::AddNewlyUnlockedSkin(11);
    SkinController::Current->currentSessionUnlockedSkinIds = {10, 11};
    Match().SetState(game::gameState::onUnlockedSkins);
    RunSeconds(1);
    const std::string first = SkinController::Current->GetSkin(10)->LocalizedName();
    const std::string second = SkinController::Current->GetSkin(11)->LocalizedName();
    // The iterator found below points into this vector, so the texts are kept in a variable and
    // not searched as a temporary.
    const std::vector<std::string> texts = Texts();
    EXPECT_THAT(texts, IsSupersetOf({std::string("New skins!"), first, second}));

    const auto wears = std::ranges::find_if(texts, [](const std::string& text) { return text.starts_with("Wear "); });
    ASSERT_NE(wears, texts.end());
    ASSERT_THAT(*wears, testing::AnyOf("Wear " + first, "Wear " + second));
    // The ID is read from the button's own text and compared with the skin worn at the end, so the
    // promise and the deed are checked against each other.
    const int named = *wears == "Wear " + first ? 10 : 11;
    EXPECT_EQ(named, 11);
    // The one that it puts on leads the row, where the player sees it.
    const auto tiles =
        engine::Scenes::FindComponent<SkinUnlockUI>()->Owner().GetComponentsInChildren<skins::UISkinItem>();
    ASSERT_EQ(tiles.size(), 2);
    // "Wear " has five characters, so substr(5) leaves the bare name. Skin 11 is second in the
    // session's list but must be on the first tile.
    EXPECT_EQ(tiles.front()->Owner().FindChild("Name")->GetComponent<engine::Text>()->text, wears->substr(5));
    TapTo("Equip", "onSkinMenu");
    EXPECT_EQ(SkinController::Current->EquippedSkinID, named);
}

TEST_F(MatchEndTest, TheStartPlaysTheMatchMusicAndOnlyARevivesCountsForTheReviveCondition) {
    LaunchToMainMenu();
    constexpr int Cherry = 0;
    const skins::SkinPtr skin = SkinController::Current->GetSkin(Cherry);
    // The condition of one skin is turned into a revive condition in the live configuration. The
    // configuration and then the catalogue have to be refreshed, in this order, and the skin is
    // fetched by ID again afterwards because LoadSkins rebuilds the catalogue.
    app::SharedAppConfig& config = *app::SharedAppConfig::LocalConfig();
    (*std::ranges::find(config.UnlockConditions, skin->UnlockConditionID, &app::UnlockConditionConfig::ID))->Type =
        static_cast<int>(skins::UnlockConditionType::Revive);
    config.OnConfigUpdated();
    SkinController::Current->LoadSkins();

    const engine::AudioSource& music = *engine::SceneObject::Find("Music")->GetComponent<engine::AudioSource>();
    SoundManager::Current->PlayMenuBGM();
    RunSeconds(2);
    // The menu clip has to be playing first, or finding "match" later would not show that the
    // start of the match changed it.
    ASSERT_EQ(music.Clip()->Name(), "menu");
    TapTo("Play", "inGame");
    RunSeconds(2);
    EXPECT_EQ(music.Clip()->Name(), "match");
    // Starting a match must not count as a revive; the first real one below brings the progress
    // from 0 to 1.
    EXPECT_EQ(SkinController::Current->GetSkin(Cherry)->ProgressCurrentValue(), 0);
    DieWith(300, "onRescueMenu");
    Play("tap Revive\n until state inGame 2");
    EXPECT_EQ(SkinController::Current->GetSkin(Cherry)->ProgressCurrentValue(), 1);
}

TEST_F(MatchEndTest, ADailyGameReadiesTheWinPanelForItsSkinAndARevivePlaysOnWithIt) {
    LaunchToMainMenu();
    skins::SkinPtr skin;
    ASSERT_TRUE(skins::DailySkinChallengerHelper::TryGetSkin(skin));
    LiveEventSkinUnlockPopup& panel = *LiveEventSkinUnlockPopup::current;
    Match().StartGame(game::GameType::Daily);
    EXPECT_EQ(panel.skinName->text, skin->LocalizedName());

    // The cleared name serves as a marker. If the revive set the panel up again as a new game
    // does, the skin's name would be back.
    panel.skinName->text = "";
    DieWith(300, "onRescueMenu");
    Play("tap Revive\n until state inGame 2");
    EXPECT_EQ(panel.skinName->text, "");
}

TEST_F(MatchEndTest, AnEventGameReadiesTheWinPanelForTheEventSkinAndStartsTheMatchMusic) {
    LaunchToMainMenu();
    skins::SkinPtr skin;
    ASSERT_TRUE(liveevents::LiveEventHelper::TryGetActiveEventSkin(skin));
    const engine::AudioSource& music = *engine::SceneObject::Find("Music")->GetComponent<engine::AudioSource>();
    SoundManager::Current->PlayMenuBGM();
    RunSeconds(2);
    ASSERT_EQ(music.Clip()->Name(), "menu");

    // Starting an event game directly passes by the Play button, so this shows that the music and
    // the panel depend on the start of the game itself.
    Match().StartGame(game::GameType::Event);
    RunSeconds(2);
    EXPECT_EQ(LiveEventSkinUnlockPopup::current->skinName->text, skin->LocalizedName());
    EXPECT_EQ(music.Clip()->Name(), "match");
}

}  // namespace
}  // namespace ui
