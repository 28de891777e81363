#pragma once

#include <algorithm>
#include <vector>

namespace engine {

/// Which buttons of a device are down. Each may change only once in a frame, so that no press goes unseen.
class ButtonSet {
public:
    void BeginFrame() { _changed.clear(); }

    /// False, with nothing done, when the change has to wait for the next frame.
    bool Set(int button, bool down) {
        if (IsDown(button) == down) return true;
        if (Has(_changed, button)) return false;
        _changed.push_back(button);
        if (down) {
            _down.push_back(button);
        } else {
            std::erase(_down, button);
        }
        return true;
    }
    void ReleaseAll() { _down.clear(); }

    bool IsDown(int button) const { return Has(_down, button); }
    bool WasPressed(int button) const { return IsDown(button) && Has(_changed, button); }

private:
    static bool Has(const std::vector<int>& buttons, int button) { return std::ranges::count(buttons, button) > 0; }

    std::vector<int> _down;
    std::vector<int> _changed;
};

}  // namespace engine
