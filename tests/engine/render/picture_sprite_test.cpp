#include "engine/render/picture_sprite.h"

#include <algorithm>
#include <functional>
#include <vector>

#include <SDL2/SDL_image.h>

#include "engine/base/files.h"
#include "engine/render/sprite_images.h"
#include "engine/render/window.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr Rgba32 Red{255, 0, 0, 255}, Blue{0, 0, 255, 255}, Green{0, 160, 0, 255}, White{255, 255, 255, 255};

/// A red pixel.
constexpr char OnePixelGif[] =
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02"
    "D\x01\x00;";

using Painting = std::function<Rgba32(int x, int y)>;
enum class Format { Png, Jpeg, Bmp };

std::string Encode(Vec2i size, const Painting& paint, Format format = Format::Png) {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < size.y; ++y) {
        auto* row = reinterpret_cast<Rgba32*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < size.x; ++x) row[x] = paint(x, y);
    }
    std::string bytes(static_cast<std::size_t>(size.x) * size.y * 4 + 4096, '\0');
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const int failed = format == Format::Png    ? IMG_SavePNG_RW(surface.get(), out, 0)
                       : format == Format::Jpeg ? IMG_SaveJPG_RW(surface.get(), out, 0, 95)
                                                : SDL_SaveBMP_RW(surface.get(), out, 0);
    EXPECT_EQ(failed, 0) << SDL_GetError();
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    return bytes;
}

Painting Solid(Rgba32 colour) {
    return [colour](int, int) { return colour; };
}

/// How many pixels of the sprite, drawn at `scale`, differ from the painting brought to the same size by more than
/// `tolerance` in a channel.
int PixelsAmiss(const Sprite& sprite, float scale, Vec2i source, const Painting& paint, int tolerance) {
    const Bitmap drawn = SpriteImages::Rasterize(sprite, scale);
    int amiss = 0;
    for (int y = 0; y < drawn.size.y; ++y) {
        for (int x = 0; x < drawn.size.x; ++x) {
            const Rgba32 p = drawn.At(x, y), q = paint(x * source.x / drawn.size.x, y * source.y / drawn.size.y);
            amiss += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)}) >
                     tolerance;
        }
    }
    return amiss;
}

TEST(PictureSprite, EveryCellShowsTheColourOfThePixelsUnderIt) {
    const Painting halves = [](int x, int) { return x < 1 ? Red : Blue; };
    const Painting quarters = [](int x, int y) { return y < 48 ? (x < 48 ? Red : Green) : (x < 48 ? Blue : White); };
    const Painting longHalves = [](int x, int) { return x < 2048 ? Red : Blue; };
    const struct {
        const char* name;
        Vec2i size;
        Painting paint;
        Format format;
        float scale;
        int tolerance;
    } cases[] = {
        {"solid", {48, 48}, Solid(Red), Format::Png, 1, 2},
        {"cells between pixels", {100, 70}, Solid(Green), Format::Png, 1, 2},
        {"narrow", {2, 48}, halves, Format::Png, 1, 2},
        {"brought down", {96, 96}, quarters, Format::Png, 1, 2},
        {"long", {4096, 64}, longHalves, Format::Png, 1 / 16.f, 2},
        {"photo", {40, 30}, Solid(Green), Format::Jpeg, 1, 8},
    };
    for (const auto& picture : cases) {
        const SpritePtr sprite = SpriteFromPicture(picture.name, Encode(picture.size, picture.paint, picture.format));
        ASSERT_TRUE(sprite) << picture.name;
        EXPECT_EQ(sprite->Size(), Vec2(picture.size)) << picture.name;
        EXPECT_EQ(PixelsAmiss(*sprite, picture.scale, picture.size, picture.paint, picture.tolerance), 0)
            << picture.name;
    }
}

