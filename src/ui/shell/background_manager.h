#pragma once

#include "core/time/date_time.h"
#include "engine/scene/component.h"

namespace ui {

/// Measures how long the game was in the background.
class BackgroundManager : public engine::Component {
public:
    /// The match reads the time as it resumes.
    static constexpr int ExecutionOrder = -400;
    static inline const core::DateTime DateTimeZero;

    static inline Ref<BackgroundManager> Current;

    /// The last stay, in seconds; 0 during one.
    double LastBackgroundTimeElapsed = 0;

private:
    void Awake() override { Current = this; }
    void OnApplicationPause(bool isPaused) override;

    core::DateTime onBackgroundDate = DateTimeZero;

    DESCRIBE(BackgroundManager, (engine::Component))
};

}  // namespace ui
