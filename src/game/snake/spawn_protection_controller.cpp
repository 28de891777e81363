#include "game/snake/spawn_protection_controller.h"

#include "app/config/shared_app_config.h"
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
    if (_fadeTimeLeft <= 0) StopProtection();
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
