#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/diagnostics/coarse_sampler.h"
#include "core/runtime/asset_singleton.h"

namespace engine {
class Painter;
}

namespace core {

/// Whether a timer counts the time that the game spent out of focus.
enum class DurationPolicy { IgnoreMultitask, IncludeMultitask, Default = IgnoreMultitask };
DESCRIBE_ENUM(DurationPolicy, IgnoreMultitask, IncludeMultitask, Default)

/// Samples memory, and any other counters that its data lists, in the background for as long as it is loaded. It also
/// keeps named stopwatches, which work without the asset but then know nothing of focus.
class RuntimeSamplers final : public AssetSingleton<RuntimeSamplers> {
public:
    static DurationPolicy DefaultDurationPolicy();
    static void SetDefaultDurationPolicy(DurationPolicy policy);

    /// Starts a timer unless there is one of that name.
    static void CreateTimer(const std::string& identifier);
    /// From zero.
    static void StartTimer(const std::string& identifier);
    // Zero when there is no such timer.
    static TimeInterval GetDuration(const std::string& identifier, DurationPolicy policy = DefaultDurationPolicy());
    static TimeInterval StopTimer(const std::string& identifier, DurationPolicy policy = DefaultDurationPolicy());
    /// The time since it was stopped is skipped.
    static void ResumeTimer(const std::string& identifier);
    static bool IsTimerRunning(const std::string& identifier);
    static void DeleteTimer(const std::string& identifier);
    static void ClearAllTimers();

    // The latest sample; false and 0 while there is none.
    static bool SampleSystemRAM(float& mebibytes);
    static bool SampleSystemRAM(std::int64_t& bytes);
    static bool SampleManagedRAM(float& mebibytes);
    static bool SampleManagedRAM(std::int64_t& bytes);
    static bool SampleOther(std::string_view stat, double& sample);

    static bool IsSamplerValid(const CoarseSampler* sampler) { return sampler && sampler->IsValid(); }
    /// The valid ones: the two for memory, and then the others.
    std::vector<CoarseSampler*> AllSamplers();
    /// A line for each running sampler, upwards from the lower left corner.
    void DebugDrawOnGUI(engine::Painter& painter);

    void OnEnable() override;
    void OnDisable() override;

private:
    static void OnFocusChanged(bool hasFocus);
    static int DoGUILine(engine::Painter& painter, const CoarseSampler& sampler, int line);

    bool SetupSamplers();
    void UpdateSamplers();
    void Unsubscribe();

    DurationPolicy m_DefaultDurationPolicy = DurationPolicy::Default;
    CoarseSampler m_RAMSampler = CoarseSampler::SystemRAM();
    CoarseSampler m_ManagedRAMSampler = CoarseSampler::ManagedRAM();
    std::vector<CoarseSampler> m_AdditionalSamplers;
    /// The first of each counter.
    std::vector<CoarseSampler*> _registered;

    DESCRIBE(RuntimeSamplers, (AssetSingleton), m_DefaultDurationPolicy, m_RAMSampler, m_ManagedRAMSampler,
             m_AdditionalSamplers)
};

}  // namespace core
