/*
 * Cuts, replaces, compares and fills text without regard to the locale. Trim and Split return
 * views into the caller's text, which must outlive them, while the other functions that yield text
 * build new strings. Case changes touch ASCII letters alone, so UTF-8 bytes beyond ASCII pass
 * through as they are.
 */
#include "engine/base/strings.h"

#include <algorithm>

namespace engine {
namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}
char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    // On blanks alone the search gives npos, which min turns into the size. The text is then
    // empty, the next search gives npos too, and npos + 1 wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> items;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        items.push_back(text.substr(0, end));
    }
    // What follows the last separator counts even when empty: "a," gives "a" and "".
    items.push_back(text);
    return items;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever. Inserted text is not searched again, so replacing
    // "a" by "aa" ends.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::string AsciiLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string AsciiUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string FormatWith(std::string_view pattern, std::span<const std::string> arguments) {
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c != '{' && c != '}') {
            result += c;
        } else if (i + 1 < pattern.size() && pattern[i + 1] == c) {
            result += pattern[i++];
        } else {
            const std::size_t close = pattern.find('}', i);
            // A lone '}' finds itself as `close`, so it needs a test of its own.
            if (c == '}' || close == pattern.npos) return std::string(pattern);
            const auto index = ParseNumber<std::size_t>(pattern.substr(i + 1, close - i - 1));
            if (!index || *index >= arguments.size()) return std::string(pattern);
            result += arguments[*index];
            i = close;
        }
    }
    return result;
}

}  // namespace engine
