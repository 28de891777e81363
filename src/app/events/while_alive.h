#pragma once

#include <functional>
#include <type_traits>

#include "engine/base/event.h"

namespace app {

/// A callback for a reply that may outlast whoever asked: it calls `callback`, a member function of `owner` or any
/// callable, unless the owner has been destroyed by then.
///
///     service->Execute(WhileAlive(this, &Board::OnReply));
template <class Owner, class Callback>
auto WhileAlive(Owner* owner, Callback callback) {
    static_assert(std::is_base_of_v<engine::Object, Owner>, "only the death of an Object can be seen");
    return [alive = Ref<Owner>(owner), callback](auto&&... args) {
        if (!alive) return;
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            std::invoke(callback, *alive, args...);
        } else {
            callback(args...);
        }
    };
}

}  // namespace app
