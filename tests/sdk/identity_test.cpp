/*
 * Follows who is signed in, as the game sees it. A test changes the platform's access service by
 * picking a player, signing out, editing a profile or setting faults, lets time run, and compares
 * the events that came with the exact list expected. The listener writes the cached profile id
 * beside the access events, so the order of caching and announcing is checked too. Further tests
 * cover the stored id and handle, and the scene component that passes on the overlay's events.
 */
#include "app/auth/user_identity.h"
#include "engine/storage/preferences.h"
#include "game/match/core_game_controller.h"
#include "sdk/identity/halvane_sdk_cache.h"
#include "sdk/identity/halvane_sdk_center.h"
#include "sdk/identity/halvane_sdk_event_bridge.h"
#include "sdk/module.h"
#include "sdk/sdk_test.h"

namespace sdk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Notes each of the game's events together with the profile that was cached when it came.
class Listener : public engine::Component {
public:
    std::vector<std::string> heard;

    void Awake() override {
        Listen(HalvaneSdkEventBridge::OnAccessOk, "ok");
        Listen(HalvaneSdkEventBridge::OnAccessNew, "new");
        Listen(HalvaneSdkEventBridge::OnProfileSwitched, "switched");
        Listen(HalvaneSdkEventBridge::OnAccessFailed, "lost");
        HalvaneSdkEventBridge::OnHalvaneUIVisibleCallbacks.Add(this, [this] { heard.push_back("shown"); });
        HalvaneSdkEventBridge::OnHalvaneUIHiddenCallbacks.Add(this, [this] { heard.push_back("hidden"); });
    }

private:
    void Listen(engine::Event<>& event, const std::string& name) {
        // The id is read when the event comes, not when the handler is added, so a cache updated
        // too late shows up as the former player.
        event.Add(this, [this, name] {
            heard.push_back(name + " " + HalvaneSdkCenter::Current->GetCachedProfileId().value_or("nobody"));
        });
    }
};

class IdentityTest : public SdkTest {
protected:
    std::vector<std::string> Heard(float seconds = 0.2f) {
        RunSeconds(seconds);
        // Empties the list as it returns it, so an expectation covers just what came since the
        // last one.
        return std::exchange(listener.heard, {});
    }
    void SignIn() {
        center.RequestPlayerAccess();
        // A failed ASSERT leaves this helper alone, and the calling test goes on. The event is
        // used up here, so callers do not see it again.
        ASSERT_THAT(Heard(), ElementsAre("ok player-1"));
    }
    void Edit(const std::string& id, const std::string& handle, const char* language = "en-US") {
        Access().Store().Update({.id = id, .handle = handle, .language = language});
    }

    HalvaneSdkCenter& center = Spawn<HalvaneSdkCenter>();
    Listener& listener = Spawn<Listener>();
};

