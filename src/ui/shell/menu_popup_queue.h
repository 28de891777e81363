#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace ui {

/// The popups that greet the player on the main menu, one at a time and in one order: those about the player's own
/// doings, then those about what ended, then those about what runs, then the device's own, and within each kind in the
/// order they were added. An entry is asked afresh at each wake
/// whether it is still due, so one that stopped being true (the tutorial of an event that ended meanwhile) simply
/// drops out. A due entry whose art is still loading, or whose reply is still out, holds back those behind it until
/// it is ready or is given up on; one given up on holds nothing back, and still shows if it gets ready later.
///
/// The queue polls nothing. Its owner wakes it on whatever can change an answer: the menu coming back, a popup
/// closing, an event's load ending, a reply; and gives up on the entry that `Wake` says it waits for once a bounded
/// wait is over.
class MenuPopupQueue {
public:
    /// In the order they come: a prompt to rate the game or all of an event's skins won; an ended event's second try
    /// or its board's result; what begins or runs; the device's notifications, their permission first.
    enum class About { Player, Ended, Running, Device };

    struct Entry {
        /// One entry a name.
        std::string name;
        About about = About::Running;
        /// True while the popup is to be shown; checked before each showing.
        std::function<bool()> isDue;
        /// Its art is in, or its reply has come.
        std::function<bool()> isReady;
        /// May show nothing after all; the queue then goes on to the next entry.
        std::function<void()> show;
        /// For one that lies beside the menu rather than over it, as the notification tray, which keeps its turn
        /// while the queue reaches it: this takes it away when the menu is left or an entry before it is due again.
        std::function<void()> putAside;
    };

    /// What a wake did: the entry shown, if one was, or else the entry that holds the others back, if one does.
    struct Woken {
        const Entry* shown = nullptr;
        const Entry* waitingFor = nullptr;
    };

    /// `canShow` tells whether the menu stands bare, with nothing over it.
    explicit MenuPopupQueue(std::function<bool()> canShow) : _canShow(std::move(canShow)) {}

    /// Replaces an entry of the same name, keeping its place.
    void Add(Entry entry);
    /// Shows the first due entry that is ready, unless one before it is still waiting.
    Woken Wake();
    /// The entry holds nothing back any more in this run.
    void GiveUp(const std::string& name) { _givenUp.insert(name); }
    /// The menu is left: what lies beside it goes, till its next turn.
    void PutAside() { PutAsideFrom(0); }

private:
    void PutAsideFrom(std::size_t first);

    std::vector<Entry> _entries;
    std::set<std::string, std::less<>> _givenUp;
    std::function<bool()> _canShow;
};

}  // namespace ui
