/*
 * Walks UTF-8 by code points and leaves case mapping and character properties to ICU. DecodeUtf8,
 * Utf16Length and Utf16Prefix step through NextCodePoint, which moves the offset on even over bad
 * bytes, so their loops end. EncodeUtf8 is the way back, through AppendCodePoint.
 */
#include "engine/base/unicode.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace engine {
namespace {

icu::UnicodeString ToIcu(std::string_view utf8) {
    // ICU takes the length as a signed 32-bit number, so the text must be shorter than 2 GiB.
    return icu::UnicodeString::fromUTF8({utf8.data(), static_cast<std::int32_t>(utf8.size())});
}

std::string FromIcu(const icu::UnicodeString& text) {
    std::string utf8;
    return text.toUTF8String(utf8);
}

}  // namespace

char32_t NextCodePoint(std::string_view utf8, std::size_t& offset) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    UChar32 codePoint;
    U8_NEXT_OR_FFFD(bytes, offset, utf8.size(), codePoint);
    return static_cast<char32_t>(codePoint);
}

void AppendCodePoint(std::string& utf8, char32_t codePoint) {
    // U8_APPEND_UNSAFE checks nothing, so the number must be a valid code point before it gets
    // there.
    if (codePoint > 0x10FFFF || U_IS_SURROGATE(codePoint)) codePoint = ReplacementCharacter;
    char bytes[U8_MAX_LENGTH];
    std::size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, codePoint);
    utf8.append(bytes, length);
}

std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string codePoints;
    for (std::size_t offset = 0; offset < utf8.size();) codePoints += NextCodePoint(utf8, offset);
    return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string utf8;
    for (const char32_t codePoint : codePoints) AppendCodePoint(utf8, codePoint);
    return utf8;
}

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t offset = 0; offset < utf8.size();) units += U16_LENGTH(NextCodePoint(utf8, offset));
    return units;
}

std::string_view Utf16Prefix(std::string_view utf8, std::size_t units) {
    std::size_t end = 0;
    // `end` moves up only after a code point has fitted. With 2 units, an "a" leaves 1; if the
    // next code point needs 2, the loop stops and `end` stays at 1 byte.
    for (std::size_t offset = 0; offset < utf8.size(); end = offset) {
        const std::size_t needed = U16_LENGTH(NextCodePoint(utf8, offset));
        if (needed > units) break;
        units -= needed;
    }
    return utf8.substr(0, end);
}

std::string ToUpper(std::string_view utf8, const char* language) {
    // The result can be longer than the text: "ß" becomes "SS".
    return FromIcu(ToIcu(utf8).toUpper(language));
}
std::string ToLower(std::string_view utf8, const char* language) {
    return FromIcu(ToIcu(utf8).toLower(language));
}
bool IsWhiteSpace(char32_t codePoint) {
    return u_isUWhiteSpace(static_cast<UChar32>(codePoint));
}

}  // namespace engine
