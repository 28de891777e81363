#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/boosts/boost_type.h"

namespace app {
class Timer;
}

namespace game {

/// One kind of held boost: armed in the menus, and active from the start of the next game.
class BaseBoostType : public engine::Component {
public:
    bool boostActive = false;
    /// Armed for the next game.
    bool isEnabled = false;
    std::function<void()> onCountdownFinishedDelegate;

    /// Seconds.
    virtual int duration() const { return 0; }
    float timeLeft() const;

    /// Starts an armed boost, and disarms it.
    virtual void OnStartGame();
    /// Deactivating stops the countdown without its callback.
    void SetBoostActive(bool active);

protected:
    virtual void OnCountdownFinished();

private:
    void Awake() override;

    Ref<app::Timer> boostTimer;

    DESCRIBE(BaseBoostType, (engine::Component))
};

class SpeedBoostTypeController : public BaseBoostType {
public:
    int duration() const override;

private:
    void OnCountdownFinished() override;

    DESCRIBE(SpeedBoostTypeController, (BaseBoostType))
};

class InvincibilityBoostTypeController : public BaseBoostType {
public:
    int duration() const override;

private:
    void OnCountdownFinished() override;

    DESCRIBE(InvincibilityBoostTypeController, (BaseBoostType))
};

/// Has no timer: the player's next spawn spends it.
class MoreMassBoostTypeController : public BaseBoostType {
    DESCRIBE(MoreMassBoostTypeController, (BaseBoostType))
};

/// The boosts that the player holds and takes into a game. Its object carries one component for each kind.
class BoostTypeController : public engine::Component {
public:
    std::function<void()> onSpeedCountdownFinishedDelegate;
    std::function<void()> onInvincibilityCountdownFinishedDelegate;

    /// Every armed boost costs one of its stock.
    void UpdateBoostCount();
    void OnStartGame();

    // Armed for the next game
    bool GetBoostTypeEnabled(BoostType type) const;
    /// Also takes AllBoosts.
    void SetEnabledBoostType(BoostType type, bool enabled);
    void EnableAllBoosts(bool enabled);
    /// Arms each kind that is in stock.
    void EnableBoosts();
    void ToggleBoostTypeEnabled(BoostType type) { SetEnabledBoostType(type, !GetBoostTypeEnabled(type)); }

    // Running in this game
    bool isBoostActive(BoostType type) const { return GetBoostType(type)->boostActive; }
    void SetBoostActive(BoostType type, bool active) { GetBoostType(type)->SetBoostActive(active); }
    void DisableAllBoosts();
    float GetBoostTimeLeft(BoostType type) const { return GetBoostType(type)->timeLeft(); }
    float GetBoostTotalDuration(BoostType type) const { return static_cast<float>(GetBoostType(type)->duration()); }
    /// Anything but speed and invincibility means more mass.
    Ref<BaseBoostType> GetBoostType(BoostType type) const;

    // In stock
    /// Also takes AllBoosts.
    void IncreaseBoostType(BoostType type, int amount);
    void DecreaseBoostType(BoostType type, int amount) { BoostUtility::DecreaseBoostType(type, amount); }
    int GetBoostTypeCount(BoostType type) const { return BoostUtility::GetBoostTypeCount(type); }

private:
    void Awake() override;
    void OnSpeedCountdownFinished() const;
    void OnInvincibilityCountDownFinished() const;

    Ref<SpeedBoostTypeController> speedBoostTypeController;
    Ref<InvincibilityBoostTypeController> invincibilityBoostTypeController;
    Ref<MoreMassBoostTypeController> moreMassBoostTypeController;

    DESCRIBE(BoostTypeController, (engine::Component))
};

class BoostTypeHelper {
public:
    /// Null while there is no match controller.
    static BoostTypeController* GetPlayerBoostTypeController();
};

}  // namespace game
