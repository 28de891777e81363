#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "game/snake/snake_controller.h"

namespace app {
struct ConfigUpdatedEvent;
}

namespace game {

/// Keeps room for whole bodies, so that a snake never allocates as it grows. It makes more when it runs out.
class BodyPartPool {
public:
    /// Makes the initial bodies, once.
    void Init();
    /// An empty list with room for that many parts.
    std::vector<BodyPart> Get(int partCount);
    void Return(std::vector<BodyPart> body);

private:
    int initialAmount = 0;
    bool _isInitialized = false;
    std::vector<std::vector<BodyPart>> _idle;

    DESCRIBE(BodyPartPool, (), initialAmount)
};

/// Lends the snakes their bodies and draws them all. The parts of all snakes are sorted together, so that two snakes
/// that cross are woven by their parts' sorting orders; only the parts in view cost anything.
class BodyPartManager : public engine::Renderer {
public:
    static inline Ref<BodyPartManager> Instance;

    /// Gives the snake an empty BodyList from its pool, and draws it from now on.
    void LendBody(SnakeController& snake);
    /// Leaves the snake's BodyList empty. Harmless for a snake that has none.
    void TakeBodyBack(SnakeController& snake);

    engine::Rect2 WorldBounds() const override;

private:
    struct Loan {
        Ref<SnakeController> snake;
        BodyPartPool* pool;
    };
    struct PartInView {
        int sortingOrder;
        int serial;
        const SnakeController* snake;
        const BodyPart* part;
    };

    void Awake() override { Instance = this; }
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnConfigUpdated(const app::ConfigUpdatedEvent&) { InitReservedPoolIfUsed(); }
    bool InitReservedPoolIfUsed();

    void Draw(engine::Painter& painter, const engine::Affine& worldToScreen) const override;
    void CollectPartsInView(const engine::Rect2& view) const;

    BodyPartPool _defaultPool;
    BodyPartPool _reservedPool;
    std::vector<Loan> _loans;
    mutable std::vector<PartInView> _inView;

    DESCRIBE(BodyPartManager, (engine::Renderer), _defaultPool, _reservedPool)
};

}  // namespace game
