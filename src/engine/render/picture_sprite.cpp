#include "engine/render/picture_sprite.h"

#include <limits>
#include <optional>

#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/render/window.h"

namespace engine {
namespace {

enum class PictureFormat { Png, Jpeg };

/// How a JPEG's four channels hold ink: plainly, or inverted as Adobe's programs write them and mark with their
/// segment.
enum class Ink { None, Cmyk, InvertedCmyk };

/// What a picture's header says, read before anything is decoded.
struct PictureHeader {
    PictureFormat format;
    std::uint32_t width;
    std::uint32_t height;
    Ink ink = Ink::None;
};

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

std::optional<PictureHeader> PngHeader(std::string_view bytes) {
    constexpr std::string_view Signature("\x89PNG\r\n\x1a\n", 8);
    // The first chunk is the header: its length, "IHDR", the width and the height.
    if (bytes.size() < 24 || !bytes.starts_with(Signature) || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    return PictureHeader{PictureFormat::Png, BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
}

/// A frame's start carries its size; the segments before it are stepped over by their lengths.
bool IsFrameStart(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

/// The first frame's size and ink. The walk goes on from the frame to the first scan, since Adobe's segment may stand
/// anywhere before it, as the decoder reads it; whatever stops the walk before a frame leaves no size to read.
std::optional<PictureHeader> JpegHeader(std::string_view bytes) {
    if (!bytes.starts_with("\xFF\xD8")) return std::nullopt;
    std::optional<PictureHeader> frame;
    bool adobe = false;
    std::size_t at = 2;
    while (at < bytes.size() && static_cast<std::uint8_t>(bytes[at]) == 0xFF) {
        while (at < bytes.size() && static_cast<std::uint8_t>(bytes[at]) == 0xFF) ++at;
        if (at + 3 > bytes.size()) break;
        const auto marker = static_cast<std::uint8_t>(bytes[at++]);
        // A zero after 0xFF is no marker: a decoder steps over it byte by byte and may find a frame of another size
        // in what this walk would take for a segment.
        if (marker == 0x00) break;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;
        // The image data, or its end.
        if (marker == 0xD9 || marker == 0xDA) break;
        const std::uint32_t length = BigEndian(bytes, at, 2);
        if (length < 2) break;
        if (IsFrameStart(marker) && !frame) {
            if (length < 8 || at + 8 > bytes.size()) return std::nullopt;
            frame = PictureHeader{PictureFormat::Jpeg, BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 3, 2),
                                  bytes[at + 7] == 4 ? Ink::Cmyk : Ink::None};
        }
        if (marker == 0xEE && bytes.substr(at + 2, std::min<std::size_t>(length - 2, 5)) == "Adobe") adobe = true;
        at += length;
    }
    if (frame && frame->ink == Ink::Cmyk && adobe) frame->ink = Ink::InvertedCmyk;
    return frame;
}

bool IsWithinBounds(std::uint32_t width, std::uint32_t height) {
    return width <= MaxPictureSide && height <= MaxPictureSide && std::uint64_t{width} * height <= MaxPicturePixels;
}

/// The colours of a JPEG's ink. The decoder leaves the four channels as they are stored, cyan first, in a surface of
/// four bytes a pixel that would take the black for opacity.
Surface InkToColour(const SDL_Surface& inked, Ink ink) {
    if (inked.format->BytesPerPixel != 4) return nullptr;
    Surface colour(SDL_CreateRGBSurfaceWithFormat(0, inked.w, inked.h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!colour) return nullptr;
    const int flip = ink == Ink::InvertedCmyk ? 0 : 255;
    for (int y = 0; y < inked.h; ++y) {
        const auto* from =
            static_cast<const std::uint8_t*>(inked.pixels) + static_cast<std::ptrdiff_t>(y) * inked.pitch;
        auto* to = static_cast<std::uint8_t*>(colour->pixels) + static_cast<std::ptrdiff_t>(y) * colour->pitch;
        for (int x = 0; x < inked.w; ++x, from += 4, to += 4) {
            // What each ink leaves of the light, times what the black leaves of it.
            const int black = std::abs(flip - from[3]);
            for (int channel = 0; channel < 3; ++channel) to[channel] = std::abs(flip - from[channel]) * black / 255;
            to[3] = 255;
        }
    }
    return colour;
}

Surface Decode(std::string_view bytes, const PictureHeader& header) {
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return nullptr;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return nullptr;
    const Surface decoded(header.format == PictureFormat::Png ? IMG_LoadPNG_RW(source) : IMG_LoadJPG_RW(source));
    SDL_RWclose(source);
    if (!decoded) return nullptr;
    if (header.ink != Ink::None) return InkToColour(*decoded, header.ink);
    return Surface(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

/// The mean colour of the source pixels from `left` to `right` and from `top` to `bottom`, the ends excluded. Each
/// pixel's colour counts by its opacity, so that the colour of a clear pixel, which nothing shows, darkens no edge.
SDL_Color CellColour(const SDL_Surface& picture, int left, int top, int right, int bottom) {
    std::uint64_t sum[4] = {};
    for (int y = top; y < bottom; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(picture.pixels) + static_cast<std::ptrdiff_t>(y) * picture.pitch;
        for (int x = left; x < right; ++x) {
            const std::uint8_t* pixel = row + x * 4;
            for (int channel = 0; channel < 3; ++channel) sum[channel] += std::uint64_t{pixel[channel]} * pixel[3];
            sum[3] += pixel[3];
        }
    }
    const auto count = std::max<std::uint64_t>(1, std::uint64_t(right - left) * std::uint64_t(bottom - top));
    const auto colour = [&](int channel) { return static_cast<std::uint8_t>(sum[3] ? sum[channel] / sum[3] : 0); };
    return {colour(0), colour(1), colour(2), static_cast<std::uint8_t>(sum[3] / count)};
}

bool operator==(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

/// One rectangle for each run of cells of one colour along a row.
std::string CellsSvg(const SDL_Surface& picture, int columns, int rows) {
    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" )"
                                  R"(viewBox="0 0 {} {}" shape-rendering="crispEdges">)",
                                  picture.w, picture.h, columns, rows);
    // Each cell covers at least one pixel, also where there are more cells than pixels along an axis.
    const auto start = [](int cell, int cells, int pixels) { return cell * pixels / cells; };
    const auto end = [&](int cell, int cells, int pixels) {
        return std::max(start(cell, cells, pixels) + 1, start(cell + 1, cells, pixels));
    };
    for (int row = 0; row < rows; ++row) {
        const int top = start(row, rows, picture.h), bottom = end(row, rows, picture.h);
        const auto colourAt = [&](int column) {
            return CellColour(picture, start(column, columns, picture.w), top, end(column, columns, picture.w), bottom);
        };
        for (int column = 0; column < columns;) {
            const SDL_Color colour = colourAt(column);
            int run = 1;
            while (column + run < columns && colourAt(column + run) == colour) ++run;
            // Where cells meet between pixels, each would cover that pixel only in part, and the picture would show
            // a grid. So an opaque run reaches half a cell into the next run and row, which are drawn over it after.
            const double overlap = colour.a == 255 ? 0.5 : 0;
            svg += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="#{:02x}{:02x}{:02x}" )"
                               R"(fill-opacity="{:.3f}"/>)",
                               column, row, run + overlap, 1 + overlap, colour.r, colour.g, colour.b, colour.a / 255.0);
            column += run;
        }
    }
    return svg + "</svg>";
}

}  // namespace

SpritePtr SpriteFromPicture(std::string name, std::string_view bytes, int maxSide) {
    std::optional<PictureHeader> header = PngHeader(bytes);
    if (!header) header = JpegHeader(bytes);
    if (!header || header->width < 1 || header->height < 1) {
        LogWarning("{} is neither a JPEG nor a PNG picture", name);
        return nullptr;
    }
    if (!IsWithinBounds(header->width, header->height)) {
        LogWarning("{} is a picture of {} x {} pixels, which is more than is shown", name, header->width,
                   header->height);
        return nullptr;
    }
    const Surface picture = Decode(bytes, *header);
    if (!picture || std::uint32_t(picture->w) != header->width || std::uint32_t(picture->h) != header->height) {
        LogWarning("{} is a damaged picture: {}", name,
                   picture ? "its size is not what its header says" : SDL_GetError());
        return nullptr;
    }
    const int side = std::max(1, maxSide);
    const float scale = std::min(1.0f, static_cast<float>(side) / static_cast<float>(std::max(picture->w, picture->h)));
    const int columns = std::max(1, static_cast<int>(static_cast<float>(picture->w) * scale));
    const int rows = std::max(1, static_cast<int>(static_cast<float>(picture->h) * scale));
    try {
        return Sprite::FromSvg(std::move(name), CellsSvg(*picture, columns, rows));
    } catch (const std::exception& error) {
        LogWarning("Cannot make a sprite of a picture: {}", error.what());
        return nullptr;
    }
}

}  // namespace engine
