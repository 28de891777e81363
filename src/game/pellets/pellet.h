#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/sprite_renderer.h"
#include "game/pellets/eatable_object_type.h"
#include "game/view/interest_management.h"

namespace game {

/// A piece of food. Pellets are pooled; one can be found and eaten while its collision is enabled, and is drawn only
/// while the camera is near.
class Pellet : public engine::Component, public IInterestObject {
public:
    /// The same for all of its uses.
    int PelletID() const { return _pelletID; }
    /// Differs for each of its uses.
    std::uint32_t Generation() const { return _generation; }
    EatableObjectType Type() const { return _type; }
    int GetValue() const;
    /// Where it is filed. One that roams or is being eaten has moved on since: see its object.
    Vec2 Position() const { return _position; }
    /// Out of its pool.
    bool Active() const { return _isActive; }
    bool CollisionEnabled() const { return _isCollisionEnabled; }
    engine::SpriteRenderer& Renderer() const { return *_renderer; }

    void Setup(Vec2 position, EatableObjectType type, engine::SpritePtr sprite);
    void EnableCollision();
    void DisableCollision();
    /// Files a moving pellet where its object is now.
    void FollowObject();

    // For its pool.
    void Get();
    void Release();

    void OnInterestStateChange(bool isPlayerInterestedInObject) override;

    bool operator==(const Pellet& other) const { return _pelletID == other._pelletID; }

private:
    friend class PelletManager;

    void Awake() override;
    void OnDestroy() override;
    engine::Box3 Bounds() const;
    void RefreshRenderer();

    static inline int _nextPelletID = 0;

    Vec2 _position{0};
    EatableObjectType _type = EatableObjectType::Normal;
    bool _isActive = false;
    bool _isCollisionEnabled = false;
    bool _isInView = false;
    /// It moves, and is filed anew in every fixed step.
    bool updateCollision = false;
    bool useInterestManager = true;
    std::uint32_t _generation = 0;
    int _pelletID = 0;
    /// Its place in the manager's list of all pellets.
    std::size_t _listIndex = 0;
    Ref<engine::SpriteRenderer> _renderer;
    std::shared_ptr<InterestObject> _interestObject;

    DESCRIBE(Pellet, (engine::Component), _renderer, updateCollision, useInterestManager)
};

/// One use of a pellet. It reads as null once the pellet has been released, even if it has been handed out again.
class PelletHandle {
public:
    PelletHandle(Pellet* pellet) : _pellet(pellet), _generation(pellet->Generation()) {}

    Pellet* Get() const {
        Pellet* pellet = _pellet;
        return pellet && pellet->Generation() == _generation ? pellet : nullptr;
    }

private:
    Ref<Pellet> _pellet;
    std::uint32_t _generation;
};

}  // namespace game
