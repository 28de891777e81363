#include "core/text/strings.h"

#include <algorithm>
#include <array>
#include <atomic>

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "core/foundation/exceptions.h"
#include "core/foundation/type_members.h"
#include "engine/base/digest.h"
#include "engine/base/unicode.h"

namespace core {

using engine::DecodeUtf8;

namespace {

std::atomic<Encoding> s_DefaultEncoding = Encoding::Utf8;

/// By system language: their English names in alphabetical order, and then the two scripts of Chinese.
constexpr std::array<std::string_view, 42> LanguageCodes{
    "AF", "AR", "EU", "BY", "BG", "CA", "ZH", "CS", "DA", "NL", "EN", "ET", "FO",    "FI",
    "FR", "DE", "EL", "HE", "HU", "IS", "ID", "IT", "JA", "KO", "LV", "LT", "NB",    "PL",
    "PT", "RO", "RU", "SH", "SK", "SL", "ES", "SV", "TH", "TR", "UK", "VI", "ZH-CN", "ZH-TW"};

const char* CodePageOf(Encoding encoding) {
    switch (encoding) {
        case Encoding::Utf16: return "UTF-16LE";
        case Encoding::Latin1: return "ISO-8859-1";
        case Encoding::Ascii: return "US-ASCII";
        default: return "UTF-8";
    }
}

std::u32string Without(std::string_view text, std::string_view characters) {
    const std::u32string unwanted = DecodeUtf8(characters);
    std::u32string kept = DecodeUtf8(text);
    std::erase_if(kept, [&](char32_t c) { return unwanted.find(c) != unwanted.npos; });
    return kept;
}

/// Where the first opening tag begins, or npos.
std::size_t FindOpeningTag(std::string_view text) {
    std::size_t open = text.find('<');
    while (open != text.npos && text.substr(open).starts_with("</")) open = text.find('<', open + 1);
    return open;
}

}  // namespace

Encoding Strings::DefaultEncoding() {
    return s_DefaultEncoding;
}

void Strings::SetDefaultEncoding(std::optional<Encoding> encoding) {
    s_DefaultEncoding = encoding.value_or(Encoding::Utf8);
}

std::optional<std::string> Strings::NullCoerce(std::optional<std::string_view> str) {
    if (IsEmpty(str)) return std::nullopt;
    return std::string(*str);
}

std::string Strings::Lower(std::string_view text) {
    return engine::ToLower(text);
}

std::string Strings::Upper(std::string_view text) {
    return engine::ToUpper(text);
}

std::string Strings::ToBytes(std::string_view str, Encoding encoding) {
    if (encoding == Encoding::Utf8) return std::string(str);
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(str);
    std::string bytes(text.extract(0, text.length(), nullptr, 0, CodePageOf(encoding)), '\0');
    text.extract(0, text.length(), bytes.data(), bytes.size(), CodePageOf(encoding));
    return bytes;
}

std::string Strings::FromBytes(std::string_view bytes, Encoding encoding) {
    std::string text;
    return icu::UnicodeString(bytes.data(), static_cast<int>(bytes.size()), CodePageOf(encoding)).toUTF8String(text);
}

std::string Strings::ToBase64(std::string_view str, Encoding encoding) {
    return engine::ToBase64(ToBytes(str, encoding));
}

std::string Strings::FromBase64(std::string_view str, Encoding encoding) {
    const std::optional<std::string> bytes = engine::FromBase64(str);
    if (!bytes) throw FormatException("The text is not Base64.");
    return FromBytes(*bytes, encoding);
}

std::string Strings::MakeGUID() {
    return engine::NewGuid(false);
}

std::string Strings::MakeISOTimezone(TimeSpan offset) {
    return offset.ToString(offset < TimeSpan::Zero ? "-hhmm" : "+hhmm");
}

std::string Strings::MakeISO6391(int lang) {
    return std::string(lang >= 0 && lang < std::ssize(LanguageCodes) ? LanguageCodes[lang] : "");
}

int Strings::Compare(std::string_view a, std::string_view b, std::string_view ignoreChars) {
    const std::u32string left = Without(a, ignoreChars);
    const std::u32string right = Without(b, ignoreChars);
    const auto [inLeft, inRight] = std::ranges::mismatch(left, right);
    if (inLeft == left.end() || inRight == right.end()) return (inLeft != left.end()) - (inRight != right.end());
    return static_cast<int>(*inLeft) - static_cast<int>(*inRight);
}

bool Strings::ContainsOnly(std::string_view str, std::string_view presortedChars) {
    return str.empty() ? presortedChars.empty() : Without(str, presortedChars).empty();
}

int Strings::CountAny(std::string_view str, std::string_view chars) {
    return static_cast<int>(DecodeUtf8(str).size() - Without(str, chars).size());
}

int Strings::CountDigits(std::string_view str) {
    return static_cast<int>(std::ranges::count_if(DecodeUtf8(str), u_isdigit));
}

int Strings::CountContiguousDigits(std::string_view str) {
    int longest = 0;
    int run = 0;
    for (const char32_t c : Without(str, ".")) {
        run = u_isdigit(c) ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

std::string Strings::ExpandCamelCase(std::string_view str) {
    const std::u32string name = DecodeUtf8(str);
    if (name.size() <= 1 || (name.size() == 2 && name[1] == '_')) return std::string(str);
    const std::size_t start = name[1] == '_' ? 2 : u_islower(name[0]) && u_isupper(name[1]) ? 1 : 0;

    std::string words;
    bool isAfterLower = false;
    for (std::size_t i = start; i < name.size(); ++i) {
        const char32_t c = name[i];
        if (u_islower(c) || u_isdigit(c)) {
            isAfterLower = true;
        } else if (isAfterLower && (u_isupper(c) || c == '_')) {
            words += ' ';
            isAfterLower = false;
        }
        if (u_isalnum(c)) engine::AppendCodePoint(words, i == start ? u_toupper(c) : c);
    }
    return words;
}

std::string Strings::RemoveHypertextTags(std::string_view text) {
    std::string plain;
    while (true) {
        const std::size_t open = FindOpeningTag(text);
        const std::size_t openEnd = text.find('>', open);
        const std::size_t close = text.find("</", openEnd);
        const std::size_t closeEnd = text.find('>', close);
        if (closeEnd == text.npos) return plain.append(text);
        plain.append(text.substr(0, open)).append(text.substr(openEnd + 1, close - openEnd - 1));
        text.remove_prefix(closeEnd + 1);
    }
}

std::string& Strings::AppendSignature(std::string& builder, const Signature& method) {
    std::string_view type = TypeMembers::NiceName(method.declaringType);
    if (method.name.starts_with('<')) {
        // An anonymous function belongs to a closure, which is nested in the type that its author knows.
        builder.append(type.substr(0, type.rfind('.'))).append(".");
        builder.append(method.name.substr(1, method.name.find('>') - 1)).append(".<Anonymous>(");
    } else {
        builder.append(type).append(".").append(method.name.substr(method.name.rfind('.') + 1)).append("(");
    }
    for (const Parameter& parameter : method.parameters) {
        AppendParameterName(builder, parameter, &parameter != &method.parameters.back());
    }
    return builder += ')';
}

void Strings::AppendParameterName(std::string& builder, const Parameter& parameter, bool comma) {
    constexpr std::array PassingWords{"", "ref ", "in ", "out "};
    if (parameter.hasDefault) builder += '[';
    builder += PassingWords[static_cast<int>(parameter.passing)];
    builder += parameter.name.empty() ? "_ " : parameter.name;
    if (parameter.isArray) builder += "[]";
    if (comma) builder += ',';
    if (parameter.hasDefault) builder += ']';
    if (comma) builder += ' ';
}

}  // namespace core
