/*
 * Starts the armed boosts when a game begins, times them and passes the end of a countdown on to
 * outside listeners. The controller finds one component for each kind on its own object, and its
 * callbacks on speed and invincibility forward to its own delegates. UpdateBoostCount charges the
 * stock by the armed flags, which OnStartGame clears, so once OnStartGame has run there is nothing
 * left to charge.
 */
#include "game/boosts/boost_type_controller.h"

#include "app/config/shared_app_config.h"
#include "app/context/log.h"
#include "app/time/timer.h"
#include "game/match/core_game_controller.h"

namespace game {
namespace {

void ReportMissingKind() {
    app::Log::Error("BoostTypeController", "A kind of boost has no component");
}

}  // namespace

void BaseBoostType::Awake() {
    boostTimer = &Owner().AddComponent<app::Timer>();
    boostTimer->onCountdownFinishedDelegate = [this] { OnCountdownFinished(); };
}

float BaseBoostType::timeLeft() const {
    return boostTimer ? boostTimer->TimeLeft : 0;
}

void BaseBoostType::OnStartGame() {
    // Reading and clearing the flag in one step keeps a boost armed for one game from starting
    // again in the next.
    if (!std::exchange(isEnabled, false)) return;
    boostActive = true;
    boostTimer->StartCountdown(static_cast<float>(duration()));
}

void BaseBoostType::SetBoostActive(bool active) {
    boostActive = active;
    // No callback comes from a forced stop, so the flag above has to be cleared here. Activating
    // sets the flag alone and starts no countdown.
    if (!active) boostTimer->ForceFinishCountdown();
}

// Leaves boostActive as it is. Kinds that end with their timer override this to clear it; more
// mass does not, so a finished countdown never deactivates it.
void BaseBoostType::OnCountdownFinished() {
    if (onCountdownFinishedDelegate) onCountdownFinishedDelegate();
}

int SpeedBoostTypeController::duration() const {
    return app::SharedAppConfig::Tuning().SpeedDuration;
}

void SpeedBoostTypeController::OnCountdownFinished() {
    // Cleared before the delegate runs, so a listener that asks isBoostActive already gets false.
    boostActive = false;
    BaseBoostType::OnCountdownFinished();
}

int InvincibilityBoostTypeController::duration() const {
    return app::SharedAppConfig::Tuning().InvincibilityDuration;
}

void InvincibilityBoostTypeController::OnCountdownFinished() {
    boostActive = false;
    BaseBoostType::OnCountdownFinished();
}

void BoostTypeController::Awake() {
    speedBoostTypeController = Owner().GetComponent<SpeedBoostTypeController>();
    invincibilityBoostTypeController = Owner().GetComponent<InvincibilityBoostTypeController>();
    moreMassBoostTypeController = Owner().GetComponent<MoreMassBoostTypeController>();
    if (BaseBoostType* speed = speedBoostTypeController) {
        speed->onCountdownFinishedDelegate = [this] { OnSpeedCountdownFinished(); };
    }
    if (BaseBoostType* invincibility = invincibilityBoostTypeController) {
        invincibility->onCountdownFinishedDelegate = [this] { OnInvincibilityCountDownFinished(); };
    }
}

void BoostTypeController::OnSpeedCountdownFinished() const {
    if (onSpeedCountdownFinishedDelegate) onSpeedCountdownFinishedDelegate();
}

void BoostTypeController::OnInvincibilityCountDownFinished() const {
    if (onInvincibilityCountdownFinishedDelegate) onInvincibilityCountdownFinishedDelegate();
}

Ref<BaseBoostType> BoostTypeController::GetBoostType(BoostType type) const {
    // AllBoosts would fall through to more mass, so methods that accept it must handle it before
    // they call this.
    if (type == BoostType::Speed) return speedBoostTypeController;
    if (type == BoostType::Invincibility) return invincibilityBoostTypeController;
    return moreMassBoostTypeController;
}

void BoostTypeController::UpdateBoostCount() {
    for (const BoostType type : HeldBoostTypes) {
        // The flag stays set, so a second call before OnStartGame would charge the same boosts
        // again.
        if (GetBoostTypeEnabled(type)) DecreaseBoostType(type, 1);
    }
}

void BoostTypeController::OnStartGame() {
    for (const BoostType type : HeldBoostTypes) GetBoostType(type)->OnStartGame();
}

bool BoostTypeController::GetBoostTypeEnabled(BoostType type) const {
    const BaseBoostType* kind = GetBoostType(type);
    return kind && kind->isEnabled;
}

void BoostTypeController::SetEnabledBoostType(BoostType type, bool enabled) {
    if (type == BoostType::AllBoosts) return EnableAllBoosts(enabled);
    BaseBoostType* kind = GetBoostType(type);
    if (!kind) return ReportMissingKind();
    kind->isEnabled = enabled;
}

void BoostTypeController::EnableAllBoosts(bool enabled) {
    const auto isMissing = [this](BoostType type) { return !GetBoostType(type); };
    // Checked before anything changes, so the kinds are switched together or not at all, with a
    // single error logged.
    if (std::ranges::any_of(HeldBoostTypes, isMissing)) return ReportMissingKind();
    for (const BoostType type : HeldBoostTypes) SetEnabledBoostType(type, enabled);
}

void BoostTypeController::EnableBoosts() {
    for (const BoostType type : HeldBoostTypes) {
        // Only ever arms: a kind with no stock keeps whatever flag it had.
        if (GetBoostTypeCount(type) > 0) SetEnabledBoostType(type, true);
    }
}

void BoostTypeController::DisableAllBoosts() {
    // Ends running boosts; the armed flags for the next game are untouched.
    for (const BoostType type : HeldBoostTypes) SetBoostActive(type, false);
}

void BoostTypeController::IncreaseBoostType(BoostType type, int amount) {
    if (type != BoostType::AllBoosts) return BoostUtility::IncreaseBoostType(type, amount);
    // Each kind gets the full amount: 2 of AllBoosts adds 2 to every held kind.
    for (const BoostType kind : HeldBoostTypes) BoostUtility::IncreaseBoostType(kind, amount);
}

BoostTypeController* BoostTypeHelper::GetPlayerBoostTypeController() {
    return CoreGameController::current ? CoreGameController::current->boostTypeController.Get() : nullptr;
}

}  // namespace game