TEST_F(IdentityTest, AFirstLaunchIsLetInWithoutAQuestion) {
    Ref second = &Spawn<HalvaneSdkCenter>();
    // The extra center removes itself while these frames run, so the reference is tested after
    // them.
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_FALSE(second);
    EXPECT_FALSE(HalvaneHelper::IsCorrectSaveFileLoaded());

    SignIn();
    EXPECT_EQ(engine::Preferences::GetString(HalvanePrefsConstants::HALVANE_UDID), "player-1");
    center.RequestPlayerAccess();
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(IdentityTest, SwitchingSigningOutAndSigningInRaiseTheirEvents) {
    Edit("player-1", "Ann");
    SignIn();
    // The new profile, player-2, has no handle, so Ann's must not linger in the cache after the
    // switch.
    Edit(Access().Store().Add(), "", "pt-BR");

    Access().Pick("player-2");
    EXPECT_THAT(Heard(), ElementsAre("shown", "switched player-2", "hidden"));
    EXPECT_EQ(center.GetCachedPlayerHandle(), "");
    EXPECT_EQ(center.GetProfileLanguageCode(), "pt-BR");

    Access().SignOut();
    // The former id is still cached when access is lost, and the overlay stays open until somebody
    // is picked. The return then counts as new, not as a switch.
    EXPECT_THAT(Heard(5), ElementsAre("shown", "lost player-2"));
    Access().Pick("player-1");
    EXPECT_THAT(Heard(), ElementsAre("new player-1", "hidden"));
    EXPECT_EQ(center.GetCachedPlayerHandle(), "Ann");
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(IdentityTest, TheSamePlayerRaisesNothingUntilAccessIsAskedForAgain) {
    SignIn();
    Access().SetMembership("GUEST");
    Access().Pick("player-1");
    EXPECT_THAT(Heard(), ElementsAre("shown", "hidden"));
    // Expects ok once more. In the first test a repeated request with nothing changed in between
    // stayed silent; here the membership has changed.
    SignIn();
}

TEST_F(IdentityTest, ALaunchWithNobodySignedInWaitsForAPick) {
    Access().SignOut();
    center.RequestPlayerAccess();
    // Nobody had access before, so no loss is announced, and the overlay stays open.
    EXPECT_THAT(Heard(5), ElementsAre("shown"));
    Access().Pick("player-1");
    EXPECT_THAT(Heard(), ElementsAre("new player-1", "hidden"));
}

TEST_F(IdentityTest, AHandleChangedInTheOverlayIsTakenAndAnEmptyOneIsNot) {
    SignIn();
    // The order matters: Bea is taken first, and the empty handle must then leave it in place.
    for (const char* handle : {"Bea", ""}) {
        Access().OpenOverlay();
        RunFrames(3);
        Edit("player-1", handle);
        Access().CloseOverlay();
        RunFrames(3);
        EXPECT_EQ(center.GetCachedPlayerHandle(), "Bea");
    }
}

TEST_F(IdentityTest, EveryFailedRequestIsLoggedAndMadeAgain) {
    const std::pair<platform::AccessService::Faults, const char*> cases[] = {
        {{.deny = true}, "(1002)"},
        {{.blankId = true}, "(-99999)"},
        {{.wrongId = true}, "(-999999)"},
        {{.profileReadError = true}, "(1003)"},
    };
    // Access is asked for once; the later attempts come from the center itself, and 2.5 seconds
    // must be enough for one to meet the new fault.
    center.RequestPlayerAccess();
    for (const auto& [faults, code] : cases) {
        Access().faults = faults;
        EXPECT_THAT(Heard(2.5f), IsEmpty());
        // The log still holds the earlier failures, and the parentheses keep -99999 from matching
        // inside -999999.
        EXPECT_THAT(log.Text(), HasSubstr(code));
    }
    // An answer 30 frames late must still give one event, with no second one from an attempt made
    // meanwhile.
    Access().faults = {.answerDelayFrames = 30};
    EXPECT_THAT(Heard(3), ElementsAre("ok player-1"));
}

TEST_F(IdentityTest, ASwitchOrASignInIsAnnouncedOnlyOnceTheNewProfileCanBeRead) {
    SignIn();
    Access().faults.profileReadError = true;
    Access().AddProfile();
    EXPECT_THAT(Heard(5), ElementsAre("shown", "hidden"));
    EXPECT_EQ(center.GetCachedProfileId(), "player-1");

    Access().faults = {};
    // The switch held back is announced without a further request once the profile can be read.
    EXPECT_THAT(Heard(5), ElementsAre("switched player-2"));

    Access().SignOut();
    EXPECT_THAT(Heard(5), ElementsAre("shown", "lost player-2"));
    Access().faults.profileReadError = true;
    Access().Pick("player-1");
    EXPECT_THAT(Heard(5), ElementsAre("hidden"));
    EXPECT_EQ(center.GetCachedProfileId(), "player-2");

    Access().faults = {};
    EXPECT_THAT(Heard(5), ElementsAre("new player-1"));
}

using SdkCacheTest = test::EngineTest;

TEST_F(SdkCacheTest, KeepsTheStoredHandleUntilTheSdkNamesAnotherPlayerOrAHandle) {
    const auto stored = [](const char* key) { return engine::Preferences::GetString(key); };
    HalvaneSdkCache cache;
    cache.CacheHalvaneInfo({"a", "Ann"}, 1);
    EXPECT_EQ(stored(HalvanePrefsConstants::HALVANE_UDID), "a");
    EXPECT_EQ(cache.CachedHandle(), "Ann");

    // The same player again, and the SDK's UI has not shown since the handle was taken.
    cache.CacheHalvaneInfo({"a", "Bea"}, cache.LastPlayerHandleUpdateTimestamp());
    EXPECT_EQ(stored(HalvanePrefsConstants::HALVANE_HANDLE), "Ann");
    EXPECT_EQ(cache.CachedHandle(), "Ann");

    cache.UpdatePlayerHandle("");
    EXPECT_EQ(cache.CachedHandle(), "Ann");
    EXPECT_EQ(stored(HalvanePrefsConstants::HALVANE_HANDLE), "Ann");
    cache.UpdatePlayerHandle("Cid");
    EXPECT_EQ(stored(HalvanePrefsConstants::HALVANE_HANDLE), "Cid");

    // Another player replaces the stored handle even when the new one is empty and the time is no
    // newer; otherwise b would go by the name Cid.
    cache.CacheHalvaneInfo({"b", ""}, cache.LastPlayerHandleUpdateTimestamp());
    EXPECT_EQ(stored(HalvanePrefsConstants::HALVANE_UDID), "b");
    EXPECT_EQ(stored(HalvanePrefsConstants::HALVANE_HANDLE), "");
    EXPECT_EQ(app::UserIdentity::UniqueIdentifier(), "b");
}

TEST_F(IdentityTest, ASceneCanWireTheOverlaysEvents) {
    RegisterClasses();
    LoadObjects(R"xml(<object name="Menu"/>
        <object><HalvaneUIVisibilityListener dontInvokeOnState="false" onHalvaneUIShownEvent="Menu:SetActive(false)"
                                             onHalvaneUIHiddenEvent="Menu:SetActive(true)"/></object>)xml");
    SignIn();
    Access().OpenOverlay();
    RunFrames(3);
    // Find passes over inactive objects, which is how the test sees the effect of SetActive.
    EXPECT_FALSE(engine::SceneObject::Find("Menu"));
    Access().CloseOverlay();
    RunFrames(3);
    EXPECT_TRUE(engine::SceneObject::Find("Menu"));
}

TEST_F(IdentityTest, TheOverlaysEventsAreKeptFromASceneInTheStateThatItNames) {
    RegisterClasses();
    LoadObjects(R"xml(<object name="Quiet"/><object name="Told"/>
        <object><HalvaneUIVisibilityListener gameState="onSkinMenu" onHalvaneUIShownEvent="Quiet:SetActive(false)"/>
        </object>
        <object><HalvaneUIVisibilityListener gameState="inGame" onHalvaneUIShownEvent="Told:SetActive(false)"/>
        </object>)xml");
    // Only its state is needed, so it never wakes.
    auto& match = engine::SceneObject::Create("Match");
    // Switched off before the component is added, which keeps it asleep, so current is set by hand
    // below.
    match.SetActive(false);
    game::CoreGameController::current = &match.AddComponent<game::CoreGameController>();
    game::CoreGameController::current->SetState(game::gameState::onSkinMenu);

    HalvaneSdkEventBridge::OnHalvaneUIVisibleCallbacks.Invoke();
    // The state is onSkinMenu, so the listener that names it holds the event back, and the one
    // that names inGame passes it on.
    EXPECT_TRUE(engine::SceneObject::Find("Quiet"));
    EXPECT_FALSE(engine::SceneObject::Find("Told"));
}

}  // namespace
}  // namespace sdk
