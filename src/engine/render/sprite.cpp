/*
 * Reads sprites from SVG text and keeps those loaded by name in one map, so that equal names share
 * one object. Load, and TryLoad through it, fill the map; FromSvg makes a sprite that the map does
 * not know. The constructor checks everything that later code divides by, so a sprite that exists
 * has a usable size and scale.
 */
#include "engine/render/sprite.h"

#include <map>

#include <pugixml.hpp>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/describe/type_of.h"

namespace engine {
namespace {

constexpr float LargestSide = 8192;

// Never destroyed: a bundle that a static object holds lets go of its sprites as the program ends, and walks this map
// then, in whatever order the statics go.
auto& loadedSprites = *new std::map<std::string, SpritePtr, std::less<>>();

std::string PathOf(std::string_view name) {
    return fmt::format("art/{}.svg", name);
}

/// Leaves `value` alone when there is no such attribute.
template <class T>
void ReadAttribute(const pugi::xml_node& root, const char* attribute, std::string_view sprite, T& value) {
    // An absent attribute keeps the field's default, while one that is present but malformed
    // throws. A width of "120px" is read as 120.
    if (!root.attribute(attribute)) return;
    std::string_view text = root.attribute(attribute).value();
    if (text.ends_with("px")) text.remove_suffix(2);
    if (!TypeOf<T>().parse(text, &value)) throw LoadError(fmt::format("{}: bad {}", PathOf(sprite), attribute));
}

bool IsSoundSize(Vec2 size) {
    return size.x >= 1 && size.x <= LargestSide && size.y >= 1 && size.y <= LargestSide;
}

}  // namespace

Sprite::Sprite(std::string name, std::string svg) : _name(std::move(name)), _svg(std::move(svg)) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(_svg.data(), _svg.size()); !result) {
        const auto line = std::ranges::count(std::string_view(_svg).substr(0, result.offset), '\n') + 1;
        throw LoadError(fmt::format("{}:{}: {}", PathOf(_name), line, result.description()));
    }
    const pugi::xml_node root = document.child("svg");
    ReadAttribute(root, "width", _name, _size.x);
    ReadAttribute(root, "height", _name, _size.y);
    ReadAttribute(root, "data-ppu", _name, _pixelsPerUnit);
    ReadAttribute(root, "data-pivot", _name, _pivot);
    ReadAttribute(root, "data-border", _name, _border);
    // A root other than <svg> has no attributes to read, so the size stays 0 and is refused here.
    // The negated comparison also refuses a NaN.
    if (!IsSoundSize(_size) || !(_pixelsPerUnit > 0)) {
        throw LoadError(
            fmt::format("{}: needs an <svg> with a width and a height from 1 to {}, and a positive data-ppu",
                        PathOf(_name), LargestSide));
    }
    // A sprite of 40 by 20 pixels at 20 per unit is 2 by 1 units; with its pivot in the middle it
    // reaches from (-1, -0.5) to (1, 0.5).
    const Vec2 worldSize = _size / _pixelsPerUnit;
    _bounds = Rect2::FromCorners(-_pivot * worldSize, (1.f - _pivot) * worldSize);
}

SpritePtr Sprite::Load(std::string_view name) {
    if (const auto known = loadedSprites.find(name); known != loadedSprites.end()) return known->second;
    // The sprite is built before the map is touched, so a failed load leaves no entry and the next
    // call tries again.
    return loadedSprites.emplace(name, FromSvg(std::string(name), Resources::Read(PathOf(name)))).first->second;
}

SpritePtr Sprite::TryLoad(std::string_view name) {
    if (!loadedSprites.contains(name) && !Resources::Exists(PathOf(name))) return nullptr;
    try {
        return Load(name);
    } catch (const LoadError& error) {
        LogError("{}", error.what());
        return nullptr;
    }
}

SpritePtr Sprite::FromSvg(std::string name, std::string svg) {
    return SpritePtr(new Sprite(std::move(name), std::move(svg)));
}

void Sprite::ForgetUnused() {
    // A count of 1 is the map's own reference.
    std::erase_if(loadedSprites, [](const auto& entry) { return entry.second.use_count() == 1; });
}

// Sprites still held elsewhere live on, but the next Load of their name makes a separate object.
void Sprite::ForgetAll() {
    loadedSprites.clear();
}

bool TextForm<SpritePtr>::Parse(std::string_view text, SpritePtr& value) {
    text = Trim(text);
    // A bad name surfaces as an exception from Load, not as a false result.
    value = text.empty() ? nullptr : Sprite::Load(text);
    return true;
}

}  // namespace engine
