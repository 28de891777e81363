// What giving the heap's free memory back to the system costs the frame that does it. After a warning of low memory
// the atlas and the kept pictures are made anew, and the late give-back then runs on the main thread inside a frame:
// `Memory/late give-back` times that call alone, as it comes after the warning's frames, and `Memory/give-back at rest`
// the same call with nothing freed since the last, which is what it costs at the least.

#include <benchmark/benchmark.h>

#include "engine/app/application.h"
#include "engine/app/memory_pressure.h"
#include "engine/render/painter.h"
#include "engine/render/render_system.h"
#include "stage.h"

namespace {

using namespace engine;

constexpr Vec2i ScreenSize{1280, 720};
constexpr int Sizes = 80;
constexpr const char* BadgeSvg = R"(<svg width="64" height="64" data-ppu="1">
    <rect x="2" y="2" width="60" height="60" rx="12" fill="#36C"/><circle cx="32" cy="32" r="20" fill="#FC3"/></svg>)";

/// A screen of pictures in many sizes, with translucent panels over them, as a menu shows.
class Menu {
public:
    Menu() {
        OnDraw(Overlay::Interface).Add([this](Painter& painter) {
            for (int index = 0; index < Sizes; ++index) {
                const float size = 16.f + static_cast<float>(index) * 4;
                const Vec2 corner(static_cast<float>(index % 10) * 128, static_cast<float>(index / 10) * 90);
                painter.DrawSprite(*_badge, {corner.x, corner.y, size, size});
            }
            for (int layer = 0; layer < 4; ++layer) {
                painter.FillRect({100.f + layer * 20.f, 100, 800, 400}, {Color{0, 0, 0, 0.2f}});
            }
        });
    }

private:
    SpritePtr _badge = Sprite::FromSvg("badge", BadgeSvg);
};

void RunFrames(bench::Stage& stage, int count) {
    for (int frame = 0; frame < count; ++frame) stage.RunFrame();
}

void LateGiveBack(benchmark::State& state) {
    bench::Stage stage(ScreenSize);
    const Menu menu;
    RunFrames(stage, 10);
    for (auto _ : state) {
        state.PauseTiming();
        Application::SendLowMemory();
        // The frames before the one that gives back, which then gives back what is left: nothing.
        RunFrames(stage, MemoryPressure::FramesUntilLateGiveBack - 1);
        state.ResumeTiming();
        MemoryPressure::GiveBackFreeMemory();
        state.PauseTiming();
        RunFrames(stage, 1);
        state.ResumeTiming();
    }
}

void GiveBackAtRest(benchmark::State& state) {
    bench::Stage stage(ScreenSize);
    const Menu menu;
    RunFrames(stage, 10);
    MemoryPressure::GiveBackFreeMemory();
    for (auto _ : state) MemoryPressure::GiveBackFreeMemory();
}

// The call takes well under a millisecond and each turn draws the frames of a warning around it: as many turns as a
// tenth of a second of the call takes would be thousands of frames for each repetition.
BENCHMARK(LateGiveBack)->Name("Memory/late give-back")->Iterations(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(GiveBackAtRest)->Name("Memory/give-back at rest")->Unit(benchmark::kMicrosecond);

}  // namespace
