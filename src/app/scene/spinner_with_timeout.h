#pragma once

#include "engine/scene/component.h"

namespace app {

/// Shows the loading overlay until the deriving class is done, looking once a second, and then lets it go on. When the
/// time runs out first, the overlay goes and nothing follows.
class SpinnerWithTimeout : public engine::Component {
public:
    void StartLoading() { StartRoutine(Load()); }
    void StopLoading();

    void ShowLoadingUI();
    void HideLoadingUI();

protected:
    virtual bool IsDoneLoading() = 0;
    /// Seconds.
    virtual float Timeout() = 0;
    virtual void DoneLoading() = 0;

private:
    Routine Load();

    DESCRIBE(SpinnerWithTimeout, (engine::Component), StartLoading, StopLoading)
};

/// Starts the live event's game if there is one, and otherwise the daily challenge.
class DailyChallengeLoading : public SpinnerWithTimeout {
    bool IsDoneLoading() override { return true; }
    float Timeout() override { return 15; }
    void DoneLoading() override;

    DESCRIBE(DailyChallengeLoading, (SpinnerWithTimeout))
};

}  // namespace app
