#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class CircleCollider;

/// For a component that wants to hear what touches the collider on its own object. The calls come in the fixed steps:
/// one enter, a stay in each later step, and one exit, which comes at once when either collider is disabled.
class TriggerListener {
public:
    virtual void OnTriggerEnter(CircleCollider& /*other*/) {}
    virtual void OnTriggerStay(CircleCollider& /*other*/) {}
    virtual void OnTriggerExit(CircleCollider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

/// A circle that moves and scales with its object. Two of them are in contact when they overlap and at least one is a
/// trigger; others cost nothing while no trigger is enabled.
class CircleCollider : public Component {
public:
    float radius = 0.5f;
    Vec2 offset{0};
    bool isTrigger = false;

    Vec2 WorldCenter() const;
    /// Scaled by the longer axis.
    float WorldRadius() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    DESCRIBE(CircleCollider, (Component), radius, offset, isTrigger)
};

/// Finds the colliders' contacts in every fixed step.
class TriggerSystem {
public:
    TriggerSystem();
    TriggerSystem(const TriggerSystem&) = delete;
    ~TriggerSystem();
};

}  // namespace engine
