#include "engine/text/markup.h"

#include <algorithm>

#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "engine/base/unicode.h"

namespace engine {
namespace {

constexpr std::size_t LongestTag = 32;
constexpr float SmallestScale = 0.05f;
constexpr float LargestTagScale = 20;

/// The tags that are open at a place in the text.
class OpenTags {
public:
    explicit OpenTags(float baseSize) : _baseSize(baseSize) {}

    /// Takes what stands between the angle brackets; false when that is no tag.
    bool Apply(std::string_view tag) {
        if (tag.starts_with('/')) return Close(tag.substr(1));
        if (tag.starts_with("color=")) return OpenColor(ValueOf(tag));
        if (tag.starts_with("size=")) return OpenSize(ValueOf(tag));
        if (tag == "b") ++_bold;
        if (tag == "i") ++_italic;
        return tag == "b" || tag == "i";
    }

    StyledCharacter Style(char32_t codePoint, std::size_t offset) const {
        StyledCharacter character{codePoint, offset, _bold > 0, _italic > 0};
        if (!_scales.empty()) character.scale = _scales.back();
        if (!_colors.empty()) character.color = _colors.back();
        return character;
    }

private:
    static std::string_view ValueOf(std::string_view tag) {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        const bool isQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
        return isQuoted ? value.substr(1, value.size() - 2) : value;
    }

    bool OpenColor(std::string_view value) {
        const std::optional<Color> color = Color::FromHtml(value);
        if (color) _colors.push_back(*color);
        return color.has_value();
    }

    bool OpenSize(std::string_view value) {
        const bool isPercentage = value.ends_with('%');
        const std::optional<float> number = ParseNumber<float>(value.substr(0, value.size() - isPercentage));
        if (!number || !(*number > 0)) return false;
        _scales.push_back(Clamp(*number / (isPercentage ? 100 : _baseSize), SmallestScale, LargestTagScale));
        return true;
    }

    bool Close(std::string_view name) {
        if (name == "b" && _bold > 0) --_bold;
        if (name == "i" && _italic > 0) --_italic;
        if (name == "color" && !_colors.empty()) _colors.pop_back();
        if (name == "size" && !_scales.empty()) _scales.pop_back();
        return name == "b" || name == "i" || name == "color" || name == "size";
    }

    float _baseSize;
    int _bold = 0;
    int _italic = 0;
    std::vector<Color> _colors;
    std::vector<float> _scales;
};

/// What stands between the angle brackets that the text begins with, if it does.
std::optional<std::string_view> LeadingTag(std::string_view text) {
    if (!text.starts_with('<')) return std::nullopt;
    const std::size_t end = text.substr(0, LongestTag).find('>');
    return end == text.npos ? std::nullopt : std::optional(text.substr(1, end - 1));
}

/// Calls `take(stretch, offset)` for each stretch of the text that shows as it stands, `offset` being where it begins,
/// with `tags` as they stand there; "<lt>" comes as a stretch of its own, "<".
template <class Take>
void WalkMarkup(std::string_view text, OpenTags& tags, Take take) {
    std::size_t shown = 0;
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        const std::optional<std::string_view> tag = LeadingTag(text.substr(at));
        if (!tag) continue;
        // What comes before has the tags as they stand before this one.
        if (at > shown) take(text.substr(shown, at - shown), shown);
        shown = at;
        if (*tag == "lt") {
            take(std::string_view("<"), at);
        } else if (!tags.Apply(*tag)) {
            continue;
        }
        shown = at + tag->size() + 2;
        at = shown - 1;
    }
    if (shown < text.size()) take(text.substr(shown), shown);
}

bool IsAscii(char byte) {
    return static_cast<unsigned char>(byte) < 0x80;
}

}  // namespace

void ParseMarkup(std::string_view text, float baseSize, std::vector<StyledCharacter>& characters) {
    characters.clear();
    OpenTags tags(baseSize);
    WalkMarkup(text, tags, [&](std::string_view stretch, std::size_t offset) {
        for (std::size_t i = 0; i < stretch.size();) {
            const std::size_t start = i;
            const char32_t codePoint = NextCodePoint(stretch, i);
            characters.push_back(tags.Style(codePoint, offset + start));
        }
    });
}

void ParsePlainText(std::string_view text, std::vector<StyledCharacter>& characters) {
    characters.clear();
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        characters.push_back({NextCodePoint(text, offset), start});
    }
}

std::string EscapeMarkup(std::string_view text) {
    return ReplaceAll(text, "<", "<lt>");
}

std::string StripMarkup(std::string_view text) {
    // Plain ASCII without a tag stays as it is; otherwise bad bytes read as U+FFFD.
    if (text.find('<') == std::string_view::npos && std::ranges::all_of(text, IsAscii)) return std::string(text);
    std::string stripped;
    stripped.reserve(text.size());
    OpenTags tags(1);
    WalkMarkup(text, tags, [&](std::string_view stretch, std::size_t) {
        if (std::ranges::all_of(stretch, IsAscii)) {
            stripped += stretch;
            return;
        }
        for (std::size_t i = 0; i < stretch.size();) AppendCodePoint(stripped, NextCodePoint(stretch, i));
    });
    return stripped;
}

}  // namespace engine
