#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "game/pellets/eatable_object_type.h"
#include "game/snake/body_part.h"
#include "game/snake/snake_path.h"
#include "game/view/interest_management.h"

namespace engine {
class Renderer;
}
namespace skins {
class Skin;
}

namespace game {

class playerNameTextController;
class SnakeBoostController;

enum class BodyPartPoolId { Default, Reserved };
DESCRIBE_ENUM(BodyPartPoolId, Default, Reserved)

class IPlayerName {
public:
    virtual std::string PlayerName() const = 0;

protected:
    ~IPlayerName() = default;
};

/// What the player's snake, the AI snakes and the boss have in common: a head that steers, a body that follows the
/// head's path, a length that is also the score, and a death that turns the body into pellets. A snake is set up again
/// for each life.
class SnakeController : public engine::Component, public IInterestObject {
public:
    /// Head first, tail last.
    std::vector<BodyPart> BodyList;
    /// Tints the whole snake.
    Color BodyColor;
    /// Stands where the head is, turned and scaled as it is.
    Ref<engine::SceneObject> HeadTransform;
    Ref<engine::SceneObject> Crown;
    /// The boss has none.
    Ref<playerNameTextController> PlayerNameText;
    Ref<engine::Renderer> textMeshRenderer;
    Ref<SnakeBoostController> Boost;

    /// The prime that it stamps into the board. It is given back at death, and may then be another snake's.
    int SnakeID = 0;
    int EquippedSkinID = 0;
    /// Its length drives the camera's zoom and the score display.
    bool IsSpectateFocus = false;
    /// Length up to this buys neither parts nor size.
    int SignificantLengthStart = 0;
    /// A snake that nobody sees moves only once in this many frames, by that much more.
    int FramesToSkip = 6;
    game::BodyPartPoolId BodyPartPoolId = game::BodyPartPoolId::Default;
    /// Invoked once at death or despawn, and then cleared.
    engine::Event<> OnSnakeDeath;

    ~SnakeController() override;

    /// Begins a life. The skin is set first.
    virtual void Setup(int initialLength) = 0;
    /// Moving: spawned, and neither dying nor despawning.
    bool IsAlive() const { return _isSpawned && !_isDying && !_isDespawning; }
    bool IsDying() const { return _isDying; }
    bool IsDespawning() const { return _isDespawning; }
    bool IsDramaticDeathOnGoing() const { return _isDramaticDeathOnGoing; }
    /// From its spawn until it gives its id back.
    bool HoldsID() const { return _holdsID; }
    bool IsVisible() const { return _isVisible; }

    // Movement
    Vec2 HeadPosition() const { return Vec2(HeadTransform->Position()); }
    /// The heading, a unit vector.
    Vec2 Direction() const { return _direction; }
    /// Where to turn to, at any length. Zero keeps the heading.
    void SetDirection(Vec2 wanted) { _tempDirection = engine::Normalized(wanted); }
    float Speed() const;
    virtual void ActivateSpeedBurst(bool active);
    bool IsSpeedBurstActive() const { return _speedBurstActive; }
    const engine::Box3& BodyBounds() const { return _bodyBounds; }
    virtual bool IsInvincible() const;
    virtual bool IsImmuneToWall() const { return false; }
    virtual bool IsInProtectionMode() const { return false; }

    // Length and size
    int Length() const { return _length; }
    /// Only the number: parts and size follow at the next change of length.
    void SetLength(int length) { _length = length; }
    virtual int GetScore() const { return _length; }
    int GetSignificantLength() const;
    // Each adds or removes at most one part.
    virtual void AddLength(int value);
    virtual void RemoveLength(int value);
    int BodyPartCount() const { return static_cast<int>(BodyList.size()); }
    virtual int MaxBodyPart() const;
    float Size() const { return _size; }
    /// The size as last applied to the parts.
    float PartScale() const { return _cachedScale; }
    virtual void ForceUpdateSnakeSize() { UpdateSize(true); }
    static float AbsorbRadius();
    void TryToUpdateScoreUI() const;

    // Looks
    /// An unknown skin gives the default one. Without `resetSkin` the present parts keep their sprites.
    void SetSkin(int skinID, bool resetSkin);
    const std::shared_ptr<skins::Skin>& CurrentSkin() const { return _currentSkin; }
    void UpdateWholeSkin();
    void CrownSetEnable(bool isShown);
    /// Higher is drawn later.
    int SortingOrderOfPart(int index) const { return _headSortingOrder - index; }
    /// Counts the snake objects made; not the collision id.
    int Serial() const { return _serial; }

