#pragma once

#include <optional>

namespace player {

/// Counts the games that reached a score, towards a goal. A subclass stores the count.
class GameCountTracker {
public:
    int RequiredGameCount = 0;
    int MinimumScore = 0;

    virtual ~GameCountTracker() = default;

    /// Loaded at first use, since a constructor cannot reach its subclass.
    int CurrentGameCount() {
        if (!_count) _count = LoadSavedGameCount();
        return *_count;
    }
    bool HasReachedGameCount() { return CurrentGameCount() >= RequiredGameCount; }

    void UpdateGameCount(int score) {
        if (score >= MinimumScore) Store(CurrentGameCount() + 1);
    }
    void Reset() { Store(0); }

protected:
    virtual int LoadSavedGameCount() = 0;
    virtual void UpdateSavedData() = 0;

private:
    void Store(int count) {
        _count = count;
        UpdateSavedData();
    }

    std::optional<int> _count;
};

}  // namespace player
