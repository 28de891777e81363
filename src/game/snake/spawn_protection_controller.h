#pragma once

namespace game {

class SnakeController;

/// A new snake's grace period: it can neither hit nor be hit, and then turns solid from the head down. It ends once the
/// head is clear of other snakes.
class SpawnProtectionController {
public:
    explicit SpawnProtectionController(SnakeController& snake) : _snake(snake) {}

    bool IsProtected() const { return _isProtected; }
    void SetProtected(bool isProtected) { _isProtected = isProtected; }
    /// The first part that is still a ghost.
    int CurrentTailIndex() const { return _currentTailIndex; }

    void StartProtection();
    void StopProtection();
    void OnUpdate(float deltaTime);

private:
    void Fade();
    bool IsHeadInsideAnotherSnake() const;

    SnakeController& _snake;
    bool _isProtected = false;
    int _currentTailIndex = 0;
    float _fadeDuration = 0;
    float _fadeTimeLeft = 0;
    float _alpha = 1;
};

}  // namespace game
