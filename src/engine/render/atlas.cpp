/*
 * Packs padded bitmaps into the rows of texture pages and hands out regions that stay good while
 * their place keeps the same holder number. Add looks for free room first, then takes it from
 * pictures long undrawn, then from those the last picture did without, and only then adds a page.
 * BeginPicture advances the count by which places age, so it comes before the Add and Use calls of
 * a picture. Places name their page and row by index, which is why pages and rows are emptied and
 * reused in place instead of being erased from the middle.
 */
#include "engine/render/atlas.h"

namespace engine {
namespace {

constexpr std::size_t PixelsPerFrame = 100'000;
constexpr int LargePictureArea = 400 * 400;
/// A page of large pictures takes a quarter of the memory of a full one where they fit: a menu that shows one more
/// banner then holds 4 MB more, not 16.
constexpr int SmallLargePage = Atlas::PageSize / 2;
constexpr int PlainSize = 4;
constexpr int ShelfStep = 8;

/// The height of the row that a picture so tall takes.
int RowHeight(int height) {
    // Rounds up to a multiple of 8: 20 gives 24, and 24 stays 24.
    return (height + ShelfStep - 1) / ShelfStep * ShelfStep;
}

// Coordinates in the border are clamped to the nearest edge pixel: in a picture 10 wide, columns 0
// and 1 of the result repeat column 0, and 12 and 13 repeat column 9. The bitmap must not be
// empty, which Add checks first.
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

Atlas::Atlas(Window& window) : _window(window) {
    Clear();
}

void Atlas::Clear() {
    // A new object has a new owner, so generations handed out earlier no longer equal this one.
    // The holder count is not reset, so a region from before the clearing does not match a place
    // filled after it.
    _mark = std::make_shared<const int>(0);
    _generation._mark = _mark;
    _pages.clear();
    _places.assign(1, Place{0, 0, {0, 0}, 0, 0});
    _freePlaces.clear();
    AddPage(false, PageSize);
}

void Atlas::BeginPicture(bool exact) {
    _isExact = exact;
    _pixelsAdded = 0;
    ++_pictures;
    if (_pictures % UnusedPictures == 0) GiveBackUnusedPages();
}

bool Atlas::HasTimeToRefine() const {
    return _isExact || _pixelsAdded < PixelsPerFrame;
}

AtlasRegion Atlas::Add(const Bitmap& bitmap) {
    // The largest picture, 2032 high, is 2036 with its padding and takes a row of 2040. With the 4
    // of the white spot that still fits a page of 2048.
    if (bitmap.pixels.empty() || std::max(bitmap.size.x, bitmap.size.y) > LargestPicture) {
        throw std::invalid_argument("a picture does not fit the atlas");
    }
    const Bitmap padded = Padded(bitmap);
    // Measured with the padding: a picture of 396 by 396 becomes 400 by 400 and is still small.
    const bool isLarge = padded.size.x * padded.size.y > LargePictureArea;
    _pixelsAdded += padded.pixels.size();
    std::optional<Spot> spot = FindRoom(padded.size, isLarge, 0);
    if (!spot && GiveUpDrawnBefore(_pictures - UnusedPictures, isLarge)) spot = FindRoom(padded.size, isLarge, 0);
    // Below the white spot, in a row of its own.
    const bool fitsSmallPage =
        padded.size.x <= SmallLargePage && RowHeight(padded.size.y) <= SmallLargePage - PlainSize;
    const int pageSize = isLarge && fitsSmallPage ? SmallLargePage : PageSize;
    if (!spot && !IsWithinBound(pageSize) && GiveUpDrawnBefore(_pictures - 1, isLarge)) {
        spot = FindRoom(padded.size, isLarge, 0);
    }
    // An empty page of the chosen size has room for the picture, so the spot is set from here on.
    if (!spot) spot = FindRoom(padded.size, isLarge, AddPage(isLarge, pageSize));
    Window::Upload(*_pages[spot->page].texture, spot->corner, padded);
    return Hold(*spot, padded.size.x, bitmap.size);
}

bool Atlas::Use(const AtlasRegion& region) {
    if (!Holds(region)) return false;
    _places[region.place].lastDrawn = _pictures;
    return true;
}

bool Atlas::Holds(const AtlasRegion& region) const {
    // The white spot's region has 0 for both numbers and matches the first place, so it counts as
    // held.
    return region.place < _places.size() && _places[region.place].holder == region.holder;
}

AtlasRegion Atlas::Plain(int page) const {
    // Both corners are the middle of the white block, so every point of the region samples the
    // same white, clear of the block's edges.
    const Vec2 middle(PlainSize / 2.f / static_cast<float>(_pages[page].size));
    return {page, middle, middle};
}

std::size_t Atlas::AddPage(bool holdsLarge, int size) {
    Bitmap plain{Vec2i(PlainSize)};
    std::ranges::fill(plain.pixels, Color::White.Bytes());
    Texture texture = _window.CreateTexture(Vec2i(size));
    Window::Upload(*texture, Vec2i(0), plain);
    // In the place of one given back, so that the pages' numbers stay as few as the pages held.
    const auto unused = std::ranges::find(_pages, 0, &Page::size);
    const std::size_t index = static_cast<std::size_t>(unused - _pages.begin());
    if (unused == _pages.end()) _pages.emplace_back();
    _isPageDrawn.reserve(_pages.size());
    // The first row is the white block. At 4 high it is lower than the least row a picture takes,
    // 8, and its used width keeps it from being joined as empty, so nothing overwrites it.
    _pages[index] = {std::move(texture), size, holdsLarge, {{0, PlainSize, PlainSize, {}}}, PlainSize};
    return index;
}

std::optional<Atlas::Spot> Atlas::FindRoom(Vec2i size, bool isLarge, std::size_t firstPage) {
    // A row taller than the picture needs wastes the height between them: it is taken only where no page has room
    // of the picture's own height.
    for (const bool inTallerRow : {false, true}) {
        for (std::size_t index = firstPage; index < _pages.size(); ++index) {
            Page& page = _pages[index];
            if (page.holdsLarge != isLarge || size.x > page.size) continue;
            int shelf = 0;
            const std::optional<Vec2i> corner =
                inTallerRow ? page.ReserveInTallerRow(size, shelf) : page.Reserve(size, shelf);
            if (corner) return Spot{static_cast<int>(index), shelf, *corner};
        }
    }
    return std::nullopt;
}

// Compares the pages, with the new one, to three times the row area that recent pictures take.
// Going from one full page to two makes 8,388,608 pixels, so the recent pictures must cover at
// least 2,796,203.
bool Atlas::IsWithinBound(int pageSize) const {
    // What the last picture drew, and what this one has drawn so far.
    std::int64_t screen = 0;
    for (const Place& place : _places) {
        if (place.holder != 0 && place.lastDrawn >= _pictures - 1) {
            screen += std::int64_t{place.span.width} * _pages[place.page].shelves[place.shelf].height;
        }
    }
    std::int64_t pages = std::int64_t{pageSize} * pageSize;
    for (const Page& page : _pages) pages += std::int64_t{page.size} * page.size;
    return pages <= ScreensHeld * screen;
}

bool Atlas::GiveUpDrawnBefore(int picture, bool isLarge) {
    bool gaveUp = false;
    for (std::uint32_t index = 1; index < _places.size(); ++index) {
        const Place& place = _places[index];
        if (place.holder == 0 || place.lastDrawn >= picture || _pages[place.page].holdsLarge != isLarge) continue;
        GiveUp(index);
        gaveUp = true;
    }
    return gaveUp;
}

// The place must be held. With its holder at 0, the regions that still name it fail Holds, and the
// index can serve another picture.
void Atlas::GiveUp(std::uint32_t index) {
    Place& place = _places[index];
    _pages[place.page].shelves[place.shelf].GiveBack(place.span);
    place.holder = 0;
    _freePlaces.push_back(index);
}

void Atlas::GiveBackUnusedPages() {
    _isPageDrawn.assign(_pages.size(), false);
    _isPageDrawn[0] = true;
    for (const Place& place : _places) {
        if (place.holder != 0 && _pictures - place.lastDrawn <= UnusedPictures) _isPageDrawn[place.page] = true;
    }
    // Places are given up before their pages are emptied, since GiveUp writes to the page's rows.
    for (std::uint32_t index = 1; index < _places.size(); ++index) {
        if (_places[index].holder != 0 && !_isPageDrawn[_places[index].page]) GiveUp(index);
    }
    // A page in the middle keeps its number, as the regions of the pages after it name theirs.
    for (std::size_t page = 1; page < _pages.size(); ++page) {
        if (!_isPageDrawn[page]) _pages[page] = {};
    }
    while (_pages.back().size == 0) _pages.pop_back();
}

AtlasRegion Atlas::Hold(const Spot& spot, int width, Vec2i pictureSize) {
    std::uint32_t index = static_cast<std::uint32_t>(_places.size());
    if (_freePlaces.empty()) {
        _places.emplace_back();
    } else {
        index = _freePlaces.back();
        _freePlaces.pop_back();
    }
    // The span covers the padding too, so giving it back frees all that was taken.
    _places[index] = {spot.page, spot.shelf, {spot.corner.x, width}, ++_lastHolder, _pictures};
    const float pageSize = static_cast<float>(_pages[spot.page].size);
    // Steps over the padding. A picture of 50 by 20 at corner (100, 8) covers x from 102 to 152
    // and y from 10 to 30. Texture rows run downwards, so the region's bottom left is (102, 30)
    // and its top right (152, 10), each divided by the page size.
    const Vec2 topLeft = Vec2(spot.corner + Padding) / pageSize;
    const Vec2 bottomRight = topLeft + Vec2(pictureSize) / pageSize;
    return {spot.page, {topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}, index, _lastHolder};
}

std::optional<Vec2i> Atlas::Page::Reserve(Vec2i size, int& shelf) {
    const int height = RowHeight(size.y);
    for (shelf = 0; shelf < static_cast<int>(shelves.size()); ++shelf) {
        Shelf& row = shelves[shelf];
        // Up to a third taller will do: a height of 24 takes rows from 24 to 32.
        const bool suits = row.height >= height && row.height <= height + height / 3;
        if (!suits) continue;
        if (const std::optional<int> x = row.Take(size.x, this->size)) return Vec2i(*x, row.top);
    }
    // A row of its own, in an empty one joined with those below it, or below all.
    for (shelf = 0; shelf < static_cast<int>(shelves.size()); ++shelf) {
        const bool isEmpty = shelves[shelf].usedWidth == 0 && shelves[shelf].height > 0;
        if (!isEmpty || JoinEmptyBelow(shelf) < height) continue;
        const int rest = shelves[shelf].height - height;
        shelves[shelf].height = height;
        // Adding a row may move the others in memory, so this one is reached by its index
        // throughout.
        if (rest > 0) AddShelf(shelves[shelf].top + height, rest, 0);
        shelves[shelf].usedWidth = size.x;
        return Vec2i(0, shelves[shelf].top);
    }
    if (bottom + height > this->size) return std::nullopt;
    shelf = AddShelf(bottom, height, size.x);
    bottom += height;
    return Vec2i(0, shelves[shelf].top);
}

std::optional<Vec2i> Atlas::Page::ReserveInTallerRow(Vec2i size, int& shelf) {
    const int height = RowHeight(size.y);
    shelf = -1;
    for (int index = 0; index < static_cast<int>(shelves.size()); ++index) {
        const Shelf& row = shelves[index];
        if (row.height < height || !row.HasRoom(size.x, this->size)) continue;
        if (shelf < 0 || row.height < shelves[shelf].height) shelf = index;
    }
    if (shelf < 0) return std::nullopt;
    // Take succeeds here, as HasRoom made the same tests.
    return Vec2i(*shelves[shelf].Take(size.x, this->size), shelves[shelf].top);
}

// Takes in the neighbours below one at a time until a used row stops it. At the last row it claims
// the rest of the page, and `bottom` moves to the page's end.
int Atlas::Page::JoinEmptyBelow(int shelf) {
    for (bool joined = true; joined;) {
        Shelf& row = shelves[shelf];
        const int end = row.top + row.height;
        joined = end == bottom;
        if (joined) {
            row.height = size - row.top;
            bottom = size;
            break;
        }
        const auto below = std::ranges::find_if(
            shelves, [&](const Shelf& other) { return other.top == end && other.height > 0 && other.usedWidth == 0; });
        joined = below != shelves.end();
        // The joined row stays in the list with no height, so that the indices held by places
        // remain right. AddShelf reuses it.
        if (joined) row.height += std::exchange(below->height, 0);
    }
    return shelves[shelf].height;
}

int Atlas::Page::AddShelf(int top, int height, int usedWidth) {
    // In the place of one joined to another, so that the rows stay as many as fit.
    const auto unused = std::ranges::find(shelves, 0, &Shelf::height);
    const Shelf row{top, height, usedWidth, {}};
    if (unused != shelves.end()) {
        *unused = row;
        return static_cast<int>(unused - shelves.begin());
    }
    shelves.push_back(row);
    return static_cast<int>(shelves.size()) - 1;
}

bool Atlas::Shelf::HasRoom(int width, int pageSize) const {
    return usedWidth + width <= pageSize ||
           std::ranges::any_of(gaps, [&](const Gap& free) { return free.width >= width; });
}

std::optional<int> Atlas::Shelf::Take(int width, int pageSize) {
    // The first gap wide enough is used from its left: 40 out of a gap at 100, 60 wide, gives 100
    // and leaves 20 at 140.
    const auto gap = std::ranges::find_if(gaps, [&](const Gap& free) { return free.width >= width; });
    if (gap != gaps.end()) {
        const int x = gap->x;
        gap->x += width;
        gap->width -= width;
        if (gap->width == 0) gaps.erase(gap);
        return x;
    }
    if (usedWidth + width > pageSize) return std::nullopt;
    usedWidth += width;
    return usedWidth - width;
}

// Keeps the gaps sorted by x, apart from each other and short of `usedWidth`. With 90 used and a
// gap from 0 to 30, giving back 30 to 90 merges both and brings `usedWidth` to 0, which marks the
// row as empty.
void Atlas::Shelf::GiveBack(Gap gap) {
    auto next = std::ranges::lower_bound(gaps, gap.x, {}, &Gap::x);
    if (next != gaps.end() && gap.x + gap.width == next->x) {
        gap.width += next->width;
        next = gaps.erase(next);
    }
    if (next != gaps.begin() && std::prev(next)->x + std::prev(next)->width == gap.x) {
        --next;
        gap = {next->x, next->width + gap.width};
        next = gaps.erase(next);
    }
    if (gap.x + gap.width == usedWidth) {
        usedWidth = gap.x;
    } else {
        gaps.insert(next, gap);
    }
}

}  // namespace engine
