/*
 * Keeps one shared list of pending calls and runs those that are due by Time::_now. Cancelling
 * clears an entry's owner but leaves the entry in place, so it can happen while Run walks the list
 * by index; Run erases the ownerless entries once its walk is over.
 */
#include "engine/scene/delayed_calls.h"

#include "engine/base/clock.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

struct DelayedCall {
    /// Null once the call is spent or cancelled.
    Ref<Component> owner;
    MethodKey method;
    std::function<void()> call;
    double due;
    float interval;
};

std::vector<DelayedCall> calls;

}  // namespace

void DelayedCalls::Add(Component& owner, MethodKey method, std::function<void()> call, float delay, float interval) {
    calls.push_back({&owner, method, std::move(call), Time::_now + delay, interval});
}

void DelayedCalls::Cancel(const Component& owner, std::optional<MethodKey> method) {
    for (DelayedCall& entry : calls) {
        if (entry.owner == &owner && (!method || entry.method == *method)) entry.owner = nullptr;
    }
}

bool DelayedCalls::Has(const Component& owner, MethodKey method) {
    return std::ranges::any_of(calls,
                               [&](const auto& entry) { return entry.owner == &owner && entry.method == method; });
}

void DelayedCalls::Run() {
    // The count is taken first, so a call added during this run waits for the next one, even with
    // a delay of zero.
    for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
        DelayedCall& entry = calls[i];
        const Component* owner = entry.owner;
        if (!owner || entry.due > Time::_now) continue;
        // Cleared before the call, so Has no longer counts a one-time call while it runs.
        if (entry.interval < 0) entry.owner = nullptr;
        // A late repeat does not catch up: due at 1.0 with an interval of 0.5 and run at 3.0, it
        // is next due at 3.0, not 1.5.
        entry.due = std::max(entry.due + entry.interval, Time::_now);

        // The call may add others, which moves the list.
        std::function<void()> call = std::move(entry.call);
        try {
            call();
        } catch (const std::exception& error) {
            LogError("Exception in a delayed call of {}: {}", Identify(*owner), error.what());
        }
        calls[i].call = std::move(call);
    }
    std::erase_if(calls, [](const DelayedCall& entry) { return !entry.owner; });
}

void DelayedCalls::Clear() {
    calls.clear();
}

}  // namespace engine
