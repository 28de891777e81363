#pragma once

#include <cstdint>
#include <string>

namespace engine {
class SceneObject;
}

namespace ui {

/// The moments at which what the main menu shows changes: a new local day or challenge skin, another quest slot or a
/// quest's time out, an event starting or ending, another event on the boards.
struct ClockMarks {
    std::int64_t day = 0;
    int dailySkin = -1;
    int questSlot = -1;
    bool isQuestOver = false;
    int eventMarksPassed = 0;
    std::string boardEvent;

    bool operator==(const ClockMarks&) const = default;
    /// As the clock stands now.
    static ClockMarks Now();
};

/// Keeps an open main menu true to the clock. On a resume, or when the clock jumps as it does for a device woken from
/// sleep, the menu is rebuilt whole; when it merely passes a mark, only what that mark changes. Either way in the
/// order of a launch: today's challenge, the quest, the event's phase, the banners, the board.
class MenuClock {
public:
    /// Takes the marks as they are; a menu that has just come up has built itself from them.
    void Start();
    /// A resume rebuilds the menu at the next look, once the others have heard of it.
    void OnResume() { _isRebuildDue = true; }
    /// Once a frame; `menu` holds the carousel and the quest panel.
    void Watch(const engine::SceneObject& menu);

private:
    void Rebuild(const engine::SceneObject& menu, const ClockMarks& now, bool isWhole);

    ClockMarks _marks;
    /// The server's clock and the frame clock at the last look, in seconds.
    std::int64_t _seenClock = 0;
    double _seenFrames = 0;
    bool _isRebuildDue = false;
};

}  // namespace ui
