#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/describe/describe.h"

namespace sdk {

/// One message of the Android side's event channels.
struct HalvaneEvent {
    std::string eventId;
    /// The event's own JSON text.
    std::string eventMsg;

    /// A message that cannot be read is logged and gives nothing.
    static std::optional<HalvaneEvent> Parse(std::string_view message);

    DESCRIBE(HalvaneEvent, (), eventId, eventMsg)
};

/// Thrown in the frame that meets an event which its channel does not have.
class NotImplementedError : public std::logic_error {
public:
    explicit NotImplementedError(const HalvaneEvent& event)
        : std::logic_error("The event \"" + event.eventId + "\" is not implemented.") {}
};

/// Takes events from the Android side's threads to the main one, in order.
class HalvaneEventQueue {
public:
    void Enqueue(HalvaneEvent event);
    std::optional<HalvaneEvent> TryDequeue();

private:
    std::mutex _mutex;
    std::deque<HalvaneEvent> _events;
};

}  // namespace sdk
