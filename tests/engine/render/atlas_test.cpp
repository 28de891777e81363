#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/atlas.h"
#include "engine/render/painter.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/text/font_library.h"
#include "engine/text/glyph_images.h"
#include "engine/text/typeface.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// With its padding, a picture this large fills a page of small pictures with 7 rows of 8.
constexpr int Side = 250;
constexpr int PerPage = 56;

class AtlasTest : public testing::Test {
protected:
    std::vector<AtlasRegion> AddPictures(int count, Vec2i size = Vec2i(Side)) {
        std::vector<AtlasRegion> regions;
        for (int index = 0; index < count; ++index) regions.push_back(atlas.Add(Bitmap(size)));
        return regions;
    }
    /// Pictures in which only `drawn` is drawn, for long enough that all else gives up its place when asked to.
    void DrawOnly(const std::vector<AtlasRegion>& drawn) {
        for (int picture = 0; picture <= Atlas::UnusedPictures; ++picture) {
            atlas.BeginPicture(false);
            for (const AtlasRegion& region : drawn) EXPECT_TRUE(atlas.Use(region));
        }
    }
    int Held(const std::vector<AtlasRegion>& regions) const {
        return static_cast<int>(std::ranges::count_if(regions, [&](const AtlasRegion& r) { return atlas.Holds(r); }));
    }

    test::ScopedEnvironment unseen{"SDL_VIDEODRIVER", "offscreen"};
    Window window{{.size = {64, 64}, .offscreen = true}};
    Atlas atlas{window};
};

// The pages it holds follow what is drawn: what was drawn of late keeps its place and makes a new page when the
// others are full, and what was not drawn for a while gives way, before any page is added.
TEST_F(AtlasTest, APictureNotDrawnForAWhileGivesItsPlaceBeforeAPageIsAdded) {
    const std::vector<AtlasRegion> first = AddPictures(PerPage);
    EXPECT_EQ(atlas.PageCount(), 1);
    const std::vector<AtlasRegion> second = AddPictures(1);
    EXPECT_EQ(atlas.PageCount(), 2) << "every picture was drawn of late";

    const std::vector<AtlasRegion> kept(first.begin(), first.begin() + 8);
    DrawOnly(kept);
    EXPECT_EQ(Held(first), PerPage) << "a place is given up only when another needs it";
    const std::vector<AtlasRegion> later = AddPictures(2 * PerPage - 8);
    EXPECT_EQ(atlas.PageCount(), 2);
    EXPECT_EQ(Held(kept), 8);
    EXPECT_EQ(Held(first), 8);
    EXPECT_EQ(Held(second), 0);
    EXPECT_EQ(Held(later), static_cast<int>(later.size()));
    for (const AtlasRegion& region : later) {
        EXPECT_TRUE(std::ranges::none_of(kept, [&](const AtlasRegion& k) {
            return k.page == region.page && k.bottomLeft == region.bottomLeft;
        })) << "a place that is held is given to nobody else";
    }
    AddPictures(1);
    EXPECT_EQ(atlas.PageCount(), 3);
}

// The free space is used in whatever size it was left: narrower pictures fill the gap that a wide one left in its
// row, and a page that empties takes rows of another height.
TEST_F(AtlasTest, FreedSpaceTakesPicturesOfOtherSizes) {
    const std::vector<AtlasRegion> wide = AddPictures(PerPage);
    std::vector<AtlasRegion> kept;
    for (int index = 1; index < PerPage; index += 2) kept.push_back(wide[index]);
    DrawOnly(kept);
    const std::vector<AtlasRegion> narrow = AddPictures(PerPage, {Side / 2 - 2, Side});
    EXPECT_EQ(atlas.PageCount(), 1);
    EXPECT_EQ(Held(wide), PerPage / 2);

    DrawOnly({});
    const std::vector<AtlasRegion> low = AddPictures(4 * PerPage, {Side / 2 - 2, Side / 2 - 4});
    EXPECT_EQ(atlas.PageCount(), 1);
    EXPECT_EQ(Held(low), 4 * PerPage);
    EXPECT_EQ(Held(narrow), 0);
}

// A row taller than a picture needs takes it once no page has room for a row of its own.
TEST_F(AtlasTest, APictureTakesATallerRowBeforeAPageIsAdded) {
    const std::vector<AtlasRegion> tall = AddPictures(1, {96, 1000});
    AddPictures(1, {96, 1020});
    const AtlasRegion square = atlas.Add(Bitmap(Vec2i(Side)));
    EXPECT_EQ(atlas.PageCount(), 1);
    EXPECT_EQ(square.page, 0);
    EXPECT_FLOAT_EQ(square.topRight.y, tall[0].topRight.y) << "in the row of the first, the lower of the two";

    AddPictures(1, {96, 1030});
    ASSERT_EQ(atlas.PageCount(), 2);
    EXPECT_EQ(atlas.Add(Bitmap(Vec2i(Side))).page, 1) << "in a row of its own on the new page";
}

