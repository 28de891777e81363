// What the scene and the renderer cost on top of the least that could draw the same picture. Sprites/scene should take
// at most 1.10 times Sprites/raw, and Sprites/hidden at most 1.05 times Sprites/scene. A frame should allocate nothing:
// one that does fails the benchmark. Each also counts what the main thread itself runs for (`main_ms`), which the
// rasteriser's threads do not blur.

#include <ctime>

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include "../tests/support/allocation_counter.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_images.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/window.h"
#include "failure.h"
#include "stage.h"

namespace {

using namespace engine;

constexpr int SpriteCount = 3'000;
constexpr int HiddenCount = 30'000;
constexpr int WarmUpFrames = 5;
constexpr Vec2 ScreenSize{1280, 720};
constexpr float BeadSize = 24;
constexpr const char* BeadSvg = R"(<svg width="24" height="24" data-ppu="1">
    <circle cx="12" cy="12" r="11" fill="#3C6"/><circle cx="9" cy="8" r="4" fill="#FFF"/></svg>)";

/// Runs in small circles, so that it never leaves the screen.
struct Bead {
    Vec2 position{Random::Range(60.f, ScreenSize.x - 60), Random::Range(60.f, ScreenSize.y - 60)};
    Rotation heading = Rotation::FromDegrees(Random::Range(0.f, 360.f));
    Rotation turn = Rotation::FromDegrees(3);

    void Step() {
        heading = heading * turn;
        position += heading.Up();
    }
};

class BeadMover : public Component {
    void Update() override {
        _bead.Step();
        Owner().SetLocalPosition(Vec3(_bead.position, 0));
        Owner().SetLocalRotation(_bead.heading);
    }

    Bead _bead;
};

/// The window of every run here.
class Stage : public bench::Stage {
public:
    Stage() : bench::Stage(Vec2i(ScreenSize)) {}
};

/// What this thread has run for: the scene's own work, and the part of the rasteriser's that is not spread over its
/// threads, without the time spent waiting for them.
double MainThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Reading a pixel back makes each frame wait until it has really been drawn.
template <class Frame>
void Measure(benchmark::State& state, Frame frame) {
    const auto runWholeFrame = [&] {
        frame();
        const SDL_Rect corner{0, 0, 1, 1};
        Rgba32 pixel;
        SDL_RenderReadPixels(Stage::SdlRenderer(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
    };
    for (int count = 0; count < WarmUpFrames; ++count) runWholeFrame();
    const std::size_t before = test::allocations;
    const double mainBefore = MainThreadMilliseconds();
    for (auto _ : state) runWholeFrame();
    if (const std::size_t allocated = test::allocations - before; allocated > 0) {
        return bench::Fail(state, std::to_string(allocated) + " allocations in " + std::to_string(state.iterations()) +
                                      " frames, where a frame should allocate nothing");
    }
    state.counters["main_ms"] =
        benchmark::Counter(MainThreadMilliseconds() - mainBefore, benchmark::Counter::kAvgIterations);
}

void RunScene(benchmark::State& state, int hiddenCount) {
    Stage stage;
    SceneObject& camera = SceneObject::Create("Camera");
    camera.SetPosition(Vec3(ScreenSize / 2.f, 0));
    camera.AddComponent<Camera>().size = ScreenSize.y / 2;

    const SpritePtr sprite = Sprite::FromSvg("bead", BeadSvg);
    for (int index = 0; index < SpriteCount + hiddenCount; ++index) {
        SceneObject& bead = SceneObject::Create("Bead");
        bead.AddComponent<SpriteRenderer>().sprite = sprite;
        bead.AddComponent<BeadMover>();
        bead.SetActive(index < SpriteCount);
    }
    Measure(state, [&] { stage.RunFrame(); });
}

void Raw(benchmark::State& state) {
    const Stage stage;
    SDL_Renderer* renderer = Stage::SdlRenderer();
    const Bitmap bitmap = SpriteImages::Rasterize(*Sprite::FromSvg("bead", BeadSvg), 1);
    const Texture texture(SDL_CreateTextureFromSurface(renderer, ViewAsSurface(bitmap).get()));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);

    std::vector<Bead> beads(SpriteCount);
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (int index = 0; index < SpriteCount; ++index) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(index * 4 + corner);
    }
    Measure(state, [&] {
        vertices.clear();
        for (Bead& bead : beads) {
            bead.Step();
            for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
                const Vec2 point = bead.position + bead.heading * ((uv - 0.5f) * BeadSize);
                vertices.push_back({{point.x, ScreenSize.y - point.y}, {255, 255, 255, 255}, {uv.x, 1 - uv.y}});
            }
        }
        SDL_RenderClear(renderer);
        SDL_RenderGeometry(renderer, texture.get(), vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        SDL_RenderPresent(renderer);
    });
}

/// A software rasteriser works on other threads, so the whole process is timed.
void TimeWholeFrames(benchmark::internal::Benchmark* benchmark) {
    benchmark->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
}

void AllShown(benchmark::State& state) {
    RunScene(state, 0);
}

void MostHidden(benchmark::State& state) {
    RunScene(state, HiddenCount);
}

BENCHMARK(Raw)->Name("Sprites/raw")->Apply(TimeWholeFrames);
BENCHMARK(AllShown)->Name("Sprites/scene")->Apply(TimeWholeFrames);
BENCHMARK(MostHidden)->Name("Sprites/hidden")->Apply(TimeWholeFrames);

}  // namespace
