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

/// Calls `take(codePoint, offset)` for each character that the text shows, with `tags` as they stand there.
template <class Take>
void WalkMarkup(std::string_view text, OpenTags& tags, Take take) {
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        if (text[offset] == '<') {
            const std::optional<std::string_view> tag = LeadingTag(text.substr(offset));
            const bool isEscape = tag == "lt";
            if (isEscape) take(U'<', start);
            if (tag && (isEscape || tags.Apply(*tag))) {
                offset += tag->size() + 2;
                continue;
            }
        }
        take(NextCodePoint(text, offset), start);
    }
}

}  // namespace

void ParseMarkup(std::string_view text, float baseSize, std::vector<StyledCharacter>& characters) {
    characters.clear();
    OpenTags tags(baseSize);
    WalkMarkup(text, tags,
               [&](char32_t codePoint, std::size_t offset) { characters.push_back(tags.Style(codePoint, offset)); });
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
    const auto isAscii = [](char byte) { return static_cast<unsigned char>(byte) < 0x80; };
    if (text.find('<') == std::string_view::npos && std::ranges::all_of(text, isAscii)) return std::string(text);
    std::string stripped;
    stripped.reserve(text.size());
    OpenTags tags(1);
    WalkMarkup(text, tags, [&](char32_t codePoint, std::size_t) {
        if (codePoint < 0x80) {
            stripped += static_cast<char>(codePoint);
        } else {
            AppendCodePoint(stripped, codePoint);
        }
    });
    return stripped;
}

}  // namespace engine
