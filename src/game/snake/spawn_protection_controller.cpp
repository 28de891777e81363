#include "game/snake/spawn_protection_controller.h"

#include "app/config/shared_app_config.h"
#include "game/board/collision_system.h"
#include "game/snake/snake_controller.h"

namespace game {

void SpawnProtectionController::StartProtection() {
    const app::GameConfig& tuning = app::SharedAppConfig::Tuning();
    _alpha = tuning.SpawnInvincibilityAlpha;
    _fadeDuration = static_cast<float>(tuning.SpawnInvincibilityFadeDuration);
    _fadeTimeLeft = tuning.SpawnInvincibilityFadeDelay + _fadeDuration;
    _currentTailIndex = 0;
    _isProtected = true;
}

void SpawnProtectionController::StopProtection() {
    for (BodyPart& part : _snake.BodyList) part.SetMaterialToDefault();
    _currentTailIndex = 0;
    _isProtected = false;
}

void SpawnProtectionController::OnUpdate(float deltaTime) {
    if (!_isProtected) return;
    Fade();
    _fadeTimeLeft -= deltaTime;
    if (_fadeTimeLeft <= 0 && !IsHeadInsideAnotherSnake()) StopProtection();
}

// A ghost passes through other snakes, so the grace period can run out with the head inside one of them. It lasts until
// the head is clear, rather than turn a harmless crossing into a death that the player could not see coming.
bool SpawnProtectionController::IsHeadInsideAnotherSnake() const {
    const collisionSystem* board = collisionSystem::current;
    if (!board) return false;
    const Vec2 head = _snake.HeadPosition();
    return board->hitCheck(head, head + _snake.Direction() * _snake.Size(), _snake.SnakeID) > 0;
}

void SpawnProtectionController::Fade() {
    const float progress = _fadeDuration > 0 ? engine::Clamp01(1 - _fadeTimeLeft / _fadeDuration) : 0;
    const auto lastIndex = static_cast<float>(std::max(1, _snake.BodyPartCount() - 1));
    _currentTailIndex = engine::CeilToInt(progress * lastIndex);
    for (int i = 0; i < _snake.BodyPartCount(); ++i) {
        BodyPart& part = _snake.BodyList[i];
        if (i < _currentTailIndex) {
            part.SetMaterialToDefault();
        } else {
            part.SetMaterialToGhostSnake(_alpha * static_cast<float>(i) / lastIndex);
        }
    }
}

}  // namespace game