// Pages of large pictures come in two sizes, and a picture lies wholly on its page: one that the smaller would hold
// only in part, across or with the height of its row, goes to the larger.
TEST_F(AtlasTest, EveryPictureLiesWithinItsPage) {
    for (const std::vector<Vec2i>& sizes : {std::vector<Vec2i>{{400, 1014}}, {{600, 600}, {1200, 400}}}) {
        atlas.Clear();
        for (const Vec2i& size : sizes) {
            const AtlasRegion region = atlas.Add(Bitmap(size));
            ASSERT_LT(region.page, atlas.PageCount());
            EXPECT_TRUE(atlas.Holds(region));
            EXPECT_LE(region.topRight.x, 1.f) << size.x << " by " << size.y;
            EXPECT_LE(region.bottomLeft.y, 1.f) << size.x << " by " << size.y;
        }
    }
}

// Giving up the places of small pictures makes no room for a large one, and the other way about.
TEST_F(AtlasTest, ALargePictureTakesNoPlaceFromSmallOnes) {
    const std::vector<AtlasRegion> small = AddPictures(PerPage);
    for (int picture = 0; picture < 2; ++picture) atlas.BeginPicture(false);
    AddPictures(1, Vec2i(1500));
    EXPECT_EQ(Held(small), PerPage);
}

// A page none of whose pictures was drawn for a while goes back to the driver, and its pictures with it.
TEST_F(AtlasTest, APageWhosePicturesWentUndrawnIsGivenBack) {
    const std::vector<AtlasRegion> first = AddPictures(PerPage);
    const std::vector<AtlasRegion> second = AddPictures(PerPage / 2);
    ASSERT_EQ(atlas.PageCount(), 2);
    DrawOnly(second);
    EXPECT_EQ(atlas.PageCount(), 2) << "the first page's pictures are kept until another needs their place";
    DrawOnly(first);
    DrawOnly(first);
    EXPECT_EQ(atlas.PageCount(), 1);
    EXPECT_EQ(Held(second), 0);
    EXPECT_EQ(Held(first), PerPage);
}

// So is one between pages still drawn: the pages after it keep their numbers, and the next page added takes its own.
TEST_F(AtlasTest, APageBetweenOthersWhosePicturesWentUndrawnIsGivenBack) {
    const std::vector<AtlasRegion> first = AddPictures(PerPage);
    const std::vector<AtlasRegion> middle = AddPictures(PerPage);
    const std::vector<AtlasRegion> last = AddPictures(PerPage / 2);
    ASSERT_EQ(atlas.PageCount(), 3);
    ASSERT_EQ(last.front().page, 2);
    std::vector<AtlasRegion> drawn = first;
    drawn.insert(drawn.end(), last.begin(), last.end());
    DrawOnly(drawn);
    DrawOnly(drawn);
    EXPECT_EQ(atlas.PageCount(), 2);
    EXPECT_EQ(Held(middle), 0);
    EXPECT_EQ(Held(drawn), static_cast<int>(drawn.size()));

    const std::vector<AtlasRegion> added = AddPictures(PerPage / 2 + 1);
    EXPECT_EQ(atlas.PageCount(), 3);
    EXPECT_EQ(added.front().page, 2) << "the room left on the last page is taken first";
    EXPECT_EQ(added.back().page, 1);
    EXPECT_EQ(Held(drawn), static_cast<int>(drawn.size()));
}

// Each picture draws pictures the one before did not: the pages hold a few screens of them, not three seconds'.
TEST_F(AtlasTest, ThePagesFollowWhatOneScreenShows) {
    std::vector<AtlasRegion> shown;
    for (int picture = 0; picture < 30; ++picture) {
        atlas.BeginPicture(false);
        const std::vector<AtlasRegion> last = std::exchange(shown, AddPictures(PerPage / 2));
        ASSERT_LE(atlas.PageCount(), 2) << "at picture " << picture;
        ASSERT_EQ(Held(last), static_cast<int>(last.size()))
            << "what the last picture drew may yet be drawn in this one";
    }
    EXPECT_EQ(Held(shown), PerPage / 2);
}

