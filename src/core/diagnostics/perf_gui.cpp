#include "core/diagnostics/perf_gui.h"

#include "core/device/device_spy.h"
#include "core/diagnostics/me_gui.h"
#include "core/foundation/aabbs.h"
#include "core/logging/konsole.h"
#include "engine/render/render_system.h"

namespace core {

void PerfGUI::SetCustomSampler(std::function<float()> sampler) {
    if (sampler) m_SampleType = SampleType::Custom;
    m_CustomSampleGetter = std::move(sampler);
}

float PerfGUI::GetSample() const {
    switch (m_SampleType) {
        case SampleType::RAM: return DeviceSpy::CurrentRAM();
        case SampleType::Custom: return m_CustomSampleGetter ? m_CustomSampleGetter() : 0;
        default: return DeviceSpy::CurrentFPS();
    }
}

bool PerfGUI::CheckCanDraw() const {
    return m_DrawOptions != Histogram::Draw::None && m_MaxSampleCount > 0 && m_SamplePeriod.Ticks > 0 &&
           !Colors::IsClear(m_Line.Bytes()) && !AABBs::ApproximatelyZero(m_Placement);
}

void PerfGUI::OnEnable() {
    if (!CheckCanDraw()) {
        Konsole::Log("skipping FPS histogram due to configuration!", this);
        SetEnabled(false);
        return;
    }
    m_Graph.SetMaxSampleCount(m_MaxSampleCount);
    m_Graph.SetCeiling(static_cast<float>(m_InitialCeiling));
    m_Graph.SetFloor(static_cast<float>(m_InitialFloor));
    m_Graph.SetSamplePeriod(m_SamplePeriod);
    m_CountdownAutosize = m_AutosizeInterval;
    engine::OnDraw(engine::Overlay::Diagnostics).Add(this, &PerfGUI::OnGUI);
}

void PerfGUI::OnDisable() {
    engine::OnDraw(engine::Overlay::Diagnostics).RemoveAll(this);
}

void PerfGUI::Update() {
    m_Graph.SampleValue(GetSample());
    if (m_AutosizeInterval.Ticks > 0 && !m_CountdownAutosize.MoveNext()) {
        m_CountdownAutosize = m_AutosizeInterval;
        m_Graph.RecalulateHeight(1);
    }
    MeGUI::NormalizeGUIScale(m_ReferenceScreenSize);
    if (MeGUI::IsTapped(m_Placement)) m_DrawOptions = m_DrawOptions ^ Histogram::Draw::StdDev;
}

void PerfGUI::OnGUI(engine::Painter& painter) {
    MeGUI::NormalizeGUIScale(m_ReferenceScreenSize);
    m_Graph.DrawOnGUI(painter, m_Placement, m_DrawOptions, m_Line.Bytes(), m_Background.Bytes());
}

}  // namespace core
