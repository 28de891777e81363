#pragma once

#include <cstdint>
#include <vector>

#include "core/runtime/komponent.h"
#include "core/runtime/routine_buffer.h"

namespace core {

/// The keyed runner behind ActiveScene::Routines(). A routine takes its first step inside Run, and an exception from a
/// step is reported and ends that routine alone. While the game is quitting everything is refused.
class RoutineRunner final : public Komponent, public IRoutineRunner {
public:
    bool IsRunning(const RoutineKey& key) const override;
    bool Run(Routine routine) override;
    bool Run(Routine routine, const RoutineKey& key) override;
    bool Run(Routine routine, std::string* guidKey) override;
    bool Halt(const RoutineKey& key) override;
    void HaltAll();

    /// Starts the buffer's requests, oldest first, or while disabled queues them. False when they stay where they are.
    bool AdoptAndRun(RoutineRunnerBuffer& buffer);

    int ActiveRoutineCount() const { return static_cast<int>(_active.size()); }
    int QueuedRoutineCount() const { return m_BufferWhileDisabled.Count(); }
    /// A start that brings the count this high is warned of; 0 is never.
    int ActiveRoutineWarnThreshold() const { return m_RoutineWarnThreshold; }
    void SetActiveRoutineWarnThreshold(int threshold);
    bool QueueRoutinesWhileDisabled() const { return m_QueueRoutinesWhileDisabled; }
    void SetQueueRoutinesWhileDisabled(bool queue) { m_QueueRoutinesWhileDisabled = queue; }

private:
    struct Entry {
        RoutineKey key;
        std::int64_t id;
        /// Empty during the first step.
        engine::RoutineHandle handle;
    };

    void OnEnable() override;
    void OnDisable() override { StopEverything(); }
    // Objects die between frames, and these come before any routine's next step.
    void FixedUpdate() override { StopOrphans(); }
    void Update() override { StopOrphans(); }

    bool Accepts() const;
    bool StartUnder(const RoutineKey& key, Routine routine);
    Routine SelfCleaningRoutine(Routine routine, std::int64_t id);
    void CheckRoutineThreshold() const;
    void StopOrphans();
    void StopEverything();
    bool StopWhere(const std::function<bool(const Entry&)>& matches);

    int m_RoutineWarnThreshold = 16;
    bool m_QueueRoutinesWhileDisabled = true;
    std::int64_t m_NextRoutineID = 0;
    /// Few run at once, so one flat list serves for all keys and a steady flow of routines never grows it.
    std::vector<Entry> _active;
    RoutineRunnerBuffer m_BufferWhileDisabled;

    DESCRIBE(RoutineRunner, (Komponent), m_RoutineWarnThreshold, m_QueueRoutinesWhileDisabled)
};

}  // namespace core