/// What the JPEGs in ink show: four blocks of 8 x 8 pixels, inked red, black at half, full black and none.
Rgba32 Inks(int x, int y) {
    constexpr Rgba32 Grey{127, 127, 127, 255}, Black{0, 0, 0, 255};
    return y < 8 ? (x < 8 ? Red : Grey) : (x < 8 ? Black : White);
}

TEST(PictureSprite, AJpegInCmykInkShowsItsColours) {
    // Written by libjpeg's own encoder from those inks: plainly, inverted under Adobe's segment, the same progressive,
    // and as YCCK.
    for (const char* name : {"cmyk", "inverted_cmyk", "inverted_cmyk_progressive", "ycck"}) {
        const auto bytes =
            ReadFile(test::SourcePath() / "tests/engine/render/pictures" / (std::string(name) + ".jpeg"));
        ASSERT_TRUE(bytes) << name;
        const SpritePtr sprite = SpriteFromPicture(name, *bytes);
        ASSERT_TRUE(sprite) << name;
        EXPECT_EQ(PixelsAmiss(*sprite, 1, {16, 16}, Inks, 8), 0) << name;
    }
}

TEST(PictureSprite, OnlyAJpegOrPngWithinTheBoundsIsTakenWhateverItsName) {
    const std::string png = Encode({4, 4}, Solid(Red));
    const struct {
        const char* name;
        std::string bytes;
    } refused[] = {
        {"bitmap.jpeg", Encode({4, 4}, Solid(Red), Format::Bmp)},
        {"gif.jpeg", std::string(OnePixelGif, sizeof OnePixelGif - 1)},
        {"drawing.jpeg",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)"},
        {"wide.png", Encode({MaxPictureSide + 1, 1}, Solid(Red))},
        {"large.png", Encode({2049, 2048}, Solid(Red))},
        {"cut.png", png.substr(0, png.size() / 2)},
        {"headless.jpeg", "\xFF\xD8\xFF\xD9"},
        {"empty.jpeg", ""},
    };
    for (const auto& [name, bytes] : refused) EXPECT_FALSE(SpriteFromPicture(name, bytes)) << name;

    for (const Vec2i& size : {Vec2i(MaxPictureSide, 1), Vec2i(2048, 2048)}) {
        const SpritePtr sprite = SpriteFromPicture("at the bound", Encode(size, Solid(Blue)));
        ASSERT_TRUE(sprite) << size.x << " x " << size.y;
        EXPECT_EQ(sprite->Size(), Vec2(size));
    }
}

TEST(PictureSprite, ACellHalfClearShowsTheColourOfItsOtherHalfAtHalfStrength) {
    // Brought down to 48 cells, cell 23 covers one clear pixel and one white: white at half strength, not grey.
    const Painting clearThenWhite = [](int x, int) { return x < 47 ? Rgba32{0, 0, 0, 0} : White; };
    const SpritePtr sprite = SpriteFromPicture("round", Encode({96, 96}, clearThenWhite));
    ASSERT_TRUE(sprite);
    const Bitmap drawn = SpriteImages::Rasterize(*sprite, 0.5f);
    const Rgba32 edge = drawn.At(23, 10);
    EXPECT_NEAR(edge.a, 128, 2);
    EXPECT_EQ(std::min({edge.r, edge.g, edge.b}), 255) << int(edge.r) << " " << int(edge.a);
    EXPECT_EQ(drawn.At(10, 10).a, 0);
    EXPECT_EQ(drawn.At(30, 10), White);
}

/// A big-endian number of two bytes, as a JPEG writes its lengths and sizes.
std::uint32_t TwoBytes(std::string_view bytes, std::size_t at) {
    return std::uint32_t{static_cast<std::uint8_t>(bytes[at])} << 8 | static_cast<std::uint8_t>(bytes[at + 1]);
}

std::string TwoBytes(std::uint32_t value) {
    return {static_cast<char>(value >> 8), static_cast<char>(value & 0xFF)};
}

