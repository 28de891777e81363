#include "ui/shell/background_manager.h"

namespace ui {

void BackgroundManager::OnApplicationPause(bool isPaused) {
    // In UTC, so that a change to or from summer time does not count as an hour away.
    const core::DateTime now = core::DateTime::UtcNow();
    if (isPaused) {
        onBackgroundDate = now;
        LastBackgroundTimeElapsed = 0;
    } else if (onBackgroundDate != DateTimeZero) {
        LastBackgroundTimeElapsed = (now - onBackgroundDate).TotalSeconds();
        onBackgroundDate = DateTimeZero;
    }
}

}  // namespace ui
