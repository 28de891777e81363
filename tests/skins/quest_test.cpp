/*
 * Plays skin quests through time: a limited quest runs in a slot counted from the player's first
 * quest, only the running quest's skin gathers progress, and a slot that ends unfinished wipes it.
 * A test starts the system with TryToStartAQuest, moves the clock with Pass or PassTo, and feeds
 * kills and scores through the Tracker. Relaunch quits and starts again over the stored profile,
 * so some tests carry a quest across launches. Two tests load the quest panel instead and measure
 * its layout.
 */
#include <fmt/format.h>

#include "app/config/player_rows.h"
#include "app/flights/local_config_hash.h"
#include "app/time/game_time.h"
#include "app/time/server_time.h"
#include "core/device/device_spy.h"
#include "engine/base/clock.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/match/match_events.h"
#include "player/pending/pending_metric_update.h"
#include "player/settings/global_game_settings.h"
#include "player/toggles/player_toggle_settings.h"
#include "skins/quests/skin_quest_system.h"
#include "skins_test.h"

namespace skins {
namespace {

using player::LocalUser;
using Tracker = UnlockConditionTracker;

// The shipped quests: four limited ones (kills, score, kills, score), then two without a limit.
constexpr int Lantern = 110, Compass = 111, Regal = 113, Warden = 114;
// The length of a limited quest in seconds, three hours. The expectations hold only while the
// shipped LimitedSkinQuestTimeSeconds has the same value.
constexpr std::int64_t Slot = 10800;

class Quests : public test::SkinsTest {
protected:
    void SetUp() override { Start(); }
    // Kept apart from SetUp so that Relaunch can go through the same steps.
    void Start() {
        Launch();
        // The player's switches, where quests are on.
        LoadObjects(R"(<object template="player/settings"/>)");
        RunFrames(2);
        app::PlayerToggleableFeatureConfig row;
        row.ID = static_cast<int>(player::PlayerToggleId::SkinQuestSystem);
        row.ToggleState = app::PlayerToggleState::EnabledAndShown;
        // Instance belongs to the settings loaded above, so this has to wait for them.
        player::GlobalGameSettings::Instance->UnstampedPlayerToggle().UpdateToggleData(row);
        // Announces a server time equal to the game's own clock, in place of a real fetch.
        app::ServerTime::OnServerTimeFetched.Invoke(app::GameTime::GetCurrentTimestamp());
    }
    /// Launches again, with the cache of the back end's tables lost or not.
    void Relaunch(bool lostTables) {
        Quit();
        if (lostTables) {
            engine::Preferences::SetString(app::MainFlightsLocalConfigHashKey().ToString(), "a cache's hash");
        } else {
            engine::Preferences::DeleteKey(app::MainFlightsLocalConfigHashKey().ToString());
        }
        engine::Preferences::Save();
        Start();
    }
    static SkinQuestSystem& System() { return *SkinQuestSystem::Current; }
    // Gives -1 when no quest runs, so that tests can compare without checking for null.
    static int QuestSkin() {
        const SkinQuest* quest = System().CurrentSkinQuest();
        return quest ? quest->SkinToUnlock->ID : -1;
    }
    // Skipping time alone does not ask for a new quest; the call after it ends what is over and
    // starts what is due, so the system is up to date on return.
    static void Pass(std::int64_t seconds) {
        engine::WallClock::Skip(seconds);
        System().TryToStartAQuest();
    }
    /// To that long after the player's first quest.
    static void PassTo(std::int64_t elapsed) {
        // Measured from the stored origin and not from now, so a test can name a slot without
        // adding up its earlier waits. One slot in, PassTo(4 * Slot) skips three more. It needs an
        // origin, which the first quest sets.
        Pass(LocalUser::LimitedQuestOriginTime() + elapsed - SkinQuestSystem::Now());
    }
};

TEST_F(Quests, SlotsCountFromTheOriginAndWrapAroundTheRotation) {
    // Four limited quests share the rotation. 30000 is 2 * 10800 + 8400, so slot 2; 45000 is 4 *
    // 10800 + 1800, and slot 4 wraps to 0. A time before the origin is not wrapped: two slots
    // early gives -2.
    const struct {
        std::int64_t elapsed;
        int slot;
        int secondsInSlot;
    } cases[] = {{0, 0, 0},        {30000, 2, 8400},  {45000, 0, 1800}, {4 * Slot - 1, 3, Slot - 1},
                 {4 * Slot, 0, 0}, {-2 * Slot, -2, 0}};
    for (const auto& [elapsed, slot, secondsInSlot] : cases) {
        int seconds = -1;
        EXPECT_EQ(System().LimitedRotation().GetIndexFromOrigin(1000, 1000 + elapsed, seconds), slot) << elapsed;
        EXPECT_EQ(seconds, secondsInSlot) << elapsed;
    }
    // A negative index is mirrored, not counted from the end: -1 gives 1, where wrapping around 3
    // would give 2. 7 % 3 is 1 as well.
    EXPECT_EQ(SkinQuestSystem::GetSafeIndex(-1, 3), 1);
    EXPECT_EQ(SkinQuestSystem::GetSafeIndex(7, 3), 1);

    // A slot of no length has no quests, rather than a division by zero.
    UpdateConfig(R"({"GameConfig": {"LimitedSkinQuestTimeSeconds": 0}})");
    int seconds = -1;
    EXPECT_EQ(System().LimitedRotation().GetIndexFromOrigin(1000, 50000, seconds), -1);
}

TEST_F(Quests, ALimitedQuestRunsItsSlotAndOnlyItsSkinGathers) {
    System().TryToStartAQuest();
    const SkinQuest& first = *System().CurrentSkinQuest();
    EXPECT_EQ(QuestSkin(), Lantern);
    // The first quest fixes the origin for all later slots, so its own slot starts now and runs in
    // full.
    EXPECT_EQ(LocalUser::LimitedQuestOriginTime(), SkinQuestSystem::Now());
    EXPECT_EQ(first.GetEndTime(), SkinQuestSystem::Now() + Slot);
    EXPECT_EQ(System().GetNextSkinQuest()->ID, Compass);

    // Lantern counts kills and Compass counts score, so the 500 points below have no running quest
    // to go to.
    Tracker::OnKillIncrease(3);
    Tracker::OnScoreIncrease(500);
    EXPECT_EQ(ProgressOf(Lantern), 3);
    EXPECT_EQ(ProgressOf(Compass), 0) << "a quest that does not run gathers nothing";

    Pass(Slot - 2400);
    EXPECT_EQ(QuestSkin(), Lantern);
    // The two waits add up to exactly one Slot, and that moment already belongs to the next quest.
    Pass(2400);
    EXPECT_EQ(QuestSkin(), Compass);
    EXPECT_EQ(ProgressOf(Lantern), 0) << "an unfinished limited quest loses its progress";
    Tracker::OnScoreIncrease(500);
    EXPECT_EQ(ProgressOf(Compass), 500);
}

// The built-in rotation stands in for cached tables that held another quest; the player's quest must find its
// progress again when its tables are back.
TEST_F(Quests, AStandInRotationNeitherTakesThePlayersQuestNorWipesItsProgress) {
    System().TryToStartAQuest();
    Pass(Slot);
    ASSERT_EQ(QuestSkin(), Compass);
    Tracker::OnScoreIncrease(37);

    Relaunch(true);
    PassTo(4 * Slot);
    ASSERT_EQ(QuestSkin(), Lantern);
    Tracker::OnKillIncrease(2);
    EXPECT_EQ(LocalUser::LastQuestSkinID(), Compass);
    EXPECT_EQ(ProgressOf(Compass), 37);
    // The stand-in's own slot for that skin ends before the player's does.
    Pass(Slot);
    ASSERT_EQ(QuestSkin(), Compass);
    Pass(Slot);
    EXPECT_EQ(ProgressOf(Compass), 37);
    EXPECT_EQ(ProgressOf(Lantern), 2);

    Relaunch(false);
    // 9 % 4 is 1, Compass's slot in the player's own rotation, so the quest resumes with its 37
    // points. One slot later it ends for real.
    PassTo(9 * Slot);
    ASSERT_EQ(QuestSkin(), Compass);
    EXPECT_EQ(ProgressOf(Compass), 37);
    Pass(Slot);
    EXPECT_EQ(ProgressOf(Compass), 0) << "the player's own rotation still ends an unfinished quest";
}

// A match that won the quest and ended before its results were left: what its death stored wins the skin.
TEST_F(Quests, AQuestWonByTheScoreStoredAtDeathGrantsItsSkinOnce) {
    System().TryToStartAQuest();
    Pass(Slot);
    ASSERT_EQ(QuestSkin(), Compass);
    // 3100 is above Compass's goal of 3000. The factory can return nothing, hence the check before
    // the result is used.
    const auto won = player::PendingScoreFactory::TryCreateForSkinQuest(3100);
    ASSERT_TRUE(won);
    // The same stored result is booked twice: the second time must not list the skin again, and
    // the progress stays cut to the goal.
    for (int booking = 0; booking < 2; ++booking) {
        player::PendingSkinQuestScoreUpdate(won).TryApplyUpdate();
        RunFrames(2);
        EXPECT_EQ(std::ranges::count(LocalUser::UnlockedSkins(), Compass), 1) << booking;
        EXPECT_EQ(std::ranges::count(LocalUser::NewlyUnlockedSkins(), Compass), 1) << booking;
        EXPECT_EQ(ProgressOf(Compass), 3000) << "full, " << booking;
    }
    System().TryToStartAQuest();
    EXPECT_EQ(QuestSkin(), Compass) << "a won quest keeps its slot";
}

// What such a match left behind in earlier versions: the goal reached in the profile, the skin never granted.
TEST_F(Quests, AQuestFoundWonAtLaunchGrantsItsSkinOnce) {
    System().TryToStartAQuest();
    // Writes the progress straight into the profile, past the tracker that would have granted the
    // skin. The running quest is still Lantern's, so the grant at launch cannot depend on
    // Compass's quest being the current one.
    LocalUser::Update([] { LocalUser::MergeAddSkinUserInfo({Compass, {.ID = 311, .CurrentValue = 3013}}); });
    Relaunch(false);
    EXPECT_TRUE(LocalUser::IsSkinUnlocked(Compass));
    EXPECT_THAT(LocalUser::NewlyUnlockedSkins(), testing::Contains(Compass));

    // Emptied so that a second grant at the next launch would show up as a new entry.
    LocalUser::Update(LocalUser::ClearNewlyUnlockedSkins);
    Relaunch(false);
    EXPECT_EQ(std::ranges::count(LocalUser::UnlockedSkins(), Compass), 1);
    EXPECT_TRUE(LocalUser::NewlyUnlockedSkins().empty()) << "granted once";
}

TEST_F(Quests, AWonRotationFallsBackToTheFirstLockedSkinWithoutALimit) {
    LocalUser::Update([] {
        // These are the skins of all four limited quests, which leaves the rotation nothing to
        // offer.
        for (const int skin : {110, 111, 112, 113}) LocalUser::AddUnlockedSkin(skin);
    });
    RunFrames(2);
    System().TryToStartAQuest();
    EXPECT_EQ(QuestSkin(), Warden);
    // -1 stands for no end, so the three slots that pass below change nothing.
    EXPECT_EQ(System().CurrentSkinQuest()->GetEndTime(), -1);
    Pass(3 * Slot);
    EXPECT_EQ(QuestSkin(), Warden) << "a quest without a limit ends only with its skin";
}

TEST_F(Quests, HidingQuestsClearsTheQuestWithoutEndingIt) {
    System().TryToStartAQuest();
    Tracker::OnKillIncrease(2);
    int ended = 0;
    bool paused = false;
    // Declared after ended and paused, the listeners are destroyed before the variables they write
    // to.
    const test::ScopedListener endings(SkinQuestSystem::OnSkinQuestEndedEvent, [&] { ++ended; });
    const test::ScopedListener pauses(SkinQuestSystem::SkinQuestProgressionPaused,
                                      [&](bool isPaused) { paused = isPaused; });

    ASSERT_TRUE(player::GlobalGameSettings::Instance);
    // Flips the switch that Start had turned on; the system is then asked again so that it takes
    // notice.
    player::GlobalGameSettings::Instance->UnstampedPlayerToggle().Toggle(player::PlayerToggleId::SkinQuestSystem);
    System().TryToStartAQuest();
    EXPECT_EQ(QuestSkin(), -1);
    // Had the quest ended, its two kills would have been wiped as for any unfinished limited
    // quest.
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(paused);
    EXPECT_EQ(ProgressOf(Lantern), 2);
}

TEST_F(Quests, OnATabletThePanelKeepsItsHeightAndSetsTheRemindMeWordsApart) {
    UpdateConfig(R"({"GameConfig": {"LimitedSkinQuestShowAfterGame": 0}})");
    System().TryToStartAQuest();
    const struct {
        bool isTablet;
        Vec4 padding;
        float spacing;
    } devices[] = {{false, Vec4(0), 8}, {true, {4, 0, -8, 0}, 9}};
    for (const auto& [isTablet, padding, spacing] : devices) {
        // Set before the panel is loaded, so that the panel is built for this device.
        core::DeviceSpy::LittleBirdie::SetIsTablet(isTablet);
        LoadObjects(R"(<object template="ui/canvas"><object name="Stage"><RectTransform/></object>
                         <object template="menus/parts/quest_panel"/></object>)");
        RunFrames();
        engine::SceneObject& place = *engine::SceneObject::Find("QuestPlace");
        engine::SceneObject& panel = *place.FindChild("QuestPanel");
        ASSERT_TRUE(panel.ActiveSelf()) << isTablet;
        EXPECT_EQ(engine::RectTransform::Of(panel).Size().y, 300) << "as tall as its content needs, " << isTablet;
        const auto& row = *place.FindChild("QuestPanel/RemindMe/Subscribed")->GetComponent<engine::HorizontalLayout>();
        EXPECT_EQ(row.Padding(), padding) << isTablet;
        EXPECT_EQ(row.Spacing(), spacing) << isTablet;
        // The tree goes, and a frame passes, so that Find cannot return this round's panel in the
        // next one.
        engine::Destroy(place.Parent());
        RunFrames();
    }
    // The setting is static and would otherwise carry over into later tests.
    core::DeviceSpy::LittleBirdie::SetIsTablet(false);
}

TEST_F(Quests, ATallPanelGivesItsRoomToTheSkinsPictureAndKeepsItsPartsApart) {
    UpdateConfig(R"({"GameConfig": {"LimitedSkinQuestShowAfterGame": 0}})");
    System().TryToStartAQuest();
    // A 16:9 screen and a 4:3 one, in the layout's units.
    for (const int height : {450, 600}) {
        LoadObjects(fmt::format(R"(<object template="ui/canvas"><object name="Screen"><RectTransform size="800 {}"/>
                                     <object name="Stage"><RectTransform/></object>
                                     <object template="menus/parts/quest_panel"/></object></object>)",
                                height));
        RunFrames(2);
        engine::SceneObject& panel = *engine::SceneObject::Find("QuestPanel");
        ASSERT_TRUE(panel.ActiveSelf()) << height;
        // Screen bounds put parts from different depths of the tree into the same coordinates, so
        // they can be compared.
        const auto bounds = [&](std::string_view path) {
            return engine::RectTransform::Of(*panel.FindChild(path)).ScreenBounds();
        };
        // A ratio of 1.9 means a picture 100 units wide whose height grows from 100 to 190.
        const engine::Rect2 preview = bounds("Preview");
        // The picture is a square on the shortest screen, and takes 90 of the 150 more that the tall one gives.
        EXPECT_FLOAT_EQ(preview.height / preview.width, height == 450 ? 1 : 1.9f) << height;
        // Listed in their order down the panel, so comparing each part with the one before it is
        // enough.
        const char* const column[] = {"Ribbon", "Preview", "SkinName", "Time", "Progress/Goal"};
        for (std::size_t i = 1; i < std::size(column); ++i) {
            EXPECT_FALSE(bounds(column[i - 1]).Overlaps(bounds(column[i]))) << column[i - 1] << ", " << column[i];
        }
        const engine::Rect2 card = bounds("Card");
        // With two opposite corners inside the card, the whole picture is inside.
        EXPECT_TRUE(card.Contains(preview.Min()) && card.Contains(preview.Max())) << height;
        // Three steps up lead from the panel through its place and the Screen object to the
        // canvas, which takes the whole tree with it.
        engine::Destroy(panel.Parent()->Parent()->Parent());
        RunFrames();
    }
}

TEST_F(Quests, AProfileSwitchTakesNoQuestAlongAndTakesNothingAway) {
    System().TryToStartAQuest();
    ASSERT_EQ(QuestSkin(), Lantern);
    Tracker::OnKillIncrease(2);
    // The second state starts from the quest that the first round restored, so both notices meet a
    // running Lantern with two kills.
    for (const auto state : {game::gameState::onHalvaneProfileSwitching, game::gameState::onHalvaneProfileSignedOut}) {
        app::GlobalObserver::NotifyObservers(game::OnGameStateChangedEvent{.currentGameState = state});
        EXPECT_EQ(QuestSkin(), -1);
        EXPECT_TRUE(System().GetQuestSkinIDs().empty());
        EXPECT_EQ(ProgressOf(Lantern), 2) << "the departing player's progress is theirs to come back to";
        Tracker::OnKillIncrease(1);
        EXPECT_EQ(ProgressOf(Lantern), 2) << "nothing counts for a quest that is set aside";

        // The clock has not moved, so slot 0 is still due and Lantern comes back; starting it
        // again must not reset its count.
        System().TryToStartAQuest();
        ASSERT_EQ(QuestSkin(), Lantern);
        EXPECT_EQ(ProgressOf(Lantern), 2) << "the same quest again keeps what it gathered";
    }
}

}  // namespace
}  // namespace skins