/// A JPEG's segments from its start to its first scan, each with its marker, and then the rest.
std::vector<std::string> Segments(std::string_view jpeg) {
    std::vector<std::string> segments{std::string(jpeg.substr(0, 2))};
    std::size_t at = 2;
    for (; static_cast<std::uint8_t>(jpeg[at + 1]) != 0xDA; at += 2 + TwoBytes(jpeg, at + 2)) {
        segments.emplace_back(jpeg.substr(at, 2 + TwoBytes(jpeg, at + 2)));
    }
    segments.emplace_back(jpeg.substr(at));
    return segments;
}

TEST(PictureSprite, AJpegInInvertedInkShowsItsColoursWhereverAdobesSegmentStandsBeforeTheScan) {
    const auto isFrame = [](const std::string& segment) {
        return static_cast<std::uint8_t>(segment[1]) == 0xC0 || static_cast<std::uint8_t>(segment[1]) == 0xC2;
    };
    for (const char* name : {"inverted_cmyk", "inverted_cmyk_progressive", "ycck"}) {
        const auto bytes =
            ReadFile(test::SourcePath() / "tests/engine/render/pictures" / (std::string(name) + ".jpeg"));
        ASSERT_TRUE(bytes) << name;
        std::vector<std::string> segments = Segments(*bytes);
        const auto adobe = std::ranges::find_if(
            segments, [](const std::string& segment) { return static_cast<std::uint8_t>(segment[1]) == 0xEE; });
        ASSERT_NE(adobe, segments.end()) << name;
        const std::string adobeSegment = *adobe;
        segments.erase(adobe);
        const std::ptrdiff_t frame = std::ranges::find_if(segments, isFrame) - segments.begin();
        ASSERT_LT(frame, std::ssize(segments)) << name;
        // Before the frame, as the files have it; right after the frame; and last before the scan.
        for (const std::ptrdiff_t place : {frame, frame + 1, std::ssize(segments) - 1}) {
            std::vector<std::string> moved = segments;
            moved.insert(moved.begin() + place, adobeSegment);
            std::string jpeg;
            for (const std::string& segment : moved) jpeg += segment;
            const SpritePtr sprite = SpriteFromPicture(name, jpeg);
            ASSERT_TRUE(sprite) << name << " at " << place;
            // The red block among them, which came out black.
            EXPECT_EQ(PixelsAmiss(*sprite, 1, {16, 16}, Inks, 8), 0) << name << " at " << place;
        }
    }
}

TEST(PictureSprite, AJpegThatHidesAFrameOfAnotherSizeIsRefusedBeforeItIsDecoded) {
    const std::string jpeg = Encode({8, 8}, Solid(Green), Format::Jpeg);
    std::size_t frame = 2;
    while (static_cast<std::uint8_t>(jpeg[frame + 1]) != 0xC0) frame += 2 + TwoBytes(jpeg, frame + 2);
    const std::string frameSegment = jpeg.substr(frame, 2 + TwoBytes(jpeg, frame + 2));

    // After the start comes a zero behind 0xFF, with a length that steps over a whole picture of 4097 x 2 pixels, and
    // then the frame of 8 x 8 pixels. A decoder steps over the zero alone and reads the picture that the length hides.
    std::string hidden = jpeg.substr(2);
    hidden.replace(frame - 2 + 5, 4, TwoBytes(2) + TwoBytes(MaxPictureSide + 1));
    const auto length = static_cast<std::uint32_t>(hidden.size() + 2);
    ASSERT_TRUE(length < 0xFF00 && (length & 0xFF) != 0xFF);
    const std::string bytes =
        std::string("\xFF\xD8\xFF\x00", 4) + TwoBytes(length) + hidden + frameSegment + "\xFF\xD9";

    const test::LogRecorder lines;
    EXPECT_FALSE(SpriteFromPicture("stuffed.jpeg", bytes));
    EXPECT_THAT(lines.Text(), testing::Not(testing::HasSubstr("damaged")));
}

}  // namespace
}  // namespace engine
