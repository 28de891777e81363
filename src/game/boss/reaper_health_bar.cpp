/*
 * Draws the boss's health as a filled bar with an overlay that trails behind it. SetHealth keeps a
 * pointer to the record and sets both fills level. OnDamageTaken lowers the foreground at once,
 * and FlashOverlay shows the old fill for a moment before it catches up.
 */
#include "game/boss/reaper_health_bar.h"

#include "app/animation/tween.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "game/boss/boss_rules.h"
#include "game/boss/health.h"

namespace game {
namespace {

constexpr float FadeInSeconds = 0.3f;
constexpr float OverlayFadeSeconds = 0.2f;
/// More would leave nothing of the bar between them.
constexpr int MostLines = 50;

}  // namespace

void ReaperHealthBar::OnEnable() {
    canvasGroup->alpha = 0;
    app::Tween::AnimateFade(canvasGroup, 1, FadeInSeconds);
}

void ReaperHealthBar::OnDisable() {
    // Ends fades that would otherwise go on changing alpha while the bar is off.
    engine::Tweens::Kill(canvasGroup);
    engine::Tweens::Kill(attackHitOverlayCanvasGroup);
}

void ReaperHealthBar::Show() {
    SetOrientation(*reaperIcon);
    attackHitOverlayCanvasGroup->alpha = 0;
    Owner().SetActive(true);
}

void ReaperHealthBar::SetOrientation(engine::SceneObject& portrait) {
    portrait.SetLocalScale(BossRules::PortraitOrientation() * portrait.LocalScale().x);
}

void ReaperHealthBar::SetReaperHeadImage(engine::SpritePtr sprite) {
    reaperHeadImage->sprite = std::move(sprite);
}

void ReaperHealthBar::SetHealth(const IHealth& health) {
    _health = &health;
    SetupLines();
    UpdateUI();
    attackHitOverlayImage->fillAmount = healthForegroundImage->fillAmount;
}

void ReaperHealthBar::SetupLines() {
    // Skipping the first child needs the container to have at least one.
    for (engine::SceneObject* line : linesContainer->Children().subspan(1)) {
        line->SetActive(false);
        engine::Destroy(line);
    }
    // A maximum of 5 gives 4 lines and a maximum of 1 gives none. From 50 upwards it stays at 49.
    for (int line = 1; line < std::min(_health->GetMaxHealth(), MostLines); ++line) {
        engine::Instantiate(*lineTemplate, linesContainer.Get()).SetActive(true);
    }
}

void ReaperHealthBar::UpdateUI() {
    healthForegroundImage->fillAmount = engine::InverseLerp(0, static_cast<float>(_health->GetMaxHealth()),
                                                            static_cast<float>(_health->GetCurrentHealth()));
}

void ReaperHealthBar::OnDamageTaken(bool hideOnDeath) {
    if (!Owner().ActiveInHierarchy() || !_health) return;
    UpdateUI();
    StartRoutine(FlashOverlay());
    if (hideOnDeath && _health->IsDead()) Hide();
}

Routine ReaperHealthBar::FlashOverlay() {
    app::Tween::AnimateFade(attackHitOverlayCanvasGroup, 1, OverlayFadeSeconds);
    // Counted from the start of the fade in: with 0.5 s, the overlay is full for 0.3 s.
    co_await engine::Seconds(flashDuration);
    app::Tween::AnimateFade(attackHitOverlayCanvasGroup, 0, OverlayFadeSeconds);
    co_await engine::Seconds(OverlayFadeSeconds);
    // Shrunk only once it has faded out, so the jump is not seen.
    attackHitOverlayImage->fillAmount = healthForegroundImage->fillAmount;
}

}  // namespace game
