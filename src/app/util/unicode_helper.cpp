/*
 * Text counts as non-Latin once one decoded character fails IsCharacterLatin; empty text never
 * does.
 */
#include "app/util/unicode_helper.h"

#include <algorithm>

#include "engine/base/unicode.h"

namespace app {

bool UnicodeHelper::ContainsNonLatinCharacter(std::string_view text) {
    return !std::ranges::all_of(engine::DecodeUtf8(text), IsCharacterLatin);
}

}  // namespace app
