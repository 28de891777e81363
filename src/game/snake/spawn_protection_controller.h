#pragma once

namespace game {

class SnakeController;

/// Makes a fresh snake a harmless ghost for a few seconds, and then solid from the head down.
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

    SnakeController& _snake;
    bool _isProtected = false;
    int _currentTailIndex = 0;
    float _fadeDuration = 0;
    float _fadeTimeLeft = 0;
    float _alpha = 1;
};

}  // namespace game
