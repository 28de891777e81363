#pragma once

#include <map>
#include <string>

#include "engine/base/event.h"

namespace engine {

/// The engine's own analytics: simple events by name, for whichever service listens. With none they vanish.
class DesignEvents {
public:
    using Parameters = std::map<std::string, std::string>;

    static inline Event<const std::string&, const Parameters&> Sent;

    static void Send(const std::string& name, const Parameters& parameters = {}) {
        Sent.InvokeGuarded("a design event listener", name, parameters);
    }
};

}  // namespace engine
