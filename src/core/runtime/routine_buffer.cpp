/*
 * Holds routines with their keys in order of arrival and never steps them; they wait until another
 * buffer adopts them or RoutineRunner takes them out.
 */
#include "core/runtime/routine_buffer.h"

#include <algorithm>
#include <utility>

#include "core/text/strings.h"

namespace core {

bool RoutineRunnerBuffer::IsRunning(const RoutineKey& key) const {
    return !key.IsNull() && std::ranges::find(m_Queue, key, &Request::key) != m_Queue.end();
}

bool RoutineRunnerBuffer::Run(Routine routine) {
    // The buffer's address stands for "the holder's own key", so Adopt and the runner translate it
    // when a request moves on.
    return Run(std::move(routine), RoutineKey(this));
}

bool RoutineRunnerBuffer::Run(Routine routine, const RoutineKey& key) {
    m_Queue.push_back({std::move(routine), key});
    return true;
}

bool RoutineRunnerBuffer::Run(Routine routine, std::string* guidKey) {
    *guidKey = Strings::MakeGUID();
    return Run(std::move(routine), *guidKey);
}

bool RoutineRunnerBuffer::Halt(const RoutineKey& key) {
    // The lambda copies the key because the reference may point into a request that the erasing
    // moves or destroys.
    return !key.IsNull() && std::erase_if(m_Queue, [key](const Request& request) { return request.key == key; }) > 0;
}

void RoutineRunnerBuffer::Adopt(RoutineRunnerBuffer& other) {
    // The runner's OnEnable adopts its own buffer, so both can be the same object.
    if (&other == this) return;
    m_Queue.reserve(m_Queue.size() + other.m_Queue.size());
    for (auto& [routine, key] : std::exchange(other.m_Queue, {})) {
        Run(std::move(routine), key == RoutineKey(&other) ? RoutineKey(this) : key);
    }
}

}  // namespace core
