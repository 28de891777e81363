#pragma once

#include <functional>

#include "core/diagnostics/histogram.h"
#include "core/runtime/komponent.h"

namespace core {

/// A developer's overlay that plots FPS, RAM or a custom figure over time. Tapping it shows or hides the deviation.
/// To use it, put it in a scene: `<PerfGUI m_SampleType="RAM"/>`.
class PerfGUI final : public Komponent {
public:
    enum class SampleType { FPS, RAM, Custom };
    DESCRIBE_NESTED_ENUM(SampleType, FPS, RAM, Custom)

    Histogram::Draw DrawOptions() const { return m_DrawOptions; }
    void SetDrawOptions(Histogram::Draw options) { m_DrawOptions = options; }
    /// In units of the reference screen, from its top left.
    engine::Rect2 Placement() const { return m_Placement; }
    void SetPlacement(engine::Rect2 placement) { m_Placement = placement; }
    Color Background() const { return m_Background; }
    void SetBackground(Color color) { m_Background = color; }
    Color Line() const { return m_Line; }
    void SetLine(Color color) { m_Line = color; }
    /// How often the range is fitted to the data; zero for never.
    TimeInterval AutosizeInterval() const { return m_AutosizeInterval; }
    void SetAutosizeInterval(TimeInterval interval) { m_AutosizeInterval = interval; }
    SampleType Type() const { return m_SampleType; }
    void SetType(SampleType type) { m_SampleType = type; }
    Histogram& Graph() { return m_Graph; }

    /// Also makes the type Custom. An empty one leaves the type, and gives zeros.
    void SetCustomSampler(std::function<float()> sampler);
    float GetSample() const;
    /// Without this the component disables itself on being enabled.
    bool CheckCanDraw() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnGUI(engine::Painter& painter);

    Histogram::Draw m_DrawOptions = Histogram::Draw::Default;
    engine::Rect2 m_Placement{8, 8, 180, 60};
    Color m_Background = Color::FromBytes(Colors::Background);
    Color m_Line = Color::FromBytes(Colors::Success);
    TimeInterval m_AutosizeInterval = TimeInterval::OfSeconds(1.6);
    Vec2 m_ReferenceScreenSize{362, 643};
    SampleType m_SampleType = SampleType::FPS;
    int m_MaxSampleCount = 40;
    int m_InitialCeiling = 75;
    int m_InitialFloor = 15;
    TimeInterval m_SamplePeriod = TimeInterval::OfSeconds(0.75);

    TimeInterval m_CountdownAutosize;
    Histogram m_Graph;
    std::function<float()> m_CustomSampleGetter;

    DESCRIBE(PerfGUI, (Komponent), m_DrawOptions, m_Placement, m_Background, m_Line, m_AutosizeInterval,
             m_ReferenceScreenSize, m_SampleType, m_MaxSampleCount, m_InitialCeiling, m_InitialFloor, m_SamplePeriod)
};

}  // namespace core
