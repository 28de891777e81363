#pragma once

#include <algorithm>
#include <deque>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/templates.h"

namespace game {

/// A component that a pool hands out. It goes back by invoking `onRemove`.
class IPoolable {
public:
    engine::Event<> onRemove;

protected:
    ~IPoolable() = default;
};

/// Keeps inactive copies of a template, to hand them out again oldest first. `T` is a component and an IPoolable. A
/// typed pool derives from this:
///
///     class PlayerObjectPool : public ObjectPool<AISnakeController> {
///         DESCRIBE(PlayerObjectPool, (ObjectPool))
template <class T>
class ObjectPool : public engine::Component {
public:
    /// How many idle items a pool that is not expandable keeps.
    int MaxAmount() const { return maxAmount; }
    int InitialAmount() const { return initialAmount; }
    bool IsInitialized() const { return _isInitialized; }
    int ActiveObjectCount() const { return _activeObjectCount; }
    /// The idle items.
    const std::deque<Ref<T>>& Poolables() const { return _poolables; }

    /// Creates the initial items, once.
    void Init() {
        if (std::exchange(_isInitialized, true)) return;
        CreatePoolables(initialAmount);
    }
    void InitWithMinMaxAmount(int initial, int max) {
        initialAmount = initial;
        maxAmount = max;
        Init();
    }

    /// An inactive item for the caller to place and activate; null when the pool is empty and may not grow.
    T* Get() {
        if (_poolables.empty() && expandable) CreatePoolables(1);
        if (_poolables.empty()) return nullptr;
        T* item = _poolables.front();
        _poolables.pop_front();
        ++_activeObjectCount;
        return item;
    }

protected:
    void OnEnable() override {
        if (autoGenerateObjects) _generation = StartRoutine(Generate());
    }
    void OnDisable() override { _generation.Stop(); }

private:
    void CreatePoolables(int count) {
        for (int i = 0; i < count; ++i) {
            T& item = engine::Instantiate(*_poolableTemplate, &Owner());
            item.onRemove.Add(this, [this, returned = Ref<T>(&item)] { TakeBack(returned); });
            Pool(item);
        }
    }

    void TakeBack(T* item) {
        if (!item) return;
        --_activeObjectCount;
        if (item->Owner().Parent() != &Owner()) item->Owner().SetParent(&Owner());
        Pool(*item);
    }

    void Pool(T& item) {
        item.Owner().SetActive(false);
        if (!expandable && std::ssize(_poolables) >= maxAmount) return engine::Destroy(&item.Owner());
        _poolables.push_back(&item);
    }

    Routine Generate() {
        co_await engine::Seconds(autoGenerationInitialDelay);
        while (true) {
            if (_isInitialized && std::ssize(_poolables) < targetInactiveObjects) {
                CreatePoolables(objectsToGeneratePerCycle);
            }
            co_await engine::Seconds(autoGenerationInterval);
        }
    }

    Ref<T> _poolableTemplate;
    int initialAmount = 0;
    int maxAmount = 0;
    bool expandable = false;
    /// Tops the idle items up in the background, a few at a time.
    bool autoGenerateObjects = false;
    int objectsToGeneratePerCycle = 0;
    int targetInactiveObjects = 0;
    float autoGenerationInitialDelay = 0;
    float autoGenerationInterval = 0;

    std::deque<Ref<T>> _poolables;
    int _activeObjectCount = 0;
    bool _isInitialized = false;
    engine::RoutineHandle _generation;

    DESCRIBE(ObjectPool, (engine::Component), _poolableTemplate, initialAmount, maxAmount, expandable,
             autoGenerateObjects, objectsToGeneratePerCycle, targetInactiveObjects, autoGenerationInitialDelay,
             autoGenerationInterval)
};

}  // namespace game
