/*
 * Reports a callback's std::exception instead of letting it reach the caller.
 */
#include "core/runtime/events.h"

#include "core/logging/konsole.h"

namespace core {

bool RunNonFatal(const std::function<void()>& work, const engine::Object* context) {
    // Held as a Ref, since `work` may destroy the context.
    const Ref<const engine::Object> about = context;
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Konsole::NFE(error, about);
        return false;
    }
}

}  // namespace core
