/*
 * Turns channel messages into events and hands them from one thread to another through a
 * mutex-guarded queue, first in, first out.
 */
#include "sdk/base/halvane_event.h"

#include "engine/base/log.h"
#include "engine/storage/json.h"

namespace sdk {

std::optional<HalvaneEvent> HalvaneEvent::Parse(std::string_view message) {
    std::string error;
    auto event = engine::FromJson<HalvaneEvent>(message, &error);
    if (!event) engine::LogWarning("Dropped an unreadable SDK event: {}", error);
    return event;
}

void HalvaneEventQueue::Enqueue(HalvaneEvent event) {
    const std::lock_guard lock(_mutex);
    _events.push_back(std::move(event));
}

std::optional<HalvaneEvent> HalvaneEventQueue::TryDequeue() {
    const std::lock_guard lock(_mutex);
    // An empty queue answers at once instead of waiting, so a caller can poll it.
    if (_events.empty()) return std::nullopt;
    HalvaneEvent event = std::move(_events.front());
    _events.pop_front();
    return event;
}

}  // namespace sdk
