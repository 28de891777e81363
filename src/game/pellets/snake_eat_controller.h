#pragma once

#include <vector>

#include "game/pellets/pellet.h"

namespace game {

class SnakeController;

class IPelletConsumer {
public:
    virtual void Digest(int pelletValue, EatableObjectType type) = 0;

protected:
    ~IPelletConsumer() = default;
};

/// A snake's mouth. It claims the pellets within reach, pulls them in and hands them to the snake; off screen they are
/// eaten at once.
class SnakeEatController {
public:
    SnakeEatController(SnakeController& snake, IPelletConsumer& consumer) : _snake(snake), _consumer(consumer) {}

    void EatableObjectRadar();
    void EatableCheck(float deltaTime);
    void Eat(Pellet* pellet);
    /// Lets go of the pellets on their way in.
    void Reset();

private:
    struct PelletAnimationData {
        PelletHandle Pellet;
        float Speed = 1;
    };

    /// True when the entry is finished.
    bool Pull(PelletAnimationData& entry, float speedGain, float deltaTime);

    SnakeController& _snake;
    IPelletConsumer& _consumer;
    std::vector<PelletAnimationData> _inFlight;
};

}  // namespace game