// After a clear nothing from before counts as there, though its place may be held anew.
TEST_F(AtlasTest, AClearVoidsEveryRegion) {
    const std::vector<AtlasRegion> before = AddPictures(3);
    atlas.Clear();
    const std::vector<AtlasRegion> after = AddPictures(3);
    EXPECT_EQ(Held(before), 0);
    EXPECT_EQ(Held(after), 3);
    EXPECT_FALSE(atlas.Use(before[0]));
}

using AtlasInUseTest = test::EngineTest;

// A sprite drawn so large that its picture needs a page of its own: one not drawn for a while gives its page to the
// next, and comes back in a picture made anew, not in what took its place.
TEST_F(AtlasInUseTest, ASpriteWhosePlaceWasTakenIsDrawnAnewWhenItComesBack) {
    options.windowSize = {100, 100};
    Restart();
    for (const auto& [name, fill] : {std::pair{"red", "#F00"}, {"blue", "#00F"}}) {
        WriteAsset(
            fmt::format("art/{}.svg", name),
            fmt::format(R"(<svg width="20" height="20" data-ppu="1"><rect width="20" height="20" fill="{}"/></svg>)",
                        fill));
    }
    std::string shown = "red";
    OnDraw(Overlay::Interface).Add([&](Painter& painter) {
        if (!shown.empty()) painter.DrawSprite(*Sprite::Load(shown), {0, 0, 1000, 1000});
    });
    const auto middle = [] { return Screen::Capture().At(50, 50); };
    const auto pages = [] { return Screen::LastPictureTally().atlasPages; };
    EXPECT_EQ(middle(), Color::FromHtml("#F00")->Bytes());
    EXPECT_EQ(pages(), 2);
    shown.clear();
    for (int picture = 0; picture < Atlas::UnusedPictures; ++picture) Screen::Capture();
    shown = "blue";
    EXPECT_EQ(middle(), Color::FromHtml("#00F")->Bytes());
    EXPECT_EQ(pages(), 2) << "the red one's page was taken";
    shown = "red";
    EXPECT_EQ(middle(), Color::FromHtml("#F00")->Bytes());
    EXPECT_EQ(pages(), 3);
}

// A sprite kept by its user across engines is drawn as itself by the next, though another picture now holds the place
// its picture held in the first engine's atlas.
TEST_F(AtlasInUseTest, ASpriteKeptAcrossEnginesIsDrawnAsItselfInTheNext) {
    options.windowSize = {100, 100};
    Restart();
    const auto square = [](std::string name, std::string_view fill) {
        return Sprite::FromSvg(
            std::move(name),
            fmt::format(R"(<svg width="20" height="20"><rect width="20" height="20" fill="{}"/></svg>)", fill));
    };
    const SpritePtr red = square("red", "#F00");
    const SpritePtr blue = square("blue", "#00F");
    SpritePtr first = red;
    const auto draw = [&](Painter& painter) {
        painter.DrawSprite(*first, {0, 0, 50, 100});
        painter.DrawSprite(*red, {50, 0, 50, 100});
    };
    std::optional<test::ScopedListener<Painter&>> drawing;
    drawing.emplace(OnDraw(Overlay::Interface), draw);
    EXPECT_EQ(Screen::Capture().At(75, 50), Color::FromHtml("#F00")->Bytes());

    drawing.reset();
    Restart();
    first = blue;
    drawing.emplace(OnDraw(Overlay::Interface), draw);
    const Bitmap picture = Screen::Capture();
    EXPECT_EQ(picture.At(25, 50), Color::FromHtml("#00F")->Bytes());
    EXPECT_EQ(picture.At(75, 50), Color::FromHtml("#F00")->Bytes()) << "drawn from the first atlas's place";
}

// Glyphs are kept for the atlas they were put in: one of an atlas that went is made anew in the next.
TEST_F(AtlasInUseTest, AGlyphOfAnAtlasThatWentIsMadeAnewInTheNext) {
    const test::ScopedEnvironment unseen{"SDL_VIDEODRIVER", "offscreen"};
    Window window{{.size = {64, 64}, .offscreen = true}};
    const GlyphShape shape{&MainTypeface(), MainTypeface().GlyphOf(U'A')};
    AtlasRegion gone;
    {
        Atlas first{window};
        gone = FindGlyphImage(first, shape, 40).region;
    }
    Atlas atlas{window};
    const AtlasRegion other = atlas.Add(Bitmap(Vec2i(8)));
    ASSERT_EQ(std::pair(other.place, other.holder), std::pair(gone.place, gone.holder));
    const AtlasRegion glyph = FindGlyphImage(atlas, shape, 40).region;
    EXPECT_TRUE(atlas.Holds(glyph));
    EXPECT_NE(glyph.place, other.place) << "drawn from the place that the glyph held in the atlas that went";
}

}  // namespace
}  // namespace engine
