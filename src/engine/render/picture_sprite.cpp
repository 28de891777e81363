#include "engine/render/picture_sprite.h"

#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/render/window.h"

namespace engine {
namespace {

/// The mean colour of the source pixels under one cell.
SDL_Color CellColour(const SDL_Surface& picture, int left, int top, int right, int bottom) {
    std::uint64_t sum[4] = {};
    for (int y = top; y < bottom; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(picture.pixels) + y * picture.pitch;
        for (int x = left; x < right; ++x) {
            for (int channel = 0; channel < 4; ++channel) sum[channel] += row[x * 4 + channel];
        }
    }
    const auto count = static_cast<std::uint64_t>(std::max(1, (right - left) * (bottom - top)));
    const auto mean = [&](int channel) { return static_cast<std::uint8_t>(sum[channel] / count); };
    return {mean(0), mean(1), mean(2), mean(3)};
}

bool operator==(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

/// One rectangle for each run of cells of one colour along a row.
std::string CellsSvg(const SDL_Surface& picture, int columns, int rows) {
    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" )"
                                  R"(viewBox="0 0 {} {}" shape-rendering="crispEdges">)",
                                  picture.w, picture.h, columns, rows);
    const auto edge = [](int cell, int cells, int pixels) { return cell * pixels / cells; };
    for (int row = 0; row < rows; ++row) {
        const int top = edge(row, rows, picture.h), bottom = std::max(top + 1, edge(row + 1, rows, picture.h));
        for (int column = 0; column < columns;) {
            const auto colourAt = [&](int c) {
                return CellColour(picture, edge(c, columns, picture.w),
                                  std::max(edge(c, columns, picture.w) + 1, edge(c + 1, columns, picture.w)), top,
                                  bottom);
            };
            const SDL_Color colour = colourAt(column);
            int run = 1;
            while (column + run < columns && colourAt(column + run) == colour) ++run;
            svg += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="1" fill="#{:02x}{:02x}{:02x}" )"
                               R"(fill-opacity="{:.3f}"/>)",
                               column, row, run, colour.r, colour.g, colour.b, colour.a / 255.0);
            column += run;
        }
    }
    return svg + "</svg>";
}

}  // namespace

SpritePtr SpriteFromPicture(std::string name, std::string_view bytes, int maxSide) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surface decoded(source ? IMG_Load_RW(source, 1) : nullptr);
    const Surface picture(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!picture || picture->w < 1 || picture->h < 1) {
        LogWarning("{} is no picture: {}", name, SDL_GetError());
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
