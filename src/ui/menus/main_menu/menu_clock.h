#pragma once

#include <cstdint>

namespace engine {
class SceneObject;
}

namespace ui {

/// How many of the starts and ends of the configured events and of their boards are behind `moment`, in Unix seconds
/// by the server's clock. The events configured move on with the weeks, so only counts for two moments taken with the
/// same configuration tell whether a mark lies between them.
int EventMarksPassed(std::int64_t moment);

/// Where a moment stands among those at which what the main menu shows changes: the local day and the challenge's day,
/// the challenge's first offer, the quest's slot and its end, the starts and ends of events and of their boards. Read
/// with what the game knows now, so that between two moments only the clock tells them apart, never data that arrived.
struct ClockMarks {
    std::int64_t localDay = 0;
    int challengeDay = 0;
    bool isChallengeOffered = false;
    int questSlot = -1;
    bool isQuestOver = false;
    int eventMarksPassed = 0;

    bool operator==(const ClockMarks&) const = default;
    /// `moment` in Unix seconds by the server's clock; `zoneOffset` in seconds east of UTC.
    static ClockMarks At(std::int64_t moment, std::int64_t zoneOffset);
};

/// Keeps an open main menu true to the clock. On a resume, or when the clock jumps as it does for a device woken from
/// sleep, the menu is rebuilt whole; when it merely passes a mark, only what that mark changes. Either way in the
/// order of a launch: today's challenge, the quest, the event's phase, the banners, the board.
class MenuClock {
public:
    /// From now on; a menu that has just come up has built itself.
    void Start();
    /// A resume rebuilds the menu at the next look, once the others have heard of it.
    void OnResume() { _isRebuildDue = true; }
    /// Once a frame; `menu` holds the carousel and the quest panel.
    void Watch(const engine::SceneObject& menu);

private:
    /// The server's clock and the frame clock at the last look, in seconds.
    std::int64_t _seenClock = 0;
    double _seenFrames = 0;
    bool _isRebuildDue = false;
};

}  // namespace ui
