#include "core/diagnostics/runtime_samplers.h"

#include <algorithm>
#include <unordered_map>

#include "core/diagnostics/me_gui.h"
#include "core/foundation/floats.h"
#include "core/logging/kassert.h"
#include "core/runtime/active_scene.h"
#include "engine/app/application.h"
#include "engine/render/screen.h"

namespace core {

namespace {

constexpr double BytesPerMebibyte = 1 << 20;

/// A stopwatch that knows how much of its time the game spent out of focus.
class MTTimer {
public:
    bool IsRunning() const { return !m_Stopt; }

    void Stop() {
        m_Stopt = DateTime::UtcNow();
        EndAbsence();
    }
    void Resume() {
        if (m_Stopt) m_Start += DateTime::UtcNow() - *std::exchange(m_Stopt, std::nullopt);
    }
    void BeginAbsence() {
        if (IsRunning() && !m_TasktOut) m_TasktOut = DateTime::UtcNow();
    }
    void EndAbsence() {
        if (m_TasktOut) m_Taskt += DateTime::UtcNow() - *std::exchange(m_TasktOut, std::nullopt);
    }

    TimeInterval Elapsed(DurationPolicy policy) const {
        const TimeSpan elapsed = m_Stopt.value_or(DateTime::UtcNow()) - m_Start;
        return policy == DurationPolicy::IgnoreMultitask ? elapsed - m_Taskt : elapsed;
    }

private:
    DateTime m_Start = DateTime::UtcNow();
    std::optional<DateTime> m_Stopt;
    std::optional<DateTime> m_TasktOut;
    TimeSpan m_Taskt;
};

std::unordered_map<std::string, MTTimer> timers;

MTTimer* FindTimer(const std::string& identifier) {
    const auto found = timers.find(identifier);
    return found == timers.end() ? nullptr : &found->second;
}

bool LastSampleOf(const CoarseSampler* sampler, double& sample) {
    sample = sampler ? sampler->LastSample() : 0;
    return sampler && sampler->HasSamples();
}

bool LastSampleOf(const CoarseSampler* sampler, std::int64_t& bytes) {
    bytes = sampler ? Floats::Rounded(sampler->LastSample()) : 0;
    return sampler && sampler->HasSamples();
}

bool LastSampleOf(const CoarseSampler* sampler, float& mebibytes) {
    mebibytes = sampler ? static_cast<float>(sampler->LastSample() / BytesPerMebibyte) : 0;
    return sampler && sampler->HasSamples();
}

const CoarseSampler* FindSampler(const std::vector<CoarseSampler*>& samplers, std::string_view stat) {
    const auto found = std::ranges::find(samplers, stat, &CoarseSampler::Stat);
    return found == samplers.end() ? nullptr : *found;
}

}  // namespace

DurationPolicy RuntimeSamplers::DefaultDurationPolicy() {
    return Current ? Current->m_DefaultDurationPolicy : DurationPolicy::Default;
}

void RuntimeSamplers::SetDefaultDurationPolicy(DurationPolicy policy) {
    if (Current) Current->m_DefaultDurationPolicy = policy;
}

void RuntimeSamplers::CreateTimer(const std::string& identifier) {
    timers.try_emplace(identifier);
}

void RuntimeSamplers::StartTimer(const std::string& identifier) {
    timers[identifier] = MTTimer();
}

TimeInterval RuntimeSamplers::GetDuration(const std::string& identifier, DurationPolicy policy) {
    const MTTimer* timer = FindTimer(identifier);
    return timer ? timer->Elapsed(policy) : TimeInterval::Zero;
}

TimeInterval RuntimeSamplers::StopTimer(const std::string& identifier, DurationPolicy policy) {
    if (MTTimer* timer = FindTimer(identifier)) timer->Stop();
    return GetDuration(identifier, policy);
}

void RuntimeSamplers::ResumeTimer(const std::string& identifier) {
    if (MTTimer* timer = FindTimer(identifier)) timer->Resume();
}

bool RuntimeSamplers::IsTimerRunning(const std::string& identifier) {
    const MTTimer* timer = FindTimer(identifier);
    return timer && timer->IsRunning();
}

void RuntimeSamplers::DeleteTimer(const std::string& identifier) {
    timers.erase(identifier);
}

void RuntimeSamplers::ClearAllTimers() {
    timers.clear();
}

bool RuntimeSamplers::SampleSystemRAM(float& mebibytes) {
    return LastSampleOf(Current ? &Current->m_RAMSampler : nullptr, mebibytes);
}

bool RuntimeSamplers::SampleSystemRAM(std::int64_t& bytes) {
    return LastSampleOf(Current ? &Current->m_RAMSampler : nullptr, bytes);
}

bool RuntimeSamplers::SampleManagedRAM(float& mebibytes) {
    return LastSampleOf(Current ? &Current->m_ManagedRAMSampler : nullptr, mebibytes);
}

bool RuntimeSamplers::SampleManagedRAM(std::int64_t& bytes) {
    return LastSampleOf(Current ? &Current->m_ManagedRAMSampler : nullptr, bytes);
}

bool RuntimeSamplers::SampleOther(std::string_view stat, double& sample) {
    return LastSampleOf(Current ? FindSampler(Current->_registered, stat) : nullptr, sample);
}

std::vector<CoarseSampler*> RuntimeSamplers::AllSamplers() {
    std::vector<CoarseSampler*> all{&m_RAMSampler, &m_ManagedRAMSampler};
    for (CoarseSampler& sampler : m_AdditionalSamplers) all.push_back(&sampler);
    std::erase_if(all, std::not_fn(&IsSamplerValid));
    return all;
}

void RuntimeSamplers::DebugDrawOnGUI(engine::Painter& painter) {
    int line = 1;
    for (const CoarseSampler* sampler : AllSamplers()) line = DoGUILine(painter, *sampler, line);
}

int RuntimeSamplers::DoGUILine(engine::Painter& painter, const CoarseSampler& sampler, int line) {
    if (!sampler.IsReady()) return line;
    const auto [max, min, mean, stdev] = sampler.Report(BytesPerMebibyte);
    const std::string text =
        fmt::format("{}: max={:.1f}, min={:.1f}, mean={:.1f}, stdev={:.1f}", sampler.Stat, max, min, mean, stdev);
    const Vec2 corner(MeGUI::ReportMargin, static_cast<float>(engine::Screen::Height()) - MeGUI::ReportMargin);
    if (line == 1) MeGUI::SetScale(MeGUI::CalcContentScale(text), corner);
    MeGUI::DrawReportLine(painter, text, corner.y, -line);
    return line + 1;
}

void RuntimeSamplers::OnEnable() {
    KAssert::Fails(TryInitialize(this), "bad singleton init", this);
    Unsubscribe();
    engine::Application::FocusChanged.Add(this, &OnFocusChanged);
    if (SetupSamplers()) ActiveScene::OnLateUpdate.Add(this, &RuntimeSamplers::UpdateSamplers);
}

void RuntimeSamplers::OnDisable() {
    AssetSingleton::OnDisable();
    Unsubscribe();
    for (CoarseSampler* sampler : AllSamplers()) sampler->Dispose();
}

void RuntimeSamplers::OnFocusChanged(bool hasFocus) {
    for (auto& [identifier, timer] : timers) {
        if (hasFocus) {
            timer.EndAbsence();
        } else {
            timer.BeginAbsence();
        }
    }
}

bool RuntimeSamplers::SetupSamplers() {
    _registered.clear();
    bool isAnyRunning = false;
    for (CoarseSampler* sampler : AllSamplers()) {
        if (FindSampler(_registered, sampler->Stat)) continue;
        _registered.push_back(sampler);
        isAnyRunning |= sampler->Setup();
    }
    return isAnyRunning;
}

void RuntimeSamplers::UpdateSamplers() {
    for (CoarseSampler* sampler : _registered) sampler->MoveNext();
}

void RuntimeSamplers::Unsubscribe() {
    engine::Application::FocusChanged.RemoveAll(this);
    ActiveScene::OnLateUpdate.RemoveAll(this);
}

}  // namespace core
