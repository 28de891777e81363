/*
 * Calls each wire whose target is still there, over a copy of the list, so that a called method
 * may rewire the event without upsetting the loop.
 */
#include "engine/scene/wired_event.h"

#include "engine/describe/type.h"

namespace engine {

void EventWiring::CallWires(std::string_view value) const {
    for (const Wire& wire : std::vector(wires)) {
        if (!wire.target) continue;
        const std::string_view argument = wire.argument ? *wire.argument : value;
        if (!wire.method->call(dynamic_cast<void*>(wire.target.Get()), argument)) {
            LogError("{} on {} cannot take \"{}\"", wire.method->name, wire.target->Name(), argument);
        }
    }
}

}  // namespace engine
