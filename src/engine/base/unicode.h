#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// The code point at `offset`, which must lie inside the text and moves past it. Bad bytes read as U+FFFD.
char32_t NextCodePoint(std::string_view utf8, std::size_t& offset);
/// Surrogates and numbers beyond Unicode are written as U+FFFD.
void AppendCodePoint(std::string& utf8, char32_t codePoint);

std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view codePoints);

std::size_t Utf16Length(std::string_view utf8);
/// The longest run of whole code points from the start that takes at most `units` UTF-16 units.
std::string_view Utf16Prefix(std::string_view utf8, std::size_t units);

/// Unicode case mapping by the rules of a language such as "tr"; by default those of none.
std::string ToUpper(std::string_view utf8, const char* language = "");
std::string ToLower(std::string_view utf8, const char* language = "");
bool IsWhiteSpace(char32_t codePoint);

}  // namespace engine
