#pragma once

#include "engine/scene/component.h"

namespace ui {

enum class RateResult { Rated, Remind, Declined, Dismissed };

/// The old way of asking for a rating, which nothing opens any more. It leaves the first three starts alone, and never
/// asks again after a yes or a no.
class UIratepopup : public engine::Component {
public:
    static inline Ref<UIratepopup> current;

    void pop();
    void OnRatePopUpClose(RateResult result);

private:
    void Awake() override;

    /// Starts of the game so far.
    int openCount = 0;
    /// The start at which the answer was "later".
    int onRateCount = 0;
    bool rated = false;

    DESCRIBE(UIratepopup, (engine::Component), pop)
};

}  // namespace ui