    // The end of a life. `killerID` is what the board reported: see CoreGameController::onPlayerDie.
    /// A subclass goes on to Die. A dramatic death dissolves the body from the head down.
    virtual void StartDeathProcess(int killerID, bool isDramatic);
    /// Finishes a dissolving body at once.
    void TryToRushDramaticSnakeDeath();
    /// Leaves without pellets.
    virtual void StartDespawnProcess();
    virtual void OnDespawnPositionReached() { StartDespawnProcess(); }

    void OnInterestStateChange(bool isPlayerInterestedInObject) override;

protected:
    // A class that overrides one of these calls it too.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    virtual Vec2 GetSpawnPoint() = 0;
    /// Once, when the object is created.
    virtual void CacheComponents() {}
    virtual void Reset();
    virtual void SetupConfig();
    /// The id and the length are set first. The path is bound to the id here.
    virtual void Spawn(Vec2 initialPosition);
    virtual void SetupSpriteOrder();
    virtual int GetSpriteOrderOffset() const;
    virtual void OnUpdate(float deltaTime);
    /// Spends length while the burst is held.
    virtual void EjectMass(float deltaTime);
    virtual void Die(int killerID, bool isDramatic, bool corpseCollision);
    virtual void Despawn();
    virtual void DespawnBodyParts();
    virtual void OnBodyPartAdded(BodyPart&) {}
    virtual void OnBodyPartRemoved(BodyPart&) {}
    virtual void OnSizeUpdate(Vec3 /*scale*/) {}
    /// The last part that others can hit.
    virtual int SolidTailIndex() const { return BodyPartCount() - 1; }

    void UpdateSize(bool forced);
    void MoveNameToHead() const;
    void ShowScore() const;
    bool HasSpeedBoost() const;
    /// The most snakes that the AI pool keeps, which spaces the sorting orders.
    static int AIPoolMaxAmount();

    // Units a second, and degrees a second.
    float _normalSpeed = 50;
    float _burstSpeed = 100;
    float _boostedBurstSpeed = 120;
    float _maxAnglePerFrame = 450;
    /// A burst needs more length than this.
    int _minimumBoostLength = 0;
    EatableObjectType _deathPelletType = EatableObjectType::Death;
    /// Seconds between two parts of a dramatic death.
    float _bodyPartDisappearanceDelay = 0;
    bool _isStunned = false;

private:
    void RefreshName() const;
    void SetupDirection(float deltaTime);
    void RepositionBodyParts(float deltaTime);
    void PlaceHead(Vec2 position);
    engine::Box3 BoundsAround(Vec2 min, Vec2 max) const;
    void HitCheck(bool isInvincible);
    void UpdatePath();

    int TargetPartCount() const;
    void AppendPart(Vec2 position, engine::Rotation rotation);
    void AddBodyPart();
    void RemoveBodyPart();
    void ApplySize();
    void SetPartScale(float scale);
    void UpdateSkinSprite(int index);
    static void DropPellet(Vec2 position, EatableObjectType type, const BodyPart& part);

    void LeaveBoard();
    void GiveBackID();
    void DrawCorpse();
    Routine DramaticDeath();
    void DropDeathPellet(const BodyPart& part) const;
    void FinishDeath();
    void ReleaseBody();

    static inline int _nextSerial = 0;

    SnakePath _currentPath;
    Vec2 _direction{0};
    Vec2 _tempDirection{0};
    Vec2 _headLastPosition{0};
    /// The probe, a little ahead of the head.
    Vec2 _headPoint{0};
    engine::Box3 _bodyBounds;
    std::shared_ptr<InterestObject> _interestObject;
    std::shared_ptr<skins::Skin> _currentSkin;
    engine::RoutineHandle _dramaticDeath;

    int _serial = 0;
    int _length = 0;
    int _headSortingOrder = 0;
    /// The parts before this one have dissolved, as far as they had moved.
    int _dissolvedUpTo = 0;
    float _size = 1;
    float _lastUpdatedSize = 0;
    float _cachedScale = 1;
    float _maxSpeedScaler = 1;
    float _ejectMassTime = 0;
    bool _refactorShowSnakeTail = true;
    bool _forcedUpdateSize = false;
    bool _speedBurstActive = false;
    bool _isVisible = false;
    bool _isSpawned = false;
    bool _holdsID = false;
    bool _isDying = false;
    bool _isDespawning = false;
    bool _isDramaticDeathOnGoing = false;

    DESCRIBE(SnakeController, (engine::Component), HeadTransform, Crown, PlayerNameText, textMeshRenderer, Boost,
             IsSpectateFocus, SignificantLengthStart, FramesToSkip, BodyPartPoolId, _normalSpeed, _burstSpeed,
             _maxAnglePerFrame)
};

class SnakeListManager {
public:
    /// Longest first.
    static void SortSnakeList(std::vector<Ref<SnakeController>>& snakes);
};

}  // namespace game
