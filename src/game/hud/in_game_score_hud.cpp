/*
 * Writes the score only when it changes, and raises an event when it crosses between zero and a
 * positive value.
 */
#include "game/hud/in_game_score_hud.h"

#include "core/text/grouped_numbers.h"
#include "engine/ui/graphics/text.h"

namespace game {

void InGameScoreHud::UpdateScore(int value) {
    const int before = std::exchange(_oldScore, value);
    if (value == before) return;

    _scoreText->text = core::GroupedNumbers::Write(value);
    // From the initial -1, a first 0 raises the first event and a first 10 the second; 10 to 20
    // raises neither.
    if (value <= 0) {
        OnScoreReachedZero.Invoke();
    } else if (before <= 0) {
        OnScoreIncreasedFromZero.Invoke();
    }
}

void InGameScoreHud::SetNormalScoreObjectActive(bool isActive) {
    _scoreText->Owner().SetActive(isActive);
}

}  // namespace game
