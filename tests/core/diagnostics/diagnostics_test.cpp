/*
 * Checks the tools that measure the running program: timers, periodic samplers, the CodeJudge
 * totals, the histogram and the graph that draws it. Tests move the engine's clock by running
 * seconds or frames, so the expected times follow from those calls, with a small tolerance where
 * needed. The graph test also sends simulated touches and reads pixels back from the screen.
 */
#include "core/diagnostics/code_judge.h"
#include "core/diagnostics/perf_gui.h"
#include "core/diagnostics/runtime_samplers.h"
#include "engine/app/application.h"
#include "engine/base/clock.h"
#include "engine/input/simulated_input.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "support/core_test.h"

namespace core {
namespace {

using DiagnosticsTest = test::CoreTest;
using Samplers = RuntimeSamplers;

TEST_F(DiagnosticsTest, TimersSkipStopsAndOptionallyAbsences) {
    Asset::Create<Samplers>();
    Samplers::StartTimer("t");
    RunSeconds(1);
    engine::Application::SendFocus(false);
    RunSeconds(3);
    engine::Application::SendFocus(true);
    // Creating a timer that exists leaves it running; a restart would lose the first second.
    Samplers::CreateTimer("t");
    EXPECT_NEAR(Samplers::StopTimer("t").Seconds(), 1, 0.01);
    RunSeconds(2);
    Samplers::ResumeTimer("t");
    RunSeconds(1);
    // By default the three seconds without focus are left out, which gave 1 above. Included, they
    // make 1 + 3 + 1 = 5. The two seconds between stop and resume are not counted either way.
    EXPECT_NEAR(Samplers::GetDuration("t", DurationPolicy::IncludeMultitask).Seconds(), 5, 0.01);
    Samplers::DeleteTimer("t");
    EXPECT_EQ(Samplers::GetDuration("t"), TimeInterval::Zero);
}

TEST_F(DiagnosticsTest, SamplersRecordAndRestInTurn) {
    double level = 0;
    CoarseSampler::AddCounter("Test", "Level", [&] { return level; });
    WriteAsset("objects/samplers.xml", R"(<RuntimeSamplers><m_AdditionalSamplers>
        <item Category="Test" Stat="Level" RestInterval="1s" EnabledIn="ReleaseBuild"/>
        <item Category="Test" Stat="Level" EnabledIn="ReleaseBuild"/>
        <item Category="Test" Stat="Missing" EnabledIn="ReleaseBuild"/>
    </m_AdditionalSamplers></RuntimeSamplers>)");
    const auto all = Asset::Load<Samplers>("objects/samplers").AllSamplers();
    double sample = 0;
    // No sample is ready after 0.9 seconds, because the first recording has not finished.
    RunSeconds(0.9f);
    EXPECT_FALSE(Samplers::SampleOther("Level", sample));
    RunSeconds(0.6f);
    // The level changes at 1.5 seconds, while the sampler rests, so at 2.5 seconds the last
    // finished sample is still 0.
    level = 8;
    RunSeconds(1);
    EXPECT_TRUE(Samplers::SampleOther("Level", sample) && sample == 0);
    RunSeconds(1);
    const auto [max, min, mean, stdev] = all[2]->Report(2);
    // The deviation divides by n - 1: for 0 and 4 around the mean of 2 it is the square root of (4
    // + 4) / 1, about 2.83.
    EXPECT_THAT((std::array{max, min, mean, stdev}), testing::ElementsAre(4, 0, 2, testing::DoubleNear(2.83, 0.01)));
    EXPECT_FALSE(all[3]->IsReady());

    RunSeconds(2);
    float mebibytes = 0;
    EXPECT_TRUE(Samplers::SampleSystemRAM(mebibytes) && mebibytes > 1);
    EXPECT_FALSE(Samplers::SampleManagedRAM(mebibytes) || Samplers::SampleOther("Missing", sample));
}

TEST_F(DiagnosticsTest, CodeJudgeSumsItsCases) {
    CodeJudge::Record("lo\"ad", TimeSpan::FromMilliseconds(10));
    CodeJudge::Record("lo\"ad", TimeSpan::FromMilliseconds(30));
    // Times of 10 and 30 add up to 40, with an average of 20 over two calls. The quote in the name
    // has to be escaped for the report to stay valid JSON.
    EXPECT_EQ(CodeJudge::ReportJson("lo\"ad"),
              R"({"identifier": "lo\"ad","callCount": 2,"totalTime": "40.0ms",)"
              R"("average": "20.0ms","variance": "-10.0ms","stdev": "0.0ms","bytes": 0})");
    // One scope can stand for several calls, here 5.
    CodeJudge("scope", 5).Dispose();
    EXPECT_EQ(CodeJudge::GetCount("scope"), 5);
    CodeJudge::RemoveAll();
    // The fallback of -1 would give away a missing count, so an unknown name must report a real 0.
    EXPECT_EQ(CodeJudge::Report("scope")["callCount"].AsInt(-1), 0);
}

TEST_F(DiagnosticsTest, HistogramSumsUpPeriodsAndFitsItsRange) {
    Histogram histogram(TimeInterval::OfSeconds(0.49), 4);
    for (int frame = 0; frame <= 300; ++frame) {
        // Equal shares of 59 and 61 in a period average 60 with a deviation of exactly 1, dividing
        // by n. Older periods are dropped once four are held.
        histogram.SampleValue(frame % 2 == 0 ? 59 : 61);
        RunFrames();
    }
    EXPECT_EQ(histogram.SampleCount(), 4);
    EXPECT_FLOAT_EQ(histogram.GetInternalSamples().front().StdDev, 1);
    // One deviation on either side of 60 gives the range 59 to 61.
    histogram.RecalulateHeight(1);
    EXPECT_EQ(std::pair(histogram.Floor(), histogram.Ceiling()), std::pair(59.f, 61.f));
    // A floor above the ceiling pushes the ceiling up and keeps the height of 2.
    histogram.SetFloor(80);
    EXPECT_EQ(histogram.Ceiling(), 82);

    Histogram falling(TimeInterval::Zero, 3);
    // With an interval of zero each value becomes its own sample. The fourth pushes out 99, and
    // raising the limit afterwards keeps the remaining three.
    for (const float value : {99, 12, 10, 8}) falling.SampleValue(value);
    falling.SetMaxSampleCount(5);
    float mean = 0, stdev = 0, min = 0, max = 0;
    EXPECT_EQ(falling.AggregateSamples(mean, stdev, min, max), 3);
    EXPECT_THAT((std::array{min, mean, max}), testing::ElementsAre(8, 10, 12));
    falling.RecalulateHeight();
    EXPECT_TRUE(falling.Floor() < 8 && falling.Ceiling() > 12);
}

TEST_F(DiagnosticsTest, TheGraphDrawsInItsCornerAndATapTogglesTheDeviation) {
    LoadObjects(
        R"(<object name="Graph"><PerfGUI/></object><object name="Bad"><PerfGUI m_MaxSampleCount="0"/></object>)");
    // A sample count of 0 leaves nothing to draw, so that graph is skipped with a message while
    // the other one works.
    EXPECT_THAT(log.Text(), testing::HasSubstr("skipping FPS histogram due to configuration!"));
    PerfGUI& graph = *engine::Scenes::FindComponent<PerfGUI>();
    // The sampler swings between 41 and 59, so the graph is not a flat line.
    graph.SetCustomSampler([] { return 50 + 9 * std::sin(engine::Time::Now() / 2); });
    RunSeconds(30);

    const auto drag = [this](Vec2 from, Vec2 to) {
        engine::SimulatedInput::Press(from);
        engine::SimulatedInput::Move(to);
        engine::SimulatedInput::Release();
        // The extra frames give the graph time to handle the touch.
        RunFrames(3);
    };
    // A press that moves 20 pixels is not a tap and changes nothing; released where it began, it
    // switches the deviation on.
    drag({200, 70}, {220, 70});
    EXPECT_EQ(graph.DrawOptions(), Histogram::Draw::Default);
    drag({200, 70}, {200, 70});
    EXPECT_EQ(graph.DrawOptions(), Histogram::Draw::Default | Histogram::Draw::StdDev);

    const engine::Bitmap picture = engine::Screen::Capture();
    // Two nearby pixels must differ, which shows that something is drawn, while the second matches
    // one farther away.
    EXPECT_NE(picture.At(205, 15), picture.At(215, 15));
    EXPECT_EQ(picture.At(100, 80), picture.At(215, 15));
}

}  // namespace
}  // namespace core
