// What the painter's own work costs, apart from the rasteriser's: each runs whole frames in a window of 1280x720, and
// its figures that matter are the instructions inside the painter and the kept layers, counted under callgrind with
// `--toggle-collect='engine::Painter::*' --toggle-collect='engine::KeptLayers::*'`.
//
// - Painter/shapes: a screen of moving quads and sprites in runs of a transform and a colour, as a match draws them.
// - Painter/layers kept and Painter/layers moving: translucent panels over a moving scene, as a menu lays them over
//   the match behind it, staying the same or each moving by a pixel a frame. What the first saves on the second is
//   what keeping a picture of the layers saves.
// - Painter/hidden cut and Painter/hidden drawn: a moving scene under an opaque panel that covers most of the screen,
//   with the panel's area hidden from the scene or not. What the first saves is what cutting the hidden areas saves.

#include <benchmark/benchmark.h>

#include "engine/base/random.h"
#include "engine/render/painter.h"
#include "engine/render/render_system.h"
#include "stage.h"

namespace {

using namespace engine;

constexpr Vec2i ScreenSize{1280, 720};
constexpr int Runs = 400;
constexpr int ShapesPerRun = 12;
constexpr int Panels = 6;
/// Enough that a scene in motion has long stopped being matched, now and then, against the last picture.
constexpr int WarmUpFrames = 30;
constexpr const char* DotSvg = R"(<svg width="16" height="16" data-ppu="1">
    <circle cx="8" cy="8" r="7" fill="#FFF"/></svg>)";

/// Quads that move a little each frame, in runs that share a transform and a colour.
class MovingScene {
public:
    void Draw(Painter& painter, int frame) const {
        for (int run = 0; run < Runs; ++run) {
            const Vec2 origin(static_cast<float>((run * 37 + frame) % ScreenSize.x),
                              static_cast<float>((run * 53) % ScreenSize.y));
            painter.SetTransform(Affine{{1, 0}, {0, 1}, origin});
            const Paint paint{Color::FromHsv(static_cast<float>(run % 7) / 7, 0.6f, 0.9f)};
            for (int shape = 0; shape < ShapesPerRun; ++shape) {
                const Rect2 area{static_cast<float>(shape * 6), static_cast<float>(shape % 3 * 6), 14, 14};
                if (shape % 2 == 0) {
                    painter.FillRect(area, paint);
                } else {
                    painter.DrawSprite(*_dot, area, paint);
                }
            }
        }
        painter.SetTransform({});
    }

private:
    SpritePtr _dot = Sprite::FromSvg("dot", DotSvg);
};

/// Draws the frames of `draw`, which is given the painter and the frame's number.
template <class Draw>
void Measure(benchmark::State& state, Draw draw) {
    bench::Stage stage(ScreenSize);
    int frame = 0;
    OnDraw(Overlay::Interface).Add([&](Painter& painter) { draw(painter, frame); });
    for (; frame < WarmUpFrames; ++frame) stage.RunFrame();
    for (auto _ : state) {
        stage.RunFrame();
        ++frame;
    }
}

void Shapes(benchmark::State& state) {
    const MovingScene scene;
    Measure(state, [&](Painter& painter, int frame) { scene.Draw(painter, frame); });
}

void Layers(benchmark::State& state, bool stay) {
    const MovingScene scene;
    Measure(state, [&](Painter& painter, int frame) {
        scene.Draw(painter, frame);
        const float shift = stay ? 0.f : static_cast<float>(frame % 40);
        for (int panel = 0; panel < Panels; ++panel) {
            const float inset = 40.f * static_cast<float>(panel);
            painter.FillRect({inset + shift, inset, 1280 - 2 * inset, 720 - 2 * inset},
                             {Color{0.1f, 0.1f, 0.2f, 0.25f}});
        }
    });
}

void Hidden(benchmark::State& state, bool cut) {
    const MovingScene scene;
    const Rect2 panel{80, 60, 1120, 600};
    Measure(state, [&](Painter& painter, int frame) {
        if (cut) painter.SetHidden(std::span(&panel, 1));
        scene.Draw(painter, frame);
        painter.SetHidden({});
        painter.FillRect(panel, {Color{0.2f, 0.3f, 0.4f, 1}});
    });
}

/// A software rasteriser works on other threads, so the whole process is timed.
void TimeWholeFrames(benchmark::internal::Benchmark* benchmark) {
    benchmark->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(Shapes)->Name("Painter/shapes")->Apply(TimeWholeFrames);
BENCHMARK_CAPTURE(Layers, kept, true)->Name("Painter/layers kept")->Apply(TimeWholeFrames);
BENCHMARK_CAPTURE(Layers, moving, false)->Name("Painter/layers moving")->Apply(TimeWholeFrames);
BENCHMARK_CAPTURE(Hidden, cut, true)->Name("Painter/hidden cut")->Apply(TimeWholeFrames);
BENCHMARK_CAPTURE(Hidden, drawn, false)->Name("Painter/hidden drawn")->Apply(TimeWholeFrames);

}  // namespace
