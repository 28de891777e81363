/*
 * Checks that a player who returns to the main menu after a week away is given one locked skin, by
 * moving the stored login time back and announcing the menu's state.
 */
#include "app/prefs/long_pref.h"
#include "app/time/game_time.h"
#include "engine/ui/controls/button.h"
#include "game/match/match_events.h"
#include "skins/rewards/skin_reward_manager.h"
#include "skins_test.h"
#include "support/test_backend.h"

namespace skins {
namespace {

using app::GameTime;
using player::LocalUser;

class SkinReward : public test::SkinsTest {
protected:
    /// Reaches the main menu that long after the last visit, and accepts an alert if one appears.
    void ReturnAfter(double days) {
        // The stored login moves, not the clock. 6.9 days is about 596160 seconds and 7.1 about
        // 613440, on either side of a week's 604800.
        const auto away = static_cast<std::int64_t>(days * GameTime::SecondsInADay);
        app::SetLongPref(SkinRewardManager::LastLoginTimeStampKey, GameTime::ServerTimeNowTicksInSecond() - away);
        app::GlobalObserver::NotifyObservers(
            game::OnGameStateChangedEvent{.currentGameState = game::gameState::onEndMenu});
        RunSeconds(1);
        if (auto* accept = engine::SceneObject::Find("AlertAccept"))
            accept->GetComponent<engine::Button>()->onClick.Invoke();
        RunSeconds(1);
    }
};

TEST_F(SkinReward, AWeekAwayEarnsASkinThatWasLocked) {
    test::TestBackend backend;
    Launch();
    LoadObjects(R"(<object name="Popups"><PopupsManager/></object>)");
    // ReturnAfter reckons from the server's time, so it must have arrived first.
    ASSERT_TRUE(RunUntil(GameTime::IsServerTimeAvailable));
    const int before = Catalogue().GetSkinUnlockCount();

    ReturnAfter(6.9);
    EXPECT_EQ(Catalogue().GetSkinUnlockCount(), before);
    // Each visit must add exactly one, so a skin that is already owned may not be picked.
    for (int visit = 1; visit <= 10; ++visit) {
        ReturnAfter(7.1);
        ASSERT_EQ(Catalogue().GetSkinUnlockCount(), before + visit);
    }
    EXPECT_EQ(LocalUser::NewlyUnlockedSkins().size(), 10u);
}

}  // namespace
}  // namespace skins
