#include "engine/render/kept_layers.h"

#include <optional>
#include <utility>

#include "engine/render/atlas.h"
#include "engine/render/shape_sender.h"

namespace engine {
namespace {

/// Matching stops after this many pictures in which no shape was drawn alike, and then matches two pictures in a row
/// once in as many: a scene that comes to rest is kept at most this many pictures later than it would be. Matching
/// every picture, a scene in motion takes 9.3% more of the painter's instructions in Painter/shapes
/// (bench/painter_bench.cpp).
constexpr std::uint32_t PicturesUnmatched = 8;

}  // namespace

std::span<const KeptLayers::Run> KeptLayers::Prepare(const DrawnPicture& picture, ShapeSender& sender) {
    FindStillRuns(picture);
    for (Run& run : _runs) run.still = StillPictureOf(picture, run, sender);
    return _runs;
}

void KeptLayers::Remember(const DrawnPicture& picture) {
    _unmatchedPictures = _matched > 0 ? 0 : _unmatchedPictures + 1;
    const bool wasLooking =
        std::exchange(_isLooking, _unmatchedPictures < PicturesUnmatched || _unmatchedPictures % PicturesUnmatched < 2);
    _lastRuns.clear();
    for (const Run& run : _runs) _lastRuns.push_back({run.key, run.age});
    for (KeptPicture& still : _stills) {
        if (!still.isUsed && still.pictureSize == _spareSize) _spares.push_back(std::move(still.picture));
    }
    std::erase_if(_stills, [](const KeptPicture& still) { return !still.isUsed; });
    for (KeptPicture& still : _stills) still.isUsed = false;
    _lastKeys.clear();
    if (wasLooking && _isLooking) RememberKeys(picture);
}

void KeptLayers::RememberKeys(const DrawnPicture& picture) {
    _lastSorted.clear();
    for (const DrawnShape& shape : picture.shapes) {
        _lastSorted.push_back({shape.key, static_cast<std::int32_t>(_lastKeys.size())});
        _lastKeys.push_back(shape.key);
    }
    std::ranges::sort(_lastSorted);
}

std::ptrdiff_t KeptLayers::LastIndexOf(std::uint64_t key, std::ptrdiff_t lastOfPrevious) const {
    const std::size_t next = static_cast<std::size_t>(lastOfPrevious + 1);
    if (lastOfPrevious >= 0 && next < _lastKeys.size() && _lastKeys[next] == key) return lastOfPrevious + 1;
    const auto found = std::ranges::lower_bound(_lastSorted, key, {}, &LastKey::key);
    return found != _lastSorted.end() && found->key == key ? found->index : -1;
}

void KeptLayers::FindStillRuns(const DrawnPicture& picture) {
    _runs.clear();
    _matched = 0;
    if (!_canKeepStills || _lastKeys.empty()) return;
    _stillAreas.clear();
    std::optional<Run> run;
    std::ptrdiff_t lastOfPrevious = -1;
    for (std::size_t i = 0; i < picture.shapes.size(); ++i) {
        const DrawnShape& shape = picture.shapes[i];
        const std::ptrdiff_t last = LastIndexOf(shape.key, lastOfPrevious);
        const bool continues = run && last >= 0 && last == lastOfPrevious + 1;
        lastOfPrevious = last;
        _matched += last >= 0;
        if (run && !continues) {
            Consider(picture, *run);
            run.reset();
        }
        if (last < 0) continue;
        const Rect2 shown = picture.Shown(shape);
        if (continues) {
            ShapeKey key;
            key.Add(run->key);
            key.Add(shape.key);
            run->key = key.Value();
            run->end = i + 1;
            run->bounds =
                Rect2::FromCorners(glm::min(run->bounds.Min(), shown.Min()), glm::max(run->bounds.Max(), shown.Max()));
        } else {
            run = Run{i, i + 1, shape.key, shown, 0, 0, 0, 0, 0, 0, -1, 0};
        }
        run->pixels += std::min(shape.pixels, RectArea(shown));
        run->counted += shape.pixels;
        run->sent += shape.sent;
    }
    if (run) Consider(picture, *run);
}

void KeptLayers::Consider(const DrawnPicture& picture, Run& run) {
    if (run.end - run.first < 2) return;
    const Vec2 low = glm::floor(run.bounds.Min());
    const Vec2 high = glm::ceil(run.bounds.Max());
    run.bounds = RectOverlap(Rect2::FromCorners(low, high), Rect2::FromCorners(Vec2(0), picture.size));
    // Drawing the kept picture blends the areas that hold its shapes once: it pays where the shapes blend more.
    if (run.pixels > AddAreasOf(picture, run)) {
        const auto last = std::ranges::find(_lastRuns, run.key, &RunAge::key);
        run.age = last != _lastRuns.end() ? last->age + 1 : 1;
        _runs.push_back(run);
    } else {
        _stillAreas.resize(run.firstArea);
    }
}

float KeptLayers::AddAreasOf(const DrawnPicture& picture, Run& run) {
    run.firstArea = _stillAreas.size();
    run.areaCount = 0;
    run.areaPixels = 0;
    _grid.Reset(run.bounds);
    for (std::size_t i = run.first; i < run.end; ++i) {
        const Rect2 shown = picture.Shown(picture.shapes[i]);
        if (RectArea(shown) > 0) _grid.Mark(shown, 1);
    }
    _grid.AddAreas(1, _stillAreas);
    run.areaCount = _stillAreas.size() - run.firstArea;
    for (std::size_t i = run.firstArea; i < _stillAreas.size(); ++i) run.areaPixels += RectArea(_stillAreas[i]);
    return run.areaPixels;
}

bool KeptLayers::IsWorthKeeping(const Run& run) {
    // A run that has stayed alike for a while is likely to stay so about as long again, and one seen once may be
    // passing, as a fade is. So a run is kept once it has been drawn alike for as many pictures as keeping it takes
    // to pay for making its picture: drawing its shapes once more, and clearing and reading back its bounds.
    const float making = run.pixels + 2 * RectArea(run.bounds);
    const float saved = run.pixels - run.areaPixels;
    return run.age >= std::max(2.f, std::ceil(making / saved));
}

int KeptLayers::StillPictureOf(const DrawnPicture& picture, const Run& run, ShapeSender& sender) {
    const auto kept = std::ranges::find_if(_stills, [&](const KeptPicture& still) {
        return still.key == run.key && still.pictureSize == picture.size &&
               still.atlasGeneration == _atlas.Generation();
    });
    if (kept != _stills.end()) {
        kept->isUsed = true;
        return static_cast<int>(kept - _stills.begin());
    }
    if (!IsWorthKeeping(run)) return -1;
    const Vec2 origin = run.bounds.Min();
    const Vec2i size(run.bounds.Size());
    Texture texture = TargetFor(picture.size);
    if (!texture) {
        _canKeepStills = false;
        return -1;
    }
    _window.DrawInto(texture.get(), size);
    sender.ForgetClip();
    sender.SendWhole(picture, run.first, run.end, origin, run.bounds.height);
    KeptPicture still{run.key, std::move(texture), origin, size, _atlas.Generation(), picture.size, true, {}, {}, 0};
    FindAreasOf(still, run);
    _window.DrawInto(nullptr);
    sender.ForgetClip();
    for (const std::vector<Rect2>* areas : {&still.areas, &still.opaqueAreas}) {
        for (const Rect2& area : *areas) still.areaPixels += RectArea(area);
    }
    _stills.push_back(std::move(still));
    return static_cast<int>(_stills.size() - 1);
}

Texture KeptLayers::TargetFor(Vec2i pictureSize) {
    if (pictureSize != _spareSize) {
        _spares.clear();
        _spareSize = pictureSize;
    }
    if (_spares.empty()) return _window.CreateTarget(pictureSize);
    Texture target = std::move(_spares.back());
    _spares.pop_back();
    return target;
}

void KeptLayers::Forget() {
    _stills.clear();
    _spares.clear();
    _readBack = {};
    // Runs kept until now would be kept again at once, and as many textures made again in the very picture meant to
    // do without them: the next picture is matched against nothing, as the first is, so each run earns its keep anew.
    _lastKeys.clear();
    _lastSorted.clear();
    _lastRuns.clear();
}

void KeptLayers::FindAreasOf(KeptPicture& still, const Run& run) {
    // Where the picture came out clear, as a vignette's middle does, drawing it would change nothing, and where it
    // came out opaque, as panels do, it needs no blending. Reading it back once tells those cells exactly, which the
    // shapes' bounds only guess at.
    const Vec2i size = still.size;
    if (!_window.ReadTarget(size, _readBack)) {
        const std::span<const Rect2> guessed = std::span(_stillAreas).subspan(run.firstArea, run.areaCount);
        still.areas.assign(guessed.begin(), guessed.end());
        return;
    }
    // Bit 1: a pixel that is not clear; bit 2: one that is not opaque.
    _grid.Reset(run.bounds);
    for (int y = 0; y < size.y; ++y) {
        const int stored = _window.FillsTargetsUpsideDown() ? size.y - 1 - y : y;
        const Rgba32* row = &_readBack.At(0, stored);
        std::uint8_t* marks = _grid.Row(static_cast<int>(y / CellGrid::Cell));
        for (int x = 0; x < size.x; ++x) {
            const Rgba32 pixel = row[x];
            marks[static_cast<int>(x / CellGrid::Cell)] |=
                (std::bit_cast<std::uint32_t>(pixel) != 0 ? 1 : 0) | (pixel.a != 255 ? 2 : 0);
        }
    }
    constexpr std::uint8_t Translucent = 3, Opaque = 1;
    _grid.AddAreas(Translucent, still.areas);
    _grid.AddAreas(Opaque, still.opaqueAreas);
}

}  // namespace engine
