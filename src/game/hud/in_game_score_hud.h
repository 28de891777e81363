#pragma once

#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace game {

/// The score counter. It also tells the controls when there is no length left to boost with, and when there is again.
class InGameScoreHud : public engine::Component {
public:
    static inline engine::Event<> OnScoreReachedZero;
    static inline engine::Event<> OnScoreIncreasedFromZero;

    /// As last shown; -1 before that.
    int Score() const { return _oldScore; }
    void UpdateScore(int value);
    void SetNormalScoreObjectActive(bool isActive);
    void UpdateScoreUI() { SetNormalScoreObjectActive(true); }

private:
    Ref<engine::Text> _scoreText;
    int _oldScore = -1;

    DESCRIBE(InGameScoreHud, (engine::Component), _scoreText)
};

}  // namespace game
