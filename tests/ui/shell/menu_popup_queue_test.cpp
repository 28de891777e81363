#include "ui/shell/menu_popup_queue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace ui {
namespace {

using About = MenuPopupQueue::About;
using testing::ElementsAre;
using testing::IsEmpty;

/// A menu whose popups are flags: an entry is due and ready as the test says, and one shown covers the menu until the
/// test closes it.
class MenuPopupQueueTest : public testing::Test {
protected:
    struct Popup {
        bool due = true;
        bool ready = true;
        bool showsNothing = false;
    };

    void Add(const std::string& name, About about) {
        queue.Add({name, about, [this, name] { return popups[name].due; }, [this, name] { return popups[name].ready; },
                   [this, name] {
                       if (popups[name].showsNothing) return;
                       shown.push_back(name);
                       popups[name].due = false;
                       covered = true;
                   }});
    }

    /// Closes what is on screen and wakes the queue, as the menu's coming back does.
    MenuPopupQueue::Woken Close() {
        covered = false;
        return queue.Wake();
    }
    /// What the menu reads of a wake: it is the player's when nothing showed and nothing holds the others back.
    static bool LeavesTheMenu(const MenuPopupQueue::Woken& woken) { return !woken.shown && !woken.waitingFor; }

    std::map<std::string, Popup> popups;
    std::vector<std::string> shown;
    bool covered = false;
    MenuPopupQueue queue{[this] { return !covered; }};
};

TEST_F(MenuPopupQueueTest, WhatEndedComesFirstOneAtATimeAndOnlyOnABareMenu) {
    Add("tutorial", About::Running);
    Add("last chance", About::Ended);
    Add("daily", About::Running);
    Add("result", About::Ended);

    covered = true;
    EXPECT_EQ(queue.Wake().shown, nullptr);
    EXPECT_THAT(shown, IsEmpty());

    EXPECT_EQ(Close().shown->name, "last chance");
    EXPECT_EQ(queue.Wake().shown, nullptr) << "a second wake over the popup shows nothing";
    Close();
    Close();
    EXPECT_FALSE(LeavesTheMenu(Close()));
    EXPECT_THAT(shown, ElementsAre("last chance", "result", "tutorial", "daily"));
    EXPECT_TRUE(LeavesTheMenu(Close()));
}

TEST_F(MenuPopupQueueTest, ThePlayersOwnComeFirstAndTheDevicesLast) {
    Add("permission", About::Device);
    Add("tutorial", About::Running);
    Add("last chance", About::Ended);
    Add("rate me", About::Player);
    Add("all skins won", About::Player);
    for (int popup = 0; popup < 5; ++popup) Close();
    EXPECT_THAT(shown, ElementsAre("rate me", "all skins won", "last chance", "tutorial", "permission"));
}

/// The notification tray lies beside the menu: it takes a turn without covering it, and gives it back.
TEST_F(MenuPopupQueueTest, AnEntryBesideTheMenuKeepsItsTurnOnlyWhileTheQueueReachesIt) {
    bool trayShown = false;
    queue.Add({"tray", About::Device, [] { return true; }, [] { return true; }, [&] { trayShown = true; },
               [&] { trayShown = false; }});
    Add("result", About::Ended);
    popups["result"].ready = false;

    EXPECT_EQ(queue.Wake().waitingFor->name, "result");
    EXPECT_FALSE(trayShown) << "the tray came while a popup was on its way";
    popups["result"].ready = true;
    EXPECT_EQ(queue.Wake().shown->name, "result");
    EXPECT_FALSE(trayShown);
    EXPECT_EQ(Close().shown, nullptr) << "the tray covers nothing";
    EXPECT_TRUE(trayShown);

    // Another popup of the menu's comes before it again.
    popups["result"].due = true;
    queue.Wake();
    EXPECT_FALSE(trayShown) << "the tray lies over a popup";
    Close();
    EXPECT_TRUE(trayShown);
    queue.PutAside();
    EXPECT_FALSE(trayShown) << "the tray stays as the menu is left";
}

TEST_F(MenuPopupQueueTest, AnEntryStillLoadingHoldsBackThoseBehindItUntilItsLoadEnds) {
    Add("result", About::Ended);
    Add("tutorial", About::Running);
    popups["result"].ready = false;

    const MenuPopupQueue::Woken woken = queue.Wake();
    EXPECT_EQ(woken.shown, nullptr);
    ASSERT_NE(woken.waitingFor, nullptr);
    EXPECT_EQ(woken.waitingFor->name, "result");
    EXPECT_THAT(shown, IsEmpty());

    popups["result"].ready = true;
    queue.Wake();
    Close();
    EXPECT_THAT(shown, ElementsAre("result", "tutorial"));
}

TEST_F(MenuPopupQueueTest, AnEntryGivenUpOnHoldsNothingBackButStillShowsWhenReadyAndWaitsAfreshNextTime) {
    Add("last chance", About::Ended);
    Add("tutorial", About::Running);
    popups["last chance"].ready = false;
    queue.Wake();

    queue.GiveUp("last chance");
    EXPECT_EQ(queue.Wake().shown->name, "tutorial");
    EXPECT_TRUE(LeavesTheMenu(Close())) << "what was given up on keeps the menu from the player no longer";
    popups["last chance"].ready = true;
    EXPECT_EQ(queue.Wake().shown->name, "last chance");

    // The next event's offer is due again later in the run, and is waited for again.
    popups["last chance"] = {.ready = false};
    popups["tutorial"].due = true;
    EXPECT_EQ(Close().waitingFor->name, "last chance");
}

TEST_F(MenuPopupQueueTest, AnEntryGivenUpOnLeavesTheMenuToThePlayerUntilItIsReady) {
    // An event whose end the live events cannot take in while the back end is away.
    Add("events moving on", About::Ended);
    popups["events moving on"].ready = false;
    EXPECT_EQ(queue.Wake().waitingFor->name, "events moving on");

    queue.GiveUp("events moving on");
    EXPECT_TRUE(LeavesTheMenu(queue.Wake()));
    EXPECT_TRUE(LeavesTheMenu(queue.Wake())) << "and at every wake after, while it stays unready";
    popups["events moving on"].ready = true;
    EXPECT_EQ(queue.Wake().shown->name, "events moving on");
}

TEST_F(MenuPopupQueueTest, AnEntryThatStoppedBeingTrueIsDroppedAndOneThatShowsNothingGivesWay) {
    Add("announcement", About::Running);
    Add("tutorial", About::Running);
    Add("daily", About::Running);
    popups["announcement"].showsNothing = true;
    popups["tutorial"].ready = false;
    // Its event ended while it waited.
    popups["tutorial"].due = false;

    EXPECT_EQ(queue.Wake().shown->name, "daily");
    EXPECT_THAT(shown, ElementsAre("daily"));
}

TEST_F(MenuPopupQueueTest, AnEntryAddedAgainTakesItsOldPlace) {
    Add("result", About::Ended);
    Add("tutorial", About::Running);
    Add("result", About::Ended);
    popups["tutorial"].ready = false;
    queue.Wake();
    EXPECT_EQ(Close().waitingFor->name, "tutorial");
    EXPECT_THAT(shown, ElementsAre("result"));
}

}  // namespace
}  // namespace ui
