#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"

namespace engine {

struct Method;

/// The calls that a scene file attached to an event, such as `onClick="Menu:OnPlay; Hint:SetActive(false)"`.
class EventWiring {
public:
    struct Wire {
        Ref<Object> target;
        const Method* method = nullptr;
        /// Without one, a method that takes an argument is given the event's value.
        std::optional<std::string> argument;
    };

    std::vector<Wire> wires;

protected:
    void CallWires(std::string_view value) const;
};

/// An event that can be a stored field: the calls wired in data run first, then the listeners added in code.
template <class... Args>
class WiredEvent : public EventWiring, public Event<Args...> {
public:
    void Invoke(Args... args) const {
        if (!wires.empty()) CallWires(AsText(args...));
        Event<Args...>::Invoke(args...);
    }

private:
    template <class... Values>
    static std::string AsText([[maybe_unused]] const Values&... values) {
        if constexpr (sizeof...(Values) == 1 && (IsPlain<Values> && ...)) {
            return fmt::to_string(values...);
        } else {
            return {};
        }
    }

    template <class T>
    static constexpr bool IsPlain = std::is_arithmetic_v<T> || std::is_convertible_v<T, std::string_view>;
};

}  // namespace engine
