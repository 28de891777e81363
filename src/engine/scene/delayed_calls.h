#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"

namespace engine {

/// The calls behind Component::Invoke. They run after a frame's updates, in the order they were asked for.
class DelayedCalls {
public:
    /// A negative interval calls once.
    static void Add(Component& owner, MethodKey method, std::function<void()> call, float delay, float interval);
    /// Without a method, all of the owner's.
    static void Cancel(const Component& owner, std::optional<MethodKey> method);
    static bool Has(const Component& owner, MethodKey method);

    static void Run();
    static void Clear();
};

}  // namespace engine
