#include "engine/render/atlas.h"

namespace engine {
namespace {

constexpr std::size_t UsualPageLimit = 8;
/// Filling up again within this many pictures shows that the limit is too low for what is on the screen.
constexpr int SoonAfterClear = 120;
constexpr std::size_t PixelsPerFrame = 100'000;
constexpr int LargePictureArea = 400 * 400;
/// A page of large pictures takes a quarter of the memory of a full one where they fit: a menu that shows one more
/// banner then holds 4 MB more, not 16.
constexpr int SmallLargePage = Atlas::PageSize / 2;
constexpr int PlainSize = 4;
constexpr int ShelfStep = 8;

Bitmap Padded(const Bitmap& bitmap) {
    Bitmap padded(bitmap.size + 2 * Atlas::Padding);
    for (int y = 0; y < padded.size.y; ++y) {
        const int row = Clamp(y - Atlas::Padding, 0, bitmap.size.y - 1);
        for (int x = 0; x < padded.size.x; ++x) {
            padded.At(x, y) = bitmap.At(Clamp(x - Atlas::Padding, 0, bitmap.size.x - 1), row);
        }
    }
    return padded;
}

}  // namespace

Atlas::Atlas(Window& window) : _window(window), _pageLimit(UsualPageLimit) {
    Clear();
}

void Atlas::Clear() {
    static int lastGeneration = 0;
    _generation = ++lastGeneration;
    _picturesSinceClear = 0;
    _pages.clear();
    AddPage(false, PageSize);
}

void Atlas::BeginPicture(bool exact) {
    _isExact = exact;
    _pixelsAdded = 0;
    _picturesSinceClear = std::min(_picturesSinceClear + 1, SoonAfterClear);
    if (_pages.size() <= _pageLimit) return;
    if (_picturesSinceClear < SoonAfterClear) _pageLimit = _pages.size();
    Clear();
}

bool Atlas::HasTimeToRefine() const {
    return _isExact || _pixelsAdded < PixelsPerFrame;
}

AtlasRegion Atlas::Add(const Bitmap& bitmap) {
    if (bitmap.pixels.empty() || std::max(bitmap.size.x, bitmap.size.y) > LargestPicture) {
        throw std::invalid_argument("a picture does not fit the atlas");
    }
    const Bitmap padded = Padded(bitmap);
    const bool isLarge = padded.size.x * padded.size.y > LargePictureArea;
    _pixelsAdded += padded.pixels.size();
    const bool fitsSmallPage = std::max(padded.size.x, padded.size.y) <= SmallLargePage - PlainSize;
    for (std::size_t index = 0;; ++index) {
        if (index == _pages.size()) AddPage(isLarge, isLarge && fitsSmallPage ? SmallLargePage : PageSize);
        Page& page = _pages[index];
        const std::optional<Vec2i> corner = page.holdsLarge == isLarge ? page.Reserve(padded.size) : std::nullopt;
        if (!corner) continue;

        Window::Upload(*page.texture, *corner, padded);
        const float pageSize = static_cast<float>(page.size);
        const Vec2 topLeft = Vec2(*corner + Padding) / pageSize;
        const Vec2 bottomRight = topLeft + Vec2(bitmap.size) / pageSize;
        return {static_cast<int>(index), {topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
    }
}

AtlasRegion Atlas::Plain(int page) const {
    const Vec2 middle(PlainSize / 2.f / static_cast<float>(_pages[page].size));
    return {page, middle, middle};
}

void Atlas::AddPage(bool holdsLarge, int size) {
    Bitmap plain{Vec2i(PlainSize)};
    std::ranges::fill(plain.pixels, Color::White.Bytes());
    Texture texture = _window.CreateTexture(Vec2i(size));
    Window::Upload(*texture, Vec2i(0), plain);
    _pages.push_back({std::move(texture), size, holdsLarge, {{0, PlainSize, PlainSize}}});
}

std::optional<Vec2i> Atlas::Page::Reserve(Vec2i size) {
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : shelves) {
        const bool suits = shelf.height >= height && shelf.height <= height + height / 3;
        if (!suits || shelf.usedWidth + size.x > this->size) continue;
        shelf.usedWidth += size.x;
        return Vec2i(shelf.usedWidth - size.x, shelf.top);
    }
    const int top = shelves.back().top + shelves.back().height;
    if (top + height > this->size) return std::nullopt;
    shelves.push_back({top, height, size.x});
    return Vec2i(0, top);
}

}  // namespace engine
