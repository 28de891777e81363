#pragma once

#include <bitset>
#include <memory>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/object.h"

namespace game {

/// Something that is told when it comes into the camera's view and when it leaves it. It is also an engine::Object.
class IInterestObject {
public:
    virtual void OnInterestStateChange(bool isPlayerInterestedInObject) = 0;

protected:
    ~IInterestObject() = default;
};

/// Viewers, by their ids.
using InterestedPlayerSet = std::bitset<32>;

/// A block of tiles, by column and row, both corners included. Empty by default.
struct TilesArea {
    Vec2i lower{0};
    Vec2i upper{-1};

    bool Contains(Vec2i tile) const { return Overlaps({tile, tile}); }
    bool Overlaps(const TilesArea& other) const {
        const Vec2i span = glm::min(upper, other.upper) - glm::max(lower, other.lower);
        return span.x >= 0 && span.y >= 0;
    }
    bool operator==(const TilesArea&) const = default;
};

class InterestObject;

/// Hears which viewers have begun or ceased to see an object.
class IInterestProcessor {
public:
    virtual void ProcessAddedInterestedPlayers(InterestedPlayerSet added, InterestObject& interestObject) = 0;
    virtual void ProcessRemovedInterestedPlayers(InterestedPlayerSet removed, InterestObject& interestObject) = 0;

protected:
    ~IInterestProcessor() = default;
};

/// An object's entry in the interest grid. The grid shares it until its last change has been told, so its owner may
/// drop it at any time.
class InterestObject {
public:
    Ref<IInterestObject> Object;
    engine::Box3 InterestAreaAABB;
    /// The viewers that share a tile with it now.
    InterestedPlayerSet InterestedPlayers;

    InterestObject(int objectID, IInterestObject* interestObject) : Object(interestObject), _objectID(objectID) {}
    bool operator==(const InterestObject& other) const { return _objectID == other._objectID; }

    /// Reports the net change since the last call: coming and going in between cancel out.
    void ProcessChanges(IInterestProcessor& processor);

private:
    friend class TileBasedInterestManager;

    TilesArea _interestTiles;
    InterestedPlayerSet _reportedPlayers;
    bool _isChanged = false;
    int _objectID;
};

/// A viewer's entry in the interest grid. Its owner removes it before destroying it.
class InterestedPlayer {
public:
    engine::Box3 InterestAreaAABB;

    /// `playerID` is below 32.
    explicit InterestedPlayer(int playerID) : _playerID(playerID) {}

private:
    friend class TileBasedInterestManager;

    TilesArea _interestTiles;
    int _playerID;
};

/// How objects and viewers report where they are. The requests do nothing for null, or while there is no system.
class InterestManagementSystemEvents {
public:
    using ObjectPtr = std::shared_ptr<InterestObject>;

    static inline engine::Event<const ObjectPtr&, const engine::Box3&> AddInterestObjectRequested;
    static inline engine::Event<const ObjectPtr&> RemoveInterestObjectRequested;
    static inline engine::Event<const ObjectPtr&, const engine::Box3&> UpdateInterestObjectRequested;
    static inline engine::Event<InterestedPlayer&, const engine::Box3&> AddInterestedPlayerRequested;
    static inline engine::Event<InterestedPlayer&> RemoveInterestedPlayerRequested;
    static inline engine::Event<InterestedPlayer&, const engine::Box3&> UpdateInterestedPlayerRequested;

    static void AddInterestObject(const ObjectPtr& object, const engine::Box3& area);
    static void RemoveInterestObject(const ObjectPtr& object);
    static void UpdateInterestObject(const ObjectPtr& object, const engine::Box3& area);
    static void AddInterestedPlayer(InterestedPlayer* player, const engine::Box3& area);
    static void RemoveInterestedPlayer(InterestedPlayer* player);
    static void UpdateInterestedPlayer(InterestedPlayer* player, const engine::Box3& area);
};

}  // namespace game
