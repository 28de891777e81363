#include <malloc.h>

#include <SDL2/SDL.h>

#include "engine/app/application.h"
#include "engine/assets/resources.h"
#include "engine/base/files.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_images.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/text/world_text.h"
#include "engine/ui/graphics/image.h"
#include "support/engine_test.h"

#ifdef __SANITIZE_ADDRESS__
// The sanitizer's runtime has it; the compiler ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

/// Under the address sanitizer the heap is the sanitizer's, and the C library's figures read nothing.
std::size_t HeapBytesInUse() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

MATCHER_P(Shows, color, "#" + color.Hex()) {
    *result_listener << "#" << Color::FromBytes(arg).Hex();
    const Color gap = Color::FromBytes(arg) - color;
    return std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b)}) < 0.03f;
}

/// How many pixels of two pictures of one size differ by more than rounding in any channel.
int PixelsApart(const Bitmap& a, const Bitmap& b) {
    int count = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const Rgba32 p = a.pixels[i], q = b.pixels[i];
        count += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > 2;
    }
    return count;
}

/// A screen of 200 by 100 pixels and a camera for which world units are screen pixels.
class DrawingTest : public test::EngineTest {
protected:
    DrawingTest() {
        options.windowSize = {200, 100};
        Restart();
        WriteSvg("white", "", R"(<rect width="20" height="20" fill="#FFF"/>)");
        WriteSvg("halves", "",
                 R"(<rect width="20" height="20" fill="#00F"/><rect width="10" height="20" fill="#F00"/>)");
    }

    void WriteSvg(const std::string& name, std::string_view attributes, std::string_view shapes) {
        WriteAsset("art/" + name + ".svg",
                   fmt::format(R"(<svg width="20" height="20" data-ppu="1" {}>{}</svg>)", attributes, shapes));
    }
    void Show(const std::string& objects) {
        LoadObjects(R"(<object name="Camera" position="100 50"><Camera size="50"/></object>)" + objects);
        Look();
    }
    void Look() { picture = Screen::Capture(); }
    /// Shows the objects in a fresh engine, where nothing is kept yet, and gives the picture and what it cost.
    std::pair<Bitmap, Painter::Tally> ShowAfresh(const std::string& objects) {
        Restart();
        Show(objects);
        return {picture, Screen::LastPictureTally()};
    }
    /// Moves the object named "Spot" a pixel to and fro for a few pictures, ending at x 139: the world changes under
    /// layers that stay alike, long enough for them to be kept.
    void MoveSpotToAndFro() {
        for (int i = 0; i < 8; ++i) {
            Named("Spot").SetPosition({i % 2 ? 139.f : 140.f, 50, 0});
            Look();
        }
    }
    Rgba32 At(int x, int y) const { return picture.At(x, picture.size.y - 1 - y); }
    static SceneObject& Named(std::string_view name) { return *SceneObject::Find(name); }

    /// Looks until layers that stay alike are kept, which takes a few pictures: as many as keeping them takes to pay
    /// for making their picture. Kept, they cover at least half a screen less than `drawn`. Gives how many pictures it
    /// took; every picture meanwhile is checked against `expected`.
    int LookUntilKept(const Painter::Tally& drawn, const Bitmap& expected, int most = 10) {
        for (int pictures = 1; pictures <= most; ++pictures) {
            Look();
            EXPECT_EQ(PixelsApart(picture, expected), 0) << "picture " << pictures;
            if (Screen::LastPictureTally().coveredScreens < drawn.coveredScreens - 0.5f) return pictures;
        }
        ADD_FAILURE() << "never kept";
        return 0;
    }

    /// That many systems named `name` and a number, which give off particles while nothing looks.
    void LoadUnseenParticleSystems(std::string_view name, int count) {
        std::string objects;
        for (int index = 0; index < count; ++index) {
            objects +=
                fmt::format(R"(<object name="{}{}"><ParticleSystem sprite="white" rate="30"/></object>)", name, index);
        }
        LoadObjects(objects);
        Application::SetSeen(false);
    }

    void OpenUnseenWindow() {
        unseen.emplace("SDL_VIDEODRIVER", "offscreen");
        options.headless = false;
        Restart();
    }

    Bitmap picture;
    std::optional<test::ScopedEnvironment> unseen;
};

TEST_F(DrawingTest, SpritesTellTheirMeasuresAndTheirFaults) {
    WriteAsset("art/flag.svg", R"(<svg width="40px" height="20" data-pivot="0 1" data-border="1 2 3 4"/>)");
    const SpritePtr flag = Sprite::Load("flag");
    EXPECT_EQ(flag->Bounds(), (Rect2{0, -1, 2, 1}));
    EXPECT_EQ(flag->Border(), Vec4(1, 2, 3, 4));
    EXPECT_EQ(Sprite::TryLoad("flag"), flag);

    EXPECT_EQ(Sprite::TryLoad("absent"), nullptr);
    EXPECT_THAT([] { Sprite::Load("absent"); }, ThrowsMessage<LoadError>(HasSubstr("art/absent.svg")));
    EXPECT_THAT([] { Sprite::FromSvg("torn", "<svg>\n<g></svg>"); }, ThrowsMessage<LoadError>(HasSubstr("torn.svg:2")));
    for (const char* svg : {"<svg/>", "<html/>", R"(<svg width="1e9" height="1"/>)", R"(<svg width="nan" height="1"/>)",
                            R"(<svg width="9" height="9" data-ppu="0"/>)"}) {
        EXPECT_THROW(Sprite::FromSvg("odd", svg), LoadError) << svg;
    }
}

TEST_F(DrawingTest, SortsByOrderThenAgeWhateverWasHiddenMeanwhile) {
    Show(R"(
        <object name="Top" position="20 50"><SpriteRenderer sprite="white" color="#F00" sortingOrder="1"/></object>
        <object name="Old" position="30 50"><SpriteRenderer sprite="white" color="#0F0" sortingOrder="-1"/></object>
        <object name="Young" position="40 50" layer="31">
          <SpriteRenderer sprite="white" color="#00F" sortingOrder="-1"/>
        </object>)");
    Named("Old").GetComponent<Renderer>()->SetEnabled(false);
    Named("Old").GetComponent<Renderer>()->SetEnabled(true);
    Look();
    EXPECT_THAT(At(25, 50), Shows(Red));
    EXPECT_THAT(At(35, 50), Shows(Blue));

    Camera::Main()->cullingMask = 1;
    SceneObject& top = Named("Top");
    top.SetActive(false);
    Look();
    EXPECT_THAT(At(25, 50), Shows(Green));
    EXPECT_THAT(At(45, 50), Shows(Color::Black));

    // The order found in one frame is kept for the next, so later changes of order, and renderers that leave one after
    // another, must still come out right.
    Camera::Main()->cullingMask = ~0;
    top.SetActive(true);
    Named("Young").GetComponent<Renderer>()->sortingOrder = 2;
    Look();
    EXPECT_THAT(At(35, 50), Shows(Blue));
    // A picture that found the order changed draws again what it had drawn, and keeps only the second.
    const int shapes = Screen::LastPictureTally().shapes;
    Look();
    EXPECT_EQ(Screen::LastPictureTally().shapes, shapes);
    Named("Old").GetComponent<Renderer>()->sortingOrder = 3;
    Look();
    EXPECT_THAT(At(25, 50), Shows(Green));
    EXPECT_THAT(At(35, 50), Shows(Green));
    Named("Old").GetComponent<Renderer>()->SetEnabled(false);
    Look();
    Named("Young").GetComponent<Renderer>()->SetEnabled(false);
    Look();
    EXPECT_THAT(At(25, 50), Shows(Red));
    EXPECT_THAT(At(35, 50), Shows(Color::Black));
}

TEST_F(DrawingTest, SpritesAreFlippedTurnedBlendedTiledAndCut) {
    Show(R"(
        <object name="Flipped" position="20 80"><SpriteRenderer sprite="halves" flipX="true"/></object>
        <object name="Turned" position="50 80" rotation="90" scale="1 1 0"><SpriteRenderer sprite="halves"/></object>
        <object name="Base" position="90 80"><SpriteRenderer sprite="halves"/></object>
        <object name="Veil" position="90 90"><SpriteRenderer sprite="white" color="#00FF0080"/></object>
        <object name="Glow" position="90 70"><SpriteRenderer sprite="white" color="#00FF0080" additive="true"/></object>
        <object name="Arc" position="130 80"><SpriteRenderer sprite="white" hiddenArc="225"/></object>
        <object name="Floor" position="0 10"><SpriteRenderer sprite="halves" size="2e6 20" tiling="1e5 1"/></object>)");
    const struct {
        Vec2i place;
        Color color;
    } cases[] = {{{15, 80}, Blue},          {{50, 75}, Red},           {{85, 85}, {0.5f, 0.5f, 0}},
                 {{85, 75}, {1, 0.5f, 0}},  {{138, 88}, Color::White}, {{138, 77}, Color::White},
                 {{132, 72}, Color::Black}, {{125, 85}, Color::Black}, {{160, 10}, Red},
                 {{179, 10}, Blue}};
    for (const auto& [place, color] : cases)
        EXPECT_THAT(At(place.x, place.y), Shows(color)) << place.x << " " << place.y;
}

TEST_F(DrawingTest, AnEnlargedSpriteIsSharpAndHasNoDarkFringe) {
    WriteSvg("dot", "", R"(<circle cx="10" cy="10" r="7" fill="#FFF"/>)");
    Show(R"(<object name="Dot" position="100 50"><SpriteRenderer sprite="dot"/></object>)");
    Named("Dot").SetLocalScale(Vec3(10));
    Look();
    EXPECT_THAT(At(168, 50), Shows(Color::White));
    EXPECT_THAT(At(171, 50), Shows(Color::Black));

    Camera::Main()->background = Color::White;
    Look();
    EXPECT_TRUE(std::ranges::all_of(picture.pixels, [](Rgba32 pixel) { return pixel.r > 250; }));
}

TEST_F(DrawingTest, OverlaysSliceClipAndGreyAlsoAfterLowMemory) {
    WriteSvg("frame", R"(data-border="4 4 4 4")",
             R"(<rect width="20" height="20" fill="#F00"/><rect x="3" y="3" width="14" height="14" fill="#0F0"/>)");
    OnDraw(Overlay::Interface).Add([](Painter& painter) {
        painter.DrawSliced(*Sprite::Load("frame"), {0, 0, 100, 100});
        painter.DrawSprite(*Sprite::Load("halves"), {100, 0, 20, 20}, {.look = SpriteLook::Grey});
        painter.SetClip(Rect2{150, 60, 20, 20});
        painter.FillRect({0, 0, 200, 100}, {Blue});
        painter.SetClip(Rect2{10, 10, 0, 0});
        painter.FillRect({0, 0, 200, 100}, {Blue});
    });
    OnDraw(Overlay::Diagnostics).Add([](Painter& painter) { painter.DrawLine({190, 0}, {190, 100}, Green, 2); });
    for (int round = 0; round < 2; ++round) {
        Look();
        EXPECT_THAT(At(1, 50), Shows(Red));
        EXPECT_THAT(At(5, 50), Shows(Green));
        EXPECT_THAT(At(104, 10), Shows(Color{0.3f, 0.3f, 0.3f}));
        EXPECT_THAT(At(160, 70), Shows(Blue));
        EXPECT_THAT(At(160, 30), Shows(Color::Black));
        EXPECT_THAT(At(190, 30), Shows(Green));
        Application::SendLowMemory();
    }
}

// A batch of quads alone lists no indices of its own, until a shape of another kind joins it.
TEST_F(DrawingTest, QuadsLinesAndArcsShareABatchInAnyOrder) {
    OnDraw(Overlay::Interface).Add([](Painter& painter) {
        painter.FillRect({0, 0, 20, 100}, {Red});
        painter.DrawLine({30, 0}, {30, 100}, Green, 4);
        painter.FillRect({40, 0, 20, 100}, {Blue});
        painter.DrawArc(*Sprite::Load("white"), {70, 40, 20, 20}, 90, 180);
        painter.FillRect({100, 0, 20, 100}, {Red});
    });
    Look();
    const struct {
        int x;
        Color color;
    } cases[] = {{10, Red},          {25, Color::Black}, {30, Green}, {50, Blue},
                 {73, Color::White}, {87, Color::Black}, {110, Red},  {130, Color::Black}};
    for (const auto& [x, color] : cases) EXPECT_THAT(At(x, 50), Shows(color)) << x;
}

TEST_F(DrawingTest, CameraProjectsBothWays) {
    LoadObjects(R"(<object name="Camera" position="500 400 -10"><Camera size="10"/></object>)");
    const Camera& camera = *Camera::Main();
    EXPECT_EQ(camera.View(), (Rect2{480, 390, 40, 20}));
    EXPECT_EQ(camera.WorldToScreenPoint({490, 410}), Vec2(50, 100));
    EXPECT_EQ(camera.WorldToViewportPoint({490, 410}), Vec2(0.25f, 1));
    EXPECT_LT(glm::distance(camera.ViewportToWorldPoint({1, 0}), Vec2(520, 390)), 1e-3f);
}

TEST_F(DrawingTest, ParticlesPauseAndOutliveAStop) {
    Application::SetSeen(true);
    LoadObjects(R"(<object name="Smoke"><ParticleSystem sprite="white" rate="30" burst="5" loop="false"/></object>)");
    ParticleSystem& smoke = *Scenes::FindComponent<ParticleSystem>();
    RunSeconds(0.5f);
    const int count = smoke.ParticleCount();
    EXPECT_NEAR(count, 20, 1);

    smoke.Pause();
    RunSeconds(2);
    EXPECT_EQ(smoke.ParticleCount(), count);

    smoke.Play();
    EXPECT_TRUE(RunUntil([&] { return !smoke.IsPlaying(); }, 0.6f));
    EXPECT_GT(smoke.ParticleCount(), 0);
    RunSeconds(1.1f);
    EXPECT_EQ(smoke.ParticleCount(), 0);
}

// Stretched along one axis, a sprite is drawn from a picture stretched the same way, which keeps its look: the
// halves stay halves and the edge between them sharp.
TEST_F(DrawingTest, ASpriteIsRasterisedAtItsSizeAlongEachAxis) {
    const SpritePtr halves = Sprite::Load("halves");
    const Bitmap wide = SpriteImages::Rasterize(*halves, Vec2(4, 0.5f));
    ASSERT_EQ(wide.size, Vec2i(80, 10));
    for (const int y : {0, 5, 9}) {
        EXPECT_THAT(wide.At(2, y), Shows(Red)) << y;
        EXPECT_THAT(wide.At(38, y), Shows(Red)) << y;
        EXPECT_THAT(wide.At(42, y), Shows(Blue)) << y;
        EXPECT_THAT(wide.At(77, y), Shows(Blue)) << y;
    }
    EXPECT_EQ(SpriteImages::Rasterize(*halves, Vec2(0.5f, 3)).size, Vec2i(10, 60));

    Show(R"(<object name="Band" position="100 50" scale="9 0.5"><SpriteRenderer sprite="halves"/></object>)");
    EXPECT_THAT(At(12, 50), Shows(Red));
    EXPECT_THAT(At(98, 50), Shows(Red));
    EXPECT_THAT(At(102, 50), Shows(Blue));
    EXPECT_THAT(At(188, 50), Shows(Blue));
}

// A large picture that fits a page of half the size is kept on such a page, and is read from it where it lies.
TEST_F(DrawingTest, ALargePictureShowsWholeFromAPageOfItsSize) {
    options.windowSize = {1000, 500};
    Restart();
    Show(R"(<object name="Large" position="100 50" scale="7 7"><SpriteRenderer sprite="halves"/></object>)");
    for (const int y : {20, 250, 480}) {
        EXPECT_THAT(At(160, y), Shows(Red)) << y;
        EXPECT_THAT(At(490, y), Shows(Red)) << y;
        EXPECT_THAT(At(510, y), Shows(Blue)) << y;
        EXPECT_THAT(At(840, y), Shows(Blue)) << y;
    }
    EXPECT_THAT(At(140, 250), Shows(Color::Black));
}

// What an opaque graphic hides wholly is not drawn: not the world under it, nor the interface behind it. A cover that
// lets anything through, or leaves an edge of the screen, hides nothing.
TEST_F(DrawingTest, WhatAnOpaqueCoverHidesIsNotDrawn) {
    const std::string world =
        R"(<object name="Spot" position="100 50" scale="4 4"><SpriteRenderer sprite="white" color="#0F0"/></object>)";
    const auto cover = [](std::string_view color, std::string_view stretch) {
        return fmt::format(
            R"(<object template="ui/canvas"><object name="Under"><RectTransform stretch="0"/><Image color="#00F8"/></object>
                              <object name="Cover"><RectTransform stretch="{}"/><Image color="{}"/></object>
                              <object name="Mark"><RectTransform size="20 20"/><Image color="#F00"/></object></object>)",
            stretch, color);
    };
    // The cover is drawn about the mark, which hides the middle of it.
    Show(world + cover("#FFF", "0"));
    EXPECT_EQ(Screen::LastPictureTally().shapes, 5);
    EXPECT_NEAR(Screen::LastPictureTally().coveredScreens, 1, 0.01f);
    EXPECT_THAT(At(100, 50), Shows(Red));
    EXPECT_THAT(At(5, 5), Shows(Color::White));

    // What lies under the mark aside, the world and the layer under a cover that lets light through are drawn; a
    // cover that leaves an edge of the screen hides what it covers, and the edge shows what lies under it.
    for (const auto& [color, stretch, screens] :
         {std::tuple{"#FFFFFFF0", "0", 2.32f}, std::tuple{"#FFF", "0 0 0 2", 1.f}}) {
        Restart();
        Show(world + cover(color, stretch));
        EXPECT_NEAR(Screen::LastPictureTally().coveredScreens, screens, 0.01f) << color << " " << stretch;
        EXPECT_THAT(At(100, 50), Shows(Red));
    }
}

// A sprite with a clear middle is drawn as the frame about it, and looks as it would drawn whole.
TEST_F(DrawingTest, AClearMiddleIsLeftOutAndNothingChanges) {
    WriteSvg("ring", "", R"(<path fill="#F00" fill-rule="evenodd" d="M0 0H20V20H0Z M5 5V15H15V5Z"/>)");
    const std::string floor =
        R"(<object name="Floor" position="100 50" scale="10 5"><SpriteRenderer sprite="white" color="#00F"/></object>)";
    Show(floor + R"(<object position="100 50" scale="10 5"><SpriteRenderer sprite="ring" sortingOrder="1"/></object>)");
    const Bitmap whole = picture;

    Restart();
    Show(
        floor +
        R"(<object template="ui/canvas"><object><RectTransform stretch="0"/><Image sprite="ring" type="Simple"/></object></object>)");
    Look();
    EXPECT_EQ(Screen::LastPictureTally().shapes, 5);
    ASSERT_EQ(picture.size, whole.size);
    EXPECT_EQ(PixelsApart(whole, picture), 0);
    EXPECT_THAT(At(100, 50), Shows(Blue));
    EXPECT_THAT(At(3, 3), Shows(Red));
}

// Under opaque panels nothing is drawn, neither the world nor the interface behind them, and the picture is what it
// would be if everything were: each panel here lets 1/255 through in the picture to compare with. What is drawn after
// a panel, and what shows through a hole in one, still shows.
TEST_F(DrawingTest, WhatOpaquePanelsHideIsLeftOutAndNothingChanges) {
    WriteSvg("panel", R"(data-border="6 6 6 6")", R"(<rect x="1" y="1" width="18" height="18" rx="4" fill="#F00"/>)");
    WriteSvg("ring", "", R"(<path fill="#FF0" fill-rule="evenodd" d="M0 0H20V20H0Z M5 5V15H15V5Z"/>)");
    const auto show = [&](std::string_view alpha) {
        Restart();
        Show(fmt::format(R"(
          <object position="100 50" scale="10 5"><SpriteRenderer sprite="halves"/></object>
          <object position="120 75"><SpriteRenderer sprite="white" color="#0FF"/></object>
          <object template="ui/canvas">
            <object><RectTransform stretch="0"/><Image color="#0F08"/></object>
            <object><RectTransform pos="-226.4 47.7" size="317.3 225.9"/><Image sprite="panel" color="#FFFFFF{0}" pixelScale="4.5"/></object>
            <object><RectTransform pos="90 112.5" size="135 135"/><Image sprite="white" color="#FFFFFF{0}"/></object>
            <object><RectTransform pos="-225 45" size="45 45"/><Image color="#00F"/></object>
            <object><RectTransform pos="270 -90" size="225 225"/><Image sprite="ring" color="#FFFFFF{0}"/></object>
          </object>)",
                         alpha));
        Look();
        return std::pair(picture, Screen::LastPictureTally());
    };
    const auto [whole, everything] = show("FE");
    const auto [culled, shown] = show("FF");
    EXPECT_LT(shown.coveredScreens, everything.coveredScreens - 0.3f);
    ASSERT_EQ(culled.size, whole.size);
    EXPECT_EQ(PixelsApart(whole, culled), 0);
    EXPECT_THAT(At(50, 60), Shows(Blue));
    EXPECT_THAT(At(30, 60), Shows(Red));
    EXPECT_THAT(At(120, 75), Shows(Color::White));
    EXPECT_THAT(At(160, 30), Shows(Color(0, 0.53f, 0.47f)));
}

// Layers drawn alike from one picture to the next over a moving world are blended once into a picture of their own,
// which then stands in for them. What shows is what drawing them would show, as the world moves under them and as
// soon as one of them changes.
TEST_F(DrawingTest, LayersThatStayAlikeAreKeptAsOnePictureThatLooksTheSame) {
    const auto scene = [](float spotX, std::string_view band) {
        return fmt::format(R"(
          <object name="Spot" position="{} 50" scale="4 4"><SpriteRenderer sprite="halves"/></object>
          <object template="ui/canvas">
            <object><RectTransform stretch="0"/><Image color="#0F04"/></object>
            <object name="Band"><RectTransform anchors="0 0 1 0.5"/><Image sprite="white" color="{}"/></object>
            <object><RectTransform anchors="0.5 0 1 1"/><Image color="#00F6"/></object>
            <object><RectTransform pos="-60 20" size="40 30"/><Image color="#FFF8"/></object>
          </object>)",
                           spotX, band);
    };
    const auto [still, direct] = ShowAfresh(scene(60, "#F008"));
    const auto [moved, _] = ShowAfresh(scene(139, "#F008"));
    const auto [changed, __] = ShowAfresh(scene(139, "#FF08"));

    ShowAfresh(scene(60, "#F008"));
    // Seen alike for a few pictures, the whole picture is kept, as the world here holds still too.
    EXPECT_GT(LookUntilKept(direct, still), 1);
    EXPECT_LT(Screen::LastPictureTally().coveredScreens, direct.coveredScreens - 1);
    ASSERT_EQ(picture.size, still.size);
    EXPECT_EQ(PixelsApart(picture, still), 0);

    // While the world moves, the layers over it are kept.
    MoveSpotToAndFro();
    EXPECT_EQ(Screen::LastPictureTally().shapes, 2);
    EXPECT_EQ(PixelsApart(picture, moved), 0);

    // A layer that changes is drawn as it is, and kept again once it holds still.
    Named("Band").GetComponent<Image>()->color = Color::FromBytes({255, 255, 0, 136});
    EXPECT_GT(LookUntilKept(direct, changed), 1);
    EXPECT_GT(PixelsApart(changed, moved), 1000);
}

// A warning of low memory lets go of the kept pictures' textures, and they are made again only as for layers that
// first appear: not in the very pictures that follow the warning.
TEST_F(DrawingTest, AfterALowMemoryWarningLayersAreKeptAgainAsIfNew) {
    const auto [still, direct] = ShowAfresh(R"(
      <object name="Spot" position="60 50" scale="4 4"><SpriteRenderer sprite="halves"/></object>
      <object template="ui/canvas">
        <object><RectTransform stretch="0"/><Image color="#0F04"/></object>
        <object><RectTransform anchors="0 0 1 0.5"/><Image color="#F008"/></object>
        <object><RectTransform anchors="0.5 0 1 1"/><Image color="#00F6"/></object>
      </object>)");
    const int afresh = LookUntilKept(direct, still);
    const int held = Screen::LastPictureTally().keptTextures;
    EXPECT_GT(held, 0);

    Application::SendLowMemory();
    for (const int after : {1, 2}) {
        Look();
        EXPECT_EQ(Screen::LastPictureTally().keptTextures, 0) << "picture " << after;
        EXPECT_EQ(PixelsApart(picture, still), 0) << "picture " << after;
    }
    // The first picture after the warning stands where the first picture afresh did.
    EXPECT_EQ(LookUntilKept(direct, still), afresh - 1);
    EXPECT_EQ(Screen::LastPictureTally().keptTextures, held);
}

// A kept picture is drawn only where it is not clear, which the shapes' bounds alone would not tell: the lower left
// halves here are painted, the upper right ones clear.
TEST_F(DrawingTest, AKeptPictureIsDrawnOnlyWhereItIsNotClear) {
    WriteSvg("wedge", "", R"(<path fill="#FFF" d="M0 0H20L0 20Z"/>)");
    const auto scene = [](float spotX) {
        return fmt::format(R"(
          <object name="Spot" position="{} 50" scale="4 4"><SpriteRenderer sprite="halves"/></object>
          <object template="ui/canvas">
            <object><RectTransform stretch="0"/><Image sprite="wedge" color="#0F08"/></object>
            <object><RectTransform stretch="0"/><Image sprite="wedge" color="#F008"/></object>
          </object>)",
                           spotX);
    };
    const Bitmap direct = ShowAfresh(scene(139)).first;
    ShowAfresh(scene(60));
    MoveSpotToAndFro();
    // The spot, a third of the screen, and the kept picture in a few rectangles that leave out a good part of the clear
    // upper right.
    EXPECT_GT(Screen::LastPictureTally().shapes, 2);
    EXPECT_LT(Screen::LastPictureTally().coveredScreens, 0.32f + 0.8f);
    ASSERT_EQ(picture.size, direct.size);
    EXPECT_EQ(PixelsApart(picture, direct), 0);
}

// Layers that an opaque panel partly hides are kept whole, so that they show where the panel, shrinking, hides them no
// longer.
TEST_F(DrawingTest, KeptLayersShowWhereAPanelNoLongerHidesThem) {
    const auto scene = [](float panelScale) {
        return fmt::format(R"(
          <object template="ui/canvas">
            <object><RectTransform stretch="0"/><Image color="#0F06"/></object>
            <object><RectTransform stretch="0"/><Image color="#F004"/></object>
            <object name="Panel" scale="{0} {0}"><RectTransform size="100 60"/><Image color="#00F"/></object>
          </object>)",
                           panelScale);
    };
    const Bitmap small = ShowAfresh(scene(0.5f)).first;
    // The panel shrinks from picture to picture; the layers under it stay alike and are soon kept.
    ShowAfresh(scene(1));
    for (const float scale : {0.9f, 0.8f, 0.7f, 0.6f, 0.55f, 0.5f}) {
        Named("Panel").SetLocalScale({scale, scale, 1});
        Look();
    }
    EXPECT_EQ(Screen::LastPictureTally().shapes, 2);
    ASSERT_EQ(picture.size, small.size);
    EXPECT_EQ(picture.pixels, small.pixels);
}

// Edges that fall on pixel centres take the same rows in a kept picture as on the screen, as a scaled screen's edges
// often do, clipped or not.
TEST_F(DrawingTest, AKeptPictureTakesTheRowsOfEdgesOnPixelCentres) {
    OnDraw(Overlay::Interface).Add([](Painter& painter) {
        painter.FillRect({0, 19.5f, 200, 59}, {Color(1, 0, 0, 0.5f)});
        painter.FillRect({0, 30.5f, 200, 49}, {Color(0, 1, 0, 0.5f)});
        painter.SetClip(Rect2{0, 35.5f, 200, 30});
        painter.FillRect({0, 0, 200, 100}, {Color(0, 0, 1, 0.5f)});
    });
    Look();
    const Bitmap direct = picture;
    EXPECT_GT(LookUntilKept(Screen::LastPictureTally(), direct), 1);
}

// Where everything moves, a picture is matched with the last one only now and then, as matching would find nothing.
// Layers that come to rest are kept all the same, a few pictures later, and look as they would meanwhile.
TEST_F(DrawingTest, LayersThatComeToRestAfterAllMovedAreKept) {
    float shift = 0;
    OnDraw(Overlay::Interface).Add([&shift](Painter& painter) {
        painter.FillRect({shift, 0, 200, 100}, {Color(1, 0, 0, 0.5f)});
        painter.FillRect({0, shift, 200, 100}, {Color(0, 1, 0, 0.5f)});
    });
    for (int i = 1; i <= 40; ++i) {
        shift = static_cast<float>(i) / 4;
        Look();
    }
    shift = 0;
    Look();
    const Bitmap direct = picture;
    EXPECT_GT(LookUntilKept(Screen::LastPictureTally(), direct, 20), 1);
}

// Where everything moves and pictures are not matched, the shapes that go to the graphics card together are recorded
// as one: a picture then shows what it would show afresh, where clips and blending change between its shapes too.
TEST_F(DrawingTest, APictureWhereEverythingMovesShowsWhatItWouldAfresh) {
    float shift = 0;
    const auto draw = [&shift](Painter& painter) {
        painter.FillRect({shift, 0, 120, 100}, {Color(1, 0, 0, 0.5f)});
        painter.FillRect({40 + shift, 20, 60, 60}, {Color(0, 0, 1)});
        painter.SetClip(Rect2{0, 30, 200, 40});
        painter.FillRect({shift, 10, 200, 80}, {Color(0, 1, 0, 0.5f)});
        painter.SetClip(std::nullopt);
        painter.FillRect({20, shift, 100, 50}, {Color(1, 1, 1, 0.25f)});
    };
    OnDraw(Overlay::Interface).Add(draw);
    for (int i = 1; i <= 40; ++i) {
        shift = static_cast<float>(i) / 4;
        Look();
    }
    const Bitmap moving = picture;
    Restart();
    OnDraw(Overlay::Interface).Add(draw);
    Look();
    ASSERT_EQ(picture.size, moving.size);
    EXPECT_EQ(PixelsApart(picture, moving), 0);
    const Bitmap blank = ShowAfresh("").first;
    EXPECT_GT(PixelsApart(moving, blank), 1000);
}

// Unseen, particles cost nothing; seen or not, they take nothing from the game's chance, so a seeded run plays the
// same either way.
TEST_F(DrawingTest, UnseenParticlesDoNotRunAndNeverMoveTheGamesChance) {
    LoadObjects(
        R"(<object name="Smoke"><ParticleSystem sprite="white" rate="30" radius="2" speedRange="1 3"/></object>)");
    ParticleSystem& smoke = *Scenes::FindComponent<ParticleSystem>();
    std::vector<float> draws;
    for (const bool isSeen : {false, true}) {
        Application::SetSeen(isSeen);
        Random::Seed(11);
        RunSeconds(0.5f);
        EXPECT_EQ(smoke.ParticleCount() > 0, isSeen);
        draws.push_back(Random::Value());
    }
    EXPECT_EQ(draws[0], draws[1]);
}

// Unseen, a system keeps what it gave off only while that can still show: two hundred that have played and fallen
// quiet hold nothing, as the pooled systems of a match that each played once do not.
TEST_F(DrawingTest, UnseenParticlesThatFallQuietLetTheirFramesGo) {
    LoadUnseenParticleSystems("Spark", 200);
    RunSeconds(0.5f);
    const std::size_t playing = HeapBytesInUse();
    for (int index = 0; index < 200; ++index)
        Named(fmt::format("Spark{}", index)).GetComponent<ParticleSystem>()->Stop();
    RunSeconds(1.5f);
    const std::size_t quiet = HeapBytesInUse();
    // Each kept a few hundred frames of some 50 bytes.
    EXPECT_LT(quiet + 200 * 5'000, playing) << playing << " bytes while playing, " << quiet << " once quiet";
}

// Unseen, a system that plays on keeps only the frames of its last two lifetimes, however long nothing looks, as a
// headless menu's smoke plays on for as long as the menu runs.
TEST_F(DrawingTest, UnseenParticlesThatPlayOnKeepOnlyTheirLastLifetimes) {
    LoadUnseenParticleSystems("Smoke", 100);
    RunSeconds(3);
    const std::size_t early = HeapBytesInUse();
    RunSeconds(20);
    const std::size_t late = HeapBytesInUse();
    // Were every frame kept, each system would hold 1,200 more of some 50 bytes.
    EXPECT_LT(late, early + 100 * 5'000) << early << " bytes after 3 s, " << late << " after 23 s";
}

// A headless run moves no particles before its first picture, yet that picture shows what a window would have shown:
// the frames that nothing saw are played through at the first look. Over a short while it is the same picture; after
// a long one the particles of the last lifetime, and none of those that have died.
TEST_F(DrawingTest, TheFirstLookShowsTheParticlesThatAWindowWouldHave) {
    for (const float seconds : {1.f, 4.f}) {
        std::vector<Bitmap> pictures;
        std::vector<int> counts;
        for (const bool isSeen : {true, false}) {
            Restart();
            Random::Seed(7);
            Application::SetSeen(isSeen);
            LoadObjects(R"(<object name="Camera" position="100 50"><Camera size="50"/></object>
                           <object name="Comet" position="20 50">
                             <ParticleSystem sprite="white" rate="20" ratePerUnit="0.3" lifetimeRange="0.5 1"
                                             speedRange="2 6" sizeRange="3 6"/>
                           </object>)");
            const ParticleSystem& comet = *Scenes::FindComponent<ParticleSystem>();
            const int frames = RoundToInt(seconds * 60);
            for (int frame = 1; frame <= frames; ++frame) {
                Named("Comet").SetPosition(
                    {20 + 160.f * static_cast<float>(frame) / static_cast<float>(frames), 50, 0});
                RunFrames();
            }
            EXPECT_EQ(comet.ParticleCount() > 0, isSeen) << seconds;
            Application::SetSeen(true);
            Look();
            pictures.push_back(picture);
            counts.push_back(comet.ParticleCount());
        }
        EXPECT_GT(counts[1], 10) << seconds;
        EXPECT_GT(PixelsApart(pictures[1], Bitmap(pictures[1].size)), 200) << seconds;
        if (seconds < 2) {
            EXPECT_EQ(PixelsApart(pictures[1], pictures[0]), 0) << counts[0] << " " << counts[1];
        } else {
            EXPECT_NEAR(counts[1], counts[0], counts[0] / 4) << seconds;
            picture = pictures[1];
            EXPECT_THAT(At(30, 50), Shows(Color::Black));
            EXPECT_THAT(At(178, 50), testing::Not(Shows(Color::Black)));
        }
    }
}

TEST_F(DrawingTest, ATrailFollowsAndFades) {
    Show(R"(<object name="Comet"><TrailRenderer time="1" startWidth="20" endWidth="20"/></object>)");
    for (int x = 0; x < 150; x += 5) {
        Named("Comet").SetPosition({x, 50, 0});
        RunFrames();
    }
    Look();
    EXPECT_GT(At(140, 50).r, At(20, 50).r);
    EXPECT_GT(At(20, 50).r, 100);
    RunSeconds(1.1f);
    Look();
    EXPECT_THAT(At(100, 50), Shows(Color::Black));
}

TEST_F(DrawingTest, WorldTextHasItsColoursInsideItsOutline) {
    Show(R"(<object name="Name" position="100 50">
              <WorldText text="&lt;color=#00F>I" fontSize="100" outlineWidth="8" outlineColor="#F00"/>
            </object>)");
    EXPECT_THAT(At(100, 50), Shows(Blue));
    EXPECT_THAT(At(90, 50), Shows(Red));
    EXPECT_THAT(At(110, 50), Shows(Red));
    EXPECT_THAT(At(120, 50), Shows(Color::Black));
}

TEST_F(DrawingTest, TextGradientsSpanWhatTheyAreToldAndBlendAsTheySay) {
    // Two capitals, looked at in the middle of their stems: across the text area the left one is red and the right one
    // blue; each on its own has both.
    const struct {
        const char* gradient;
        std::optional<Color> left, right;
    } cases[] = {
        {R"(colors="#F00, #F00, #00F, #00F" direction="Horizontal" span="TextArea")", Red, Blue},
        {R"(colors="#F00, #F00, #00F, #00F" direction="Horizontal")", std::nullopt, std::nullopt},
        {R"(colors="#00F" blend="Multiply")", Color::Black, Color::Black},
        {R"(colors="#00F" blend="Additive")", Color(1, 0, 1), Color(1, 0, 1)},
    };
    for (const auto& [gradient, left, right] : cases) {
        SCOPED_TRACE(gradient);
        Show(fmt::format(R"(<object name="Name" position="100 50">
                                <WorldText text="II" fontSize="90" color="#F00"><gradient {}/></WorldText>
                              </object>)",
                         gradient));
        const Rect2 line = Named("Name").GetComponent<WorldText>()->WorldBounds();
        const Rgba32 shownLeft = At(static_cast<int>(line.x + line.width * 0.25f), 50);
        const Rgba32 shownRight = At(static_cast<int>(line.x + line.width * 0.75f), 50);
        if (!left) {
            for (const Rgba32 shown : {shownLeft, shownRight}) EXPECT_TRUE(shown.r > 80 && shown.b > 80);
            continue;
        }
        EXPECT_THAT(shownLeft, Shows(*left));
        EXPECT_THAT(shownRight, Shows(*right));
    }
}

TEST_F(DrawingTest, TextBendsAlongItsCurveAndItsShadowTakesItsGradient) {
    Show(R"(<object name="Name" position="100 40">
              <WorldText text="I" fontSize="40" color="#F00" shadowOffset="40 0" shadowColor="#000">
                <shadowGradient colors="#0F0"/>
                <bend curve="0 1, 1 1" height="30"/>
              </WorldText>
            </object>)");
    EXPECT_THAT(At(100, 70), Shows(Red));
    EXPECT_THAT(At(140, 70), Shows(Green));
    EXPECT_THAT(At(100, 30), Shows(Color::Black));
}

TEST_F(DrawingTest, HeadlessStartsVideoOnlyForAScreenshot) {
    RunFrames(2);
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_VIDEO));
    Screen::Screenshot(dataFolder / "shots/one.png");
    EXPECT_THAT(ReadFile(dataFolder / "shots/one.png").value(), testing::StartsWith("\x89PNG"));
    EXPECT_THROW(Screen::Screenshot(dataFolder / "shots"), std::runtime_error);
}

TEST_F(DrawingTest, AResizedWindowLetterboxesTheSameScreen) {
    OpenUnseenWindow();
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 400, 400);
    EXPECT_EQ(Screen::Size(), Vec2i(200, 100));
    EXPECT_EQ(Screen::FromWindow({100, 100}), Vec2(50, 100));
    EXPECT_EQ(Screen::ToWindow({200, 0}), Vec2(400, 300));
}

// Not --headless, which without a script would play on unseen for ever.
TEST_F(DrawingTest, WithoutADisplayTheMessageSaysWhereToFindOne) {
    const test::ScopedEnvironment x11("SDL_VIDEODRIVER", "x11");
    const test::ScopedEnvironment noDisplay("DISPLAY", nullptr);
    options.headless = false;
    EXPECT_THAT([this] { Restart(); }, ThrowsMessage<std::runtime_error>(HasSubstr("needs a desktop session")));
}

}  // namespace
}  // namespace engine
