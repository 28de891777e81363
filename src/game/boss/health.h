/*
 * Counts hit points behind a small read-only interface, with sums that stop at the integer limits
 * instead of wrapping.
 */
#pragma once

#include <algorithm>

#include "engine/base/saturating.h"

namespace game {

class IHealth {
public:
    virtual int GetMaxHealth() const = 0;
    virtual int GetCurrentHealth() const = 0;
    virtual bool IsDead() const = 0;

protected:
    // Protected and not virtual, so outside code cannot delete an object through an IHealth
    // pointer.
    ~IHealth() = default;
};

/// A count of the hits that something can still take.
class HealthController final : public IHealth {
public:
    // With the default of 0 it counts as dead until SetHealth gives it more.
    explicit HealthController(int initialHealth = 0) { SetHealth(initialHealth); }

    int GetMaxHealth() const override { return MaxHealth; }
    int GetCurrentHealth() const override { return CurrentHealth; }
    bool IsDead() const override { return CurrentHealth <= 0; }

    void SetHealth(int value) { MaxHealth = CurrentHealth = value; }
    // Never heals past the maximum: 3 of 5 plus 4 gives 5.
    void IncreaseHealth(int value) { CurrentHealth = std::min(MaxHealth, engine::SaturatingAdd(CurrentHealth, value)); }
    /// True when none is left.
    bool DecreseHealth(int value) {
        CurrentHealth = engine::SaturatingSubtract(CurrentHealth, value);
        return IsDead();
    }

private:
    int MaxHealth = 0;
    int CurrentHealth = 0;
};

}  // namespace game
