#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// Keeps items that are not in use, to hand them out again; the last one in is the first out. `Item` is a handle such
/// as a Ref. The pool grows on demand, and the caller releases each item once.
template <class Item>
class ObjectPool {
public:
    /// All but `create` may be empty.
    struct Hooks {
        std::function<Item()> create;
        std::function<void(Item)> get;
        std::function<void(Item)> release;
        std::function<void(Item)> destroy;
    };

    ObjectPool() = default;
    /// Makes room for `capacity` idle items, and no item yet. One released beyond `maxSize` is destroyed.
    explicit ObjectPool(Hooks hooks, int capacity = 10, int maxSize = 10'000)
        : _hooks(std::move(hooks)), _maxSize(maxSize) {
        _idle.reserve(std::max(0, std::min(capacity, maxSize)));
    }

    Item Get() {
        Item item = _idle.empty() ? Create() : TakeIdle();
        if (_hooks.get) _hooks.get(item);
        return item;
    }

    void Release(Item item) {
        if (_hooks.release) _hooks.release(item);
        if (CountInactive() < _maxSize) {
            _idle.push_back(std::move(item));
        } else {
            Discard(std::move(item));
        }
    }

    /// Destroys the idle items.
    void Clear() {
        while (!_idle.empty()) Discard(TakeIdle());
    }

    int CountAll() const { return _count; }
    int CountInactive() const { return static_cast<int>(_idle.size()); }
    int CountActive() const { return CountAll() - CountInactive(); }

private:
    Item Create() {
        Item item = _hooks.create();
        ++_count;
        return item;
    }

    Item TakeIdle() {
        Item item = std::move(_idle.back());
        _idle.pop_back();
        return item;
    }

    void Discard(Item item) {
        --_count;
        if (_hooks.destroy) _hooks.destroy(std::move(item));
    }

    Hooks _hooks;
    std::vector<Item> _idle;
    int _maxSize = 0;
    int _count = 0;
};

}  // namespace engine
