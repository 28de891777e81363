/*
 * Plays popups against the manager that gives them the screen one at a time, then tries the
 * alerts, the panel animation and the rate prompt. Fake popups ask for the screen and report their
 * closing through global events, and they log their type in a shared list when shown, so a test
 * reads the turns from that list. A popup on screen holds back the queued ones until its dismissed
 * event arrives, so the order of calls matters.
 */
#include "app/input/back_button_service.h"
#include "engine/app/settings.h"
#include "engine/audio/audio_source.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas/canvas.h"
#include "main/wiring.h"
#include "platform/android_host.h"
#include "support/ui_test.h"
#include "ui/shell/popups/alert_view.h"
#include "ui/shell/popups/localized_native_popup.h"
#include "ui/shell/popups/popup_transition_animation.h"
#include "ui/shell/popups/popups_manager.h"
#include "ui/shell/popups/ui_rate_popup.h"

namespace ui {
namespace {

using app::GlobalObserver;
using testing::ElementsAre;
using enum PopupType;

class PopupsTest : public test::UiTest {
protected:
    struct Popup : engine::Object, IPopup {
        Popup(PopupsTest& test, PopupType type) : test(test), type(type) {}

        PopupType Type() const override { return type; }
        void Show() override { test.shown.push_back(type); }

        // The flag separates a request that may wait in the queue from one that wants the screen
        // now and is not kept if refused.
        void Queue() { GlobalObserver::NotifyObservers(OnShowPopupEvent(this, true)); }
        void ShowNow() { GlobalObserver::NotifyObservers(OnShowPopupEvent(this, false)); }
        void Close() { GlobalObserver::NotifyObservers(OnPopupDismissedEvent(this, true)); }

        PopupsTest& test;
        PopupType type;
    };

    PopupsTest() { wrigglehall::RegisterClasses(); }

    LocalizedNativePopup& LoadAlert(const std::string& type) {
        WriteAsset(type + ".xml", fmt::format(R"(<LocalizedNativePopup type="{}" shouldQueuePopup="true"/>)", type));
        return engine::AssetObject::Load<LocalizedNativePopup>(type);
    }

