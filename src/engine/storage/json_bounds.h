#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

/// JSON that comes from outside (a request, a reply, a message), read with a bound on how deeply it nests. The parser
/// itself goes to any depth, but copying, comparing and writing a tree recurse once a level, so a deep enough text
/// would end the program on whichever of those came first. The depth is checked on the text, before any tree is built.
namespace engine {

/// Far deeper than anything that the game or its back end sends.
inline constexpr int MaxJsonDepth = 64;

/// Whether no array or object of the text lies more than `maxDepth` deep (a bare value is at depth 0). Reads the
/// brackets outside strings, so it builds nothing and takes one pass.
bool IsJsonWithinDepth(std::string_view text, int maxDepth = MaxJsonDepth);

/// Why the parser must not be given the text, or null when it may: a NUL byte, which the parser takes for the end and
/// so would read the part before it as the whole text, or nesting deeper than `maxDepth`.
const char* JsonOutOfBounds(std::string_view text, int maxDepth = MaxJsonDepth);

/// The tree of the text; discarded (`is_discarded()`, and no object, array or value) when the text is damaged, holds a
/// NUL byte or nests deeper than `maxDepth`. Never throws.
nlohmann::json ParseBoundedJson(std::string_view text, int maxDepth = MaxJsonDepth);
nlohmann::ordered_json ParseBoundedOrderedJson(std::string_view text, int maxDepth = MaxJsonDepth);

}  // namespace engine
