#pragma once

#include <string>
#include <vector>

#include "core/runtime/routine_key.h"
#include "engine/scene/routine.h"

namespace core {

/// Runs routines under keys, by which they can be asked after and stopped. Every Run is false when it is refused.
class IRoutineRunner {
public:
    virtual bool IsRunning(const RoutineKey& key) const = 0;
    /// Under the runner's own key.
    virtual bool Run(Routine routine) = 0;
    virtual bool Run(Routine routine, const RoutineKey& key) = 0;
    /// Under a fresh key, which is in `*guidKey` before the first step; a refusal leaves an empty text there.
    virtual bool Run(Routine routine, std::string* guidKey) = 0;
    /// Stops all routines of the key; false when there were none. A routine may halt its own.
    virtual bool Halt(const RoutineKey& key) = 0;

protected:
    ~IRoutineRunner() = default;
};

/// Takes requests while no runner can start them, and keeps them in order for one that can.
class RoutineRunnerBuffer final : public IRoutineRunner {
public:
    struct Request {
        Routine routine;
        RoutineKey key;
    };

    bool IsRunning(const RoutineKey& key) const override;
    bool Run(Routine routine) override;
    bool Run(Routine routine, const RoutineKey& key) override;
    bool Run(Routine routine, std::string* guidKey) override;
    bool Halt(const RoutineKey& key) override;
    void HaltAll() { m_Queue.clear(); }

    /// Moves the other's requests to the end of this one.
    void Adopt(RoutineRunnerBuffer& other);

    int Count() const { return static_cast<int>(m_Queue.size()); }
    auto begin() const { return m_Queue.begin(); }
    auto end() const { return m_Queue.end(); }

private:
    friend class RoutineRunner;

    std::vector<Request> m_Queue;
};

}  // namespace core