    PopupsManager& manager = Spawn<PopupsManager>();
    std::vector<PopupType> shown;
    Popup revive{*this, RevivePopup};
    Popup news{*this, WhatsNew};
    Popup rate{*this, RateMePopup};
    Popup credits{*this, RedeemCreditsPopup};
};

TEST_F(PopupsTest, TakeTurnsInOrderAndEachTypeWaitsOnce) {
    Popup moreNews(*this, WhatsNew);
    // The first takes the free screen. Both WhatsNew popups share one place, so the three requests
    // left over make a count of 2.
    for (Popup* popup : {&revive, &news, &moreNews, &rate}) popup->Queue();
    EXPECT_THAT(shown, ElementsAre(RevivePopup));
    EXPECT_EQ(manager.queueCount(), 2);

    for (Popup* popup : {&revive, &news, &rate}) popup->Close();
    EXPECT_THAT(shown, ElementsAre(RevivePopup, WhatsNew, RateMePopup));
    EXPECT_FALSE(manager.IsDisplayingPopup());
}

TEST_F(PopupsTest, ADirectRequestIsDroppedUnlessTheCreditsGiveWay) {
    revive.ShowNow();
    news.ShowNow();
    // Had the refused request been queued, this would bring it up.
    revive.Close();
    EXPECT_THAT(shown, ElementsAre(RevivePopup));

    credits.Queue();
    rate.Queue();
    // The credits on screen yield to this direct request, while the queued rate popup keeps its
    // place.
    news.ShowNow();
    EXPECT_THAT(shown, ElementsAre(RevivePopup, RedeemCreditsPopup, WhatsNew));
    EXPECT_EQ(manager.queueCount(), 1);
}

TEST_F(PopupsTest, ADestroyedPopupDoesNotHoldUpTheQueue) {
    revive.Queue();
    // The temporary dies at the end of this statement, with revive still on screen, so its turn
    // would come when no popup is left to show.
    Popup(*this, ErrorPopup).Queue();
    news.Queue();
    revive.Close();
    EXPECT_THAT(shown, ElementsAre(RevivePopup, WhatsNew));
}

TEST_F(PopupsTest, AlertsWaitTheirTurnAndKeepTheBackKeyUntilTheLastIsAnswered) {
    const auto& backKey = Spawn<app::BackButtonService>();
    LocalizedNativePopup& first = LoadAlert("ErrorPopup");
    std::string calls;
    revive.Queue();
    // The comma runs the append before Dismiss, which fixes the text at "accept dismiss".
    first.Show([&] { calls += "accept ", first.Dismiss(); }, {}, [&] { calls += "dismiss"; });
    LoadAlert("CloudSavePopup").Show({}, {}, {});
    news.Queue();
    EXPECT_FALSE(engine::Alert::IsShowing());

    revive.Close();
    RunFrames();
    EXPECT_THAT(engine::TappableNames(), ElementsAre("AlertAccept"));
    // Answering the first alert brings up the second, so the back key stays paused between them.
    Tap("AlertAccept");
    EXPECT_EQ(calls, "accept dismiss");
    EXPECT_TRUE(backKey.IsPaused);

    Tap("AlertAccept");
    EXPECT_FALSE(engine::Alert::IsShowing());
    EXPECT_FALSE(backKey.IsPaused);
    EXPECT_THAT(shown, ElementsAre(RevivePopup, WhatsNew));
}

constexpr const char* AnimatedPopup = R"(
    <object name="Popup" template="ui/popup">
      <PopupTransitionAnimation PanelTransform="Panel" CloseImage="Close" popupElements="Content"/>
      <with name="Content"><CanvasGroup/></with>
    </object>)";

TEST_F(PopupsTest, APanelUnfoldsAndGoesOnOnceHoweverOftenItIsClosed) {
    LoadCanvas(AnimatedPopup);
    auto& transition = Get<PopupTransitionAnimation>("Popup");
    EXPECT_FALSE(engine::FindTapTarget("Close").point);
    RunSeconds(0.6f);
    EXPECT_EQ(transition.PanelTransform->LocalScale(), Vec3(1));
    EXPECT_EQ(transition.popupElements->alpha, 1);
    EXPECT_TRUE(engine::FindTapTarget("Close").point);

    std::string calls;
    transition.HidePopup([&] { calls += "first"; });
    RunSeconds(0.3f);
    // Lands while the first close is still folding the panel: its callback is discarded, and the
    // first one runs once, at the end.
    transition.HidePopup([&] { calls += "second"; });
    EXPECT_EQ(calls, "");
    RunSeconds(1);
    EXPECT_EQ(calls, "first");
}

TEST_F(PopupsTest, ALowEndDeviceGetsNoAnimation) {
    // Set before the canvas loads. On such a device Close takes taps without any wait, and
    // HidePopup runs its callback before it returns.
    engine::Settings::Set("device.memory", "512");
    LoadCanvas(AnimatedPopup);
    EXPECT_TRUE(engine::FindTapTarget("Close").point);
    bool wentOn = false;
    Get<PopupTransitionAnimation>("Popup").HidePopup([&] { wentOn = true; });
    EXPECT_TRUE(wentOn);
}

TEST_F(PopupsTest, ThePluginAnswersTheNamedObject) {
    const platform::AndroidHost android;
    LoadObjects(
        R"(<object name="Asker"><AlertView title="Leave?" acceptButtonTitle="Yes" cancelButtonTitle="No"/></object>
                   <object name="Listener"><AudioSource clip="menu"/></object>)");
    // The answer goes by name to the object called Listener: accepting would call Stop on it,
    // cancelling calls Play.
    Get<AlertView>("Asker").Show("Listener", "Stop", "Play");
    RunFrames();
    EXPECT_THAT(engine::VisibleTexts(), ElementsAre("Leave?", "No", "Yes"));
    Tap("AlertCancel");
    EXPECT_TRUE(Get<engine::AudioSource>("Listener").IsPlaying());
}

TEST_F(PopupsTest, TheOldRatePromptWaitsThreeStartsAndTakesNoForAnAnswer) {
    // One entry per start, empty where no prompt may come. The fourth start asks and is put off,
    // the fifth asks again and is refused, the sixth stays silent.
    const std::vector<std::string> answers{"", "", "", "AlertLater", "AlertCancel", ""};
    for (const std::string& answer : answers) {
        Restart();
        auto& prompt = Spawn<UIratepopup>();
        prompt.pop();
        RunFrames();
        ASSERT_EQ(engine::Alert::IsShowing(), !answer.empty());
        if (!answer.empty()) Tap(answer);
        prompt.pop();
        EXPECT_FALSE(engine::Alert::IsShowing());
        // The next round begins with Restart, and the starts counted so far have to outlive it.
        engine::Preferences::Save();
    }
}

}  // namespace
}  // namespace ui
