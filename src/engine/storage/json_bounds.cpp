/*
 * Guards the JSON parser with a scan of the raw text. Both public parse functions go through one
 * template, differing only in the tree type, and it asks JsonOutOfBounds before it builds
 * anything.
 */
#include "engine/storage/json_bounds.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

template <class Json>
Json Parse(std::string_view text, int maxDepth) {
    // Refused text gives the same discarded value as text that fails to parse, so callers have one
    // check to make.
    if (JsonOutOfBounds(text, maxDepth)) return Json(Json::value_t::discarded);
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

}  // namespace

bool IsJsonWithinDepth(std::string_view text, int maxDepth) {
    int depth = 0;
    bool isInString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isInString) {
            if (c == '\\') {
                // Skips the escaped character, so that \" does not end the string.
                ++i;
            } else if (c == '"') {
                isInString = false;
            }
        } else if (c == '"') {
            isInString = true;
        } else if (c == '[' || c == '{') {
            // With maxDepth 1, [1] passes and [[1]] fails at its second bracket.
            if (++depth > maxDepth) return false;
        } else if (c == ']' || c == '}') {
            // A stray closing bracket makes the text damaged, which the parser finds out by itself.
            depth = std::max(depth - 1, 0);
        }
    }
    return true;
}

const char* JsonOutOfBounds(std::string_view text, int maxDepth) {
    if (text.find('\0') != text.npos) return "JSON holds a NUL byte";
    if (!IsJsonWithinDepth(text, maxDepth)) return "JSON nested too deeply";
    return nullptr;
}

nlohmann::json ParseBoundedJson(std::string_view text, int maxDepth) {
    return Parse<nlohmann::json>(text, maxDepth);
}

nlohmann::ordered_json ParseBoundedOrderedJson(std::string_view text, int maxDepth) {
    return Parse<nlohmann::ordered_json>(text, maxDepth);
}

}  // namespace engine
