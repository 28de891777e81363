/*
 * Splits version texts into numbers and a tag, and compares, hashes and writes them. Deserialize
 * is the central step: it keeps the trimmed text and derives the number list and the tag's
 * position from it, so these three fields must change together. The other sources, such as system
 * descriptions, numbered system versions and JSON, either build a text for it or fill the fields
 * themselves. Comparison and hashing rest on the number list, and text output on the kept string.
 */
#include "core/text/serial_version.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "core/foundation/hashing.h"
#include "core/json/json.h"
#include "core/text/parsing.h"
#include "core/text/strings.h"
#include "engine/base/strings.h"

namespace core {

namespace {

/// Anything longer in a system's description is a build number, not a version.
constexpr std::size_t LongestVersionWord = 20;

std::string Joined(std::span<const int> parts) {
    return fmt::format("{}", fmt::join(parts, "."));
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    // After the last word `end` is npos, which makes the next search find nothing and ends the
    // loop.
    for (std::size_t end = 0, begin; (begin = text.find_first_not_of(Strings::WHITESPACES, end)) != text.npos;) {
        end = text.find_first_of(Strings::WHITESPACES, begin);
        words.emplace_back(text.substr(begin, end - begin));
    }
    return words;
}

}  // namespace

const SerialVersion SerialVersion::None("0");

// The tag index keeps its default of -1. An empty list gives the empty version.
SerialVersion::SerialVersion(std::span<const int> parts)
    : m_String(Joined(parts)), m_Vers(parts.begin(), parts.end()) {}

SerialVersion SerialVersion::ExtractOSVersion(std::string_view from) {
    const std::vector<std::string> words = Words(from);
    const bool isWindows = !words.empty() && words[0].starts_with("Win");
    const bool isMac = !words.empty() && words[0].starts_with("Mac");

    // Goes from the last word to the first. In "Windows 10 (10.0.19041) 64bit" the word "64bit" is
    // passed over and the bracketed one is taken before the plain "10".
    for (std::size_t i = words.size(); i-- > 0;) {
        const std::string& word = words[i];
        if (word.size() > LongestVersionWord) continue;
        if (isWindows && word.starts_with('(')) return SerialVersion("Windows " + word.substr(1, word.size() - 2));
        // The word after "API-29" is appended only if it is the last one; following a blank, it
        // then becomes the tag of version 29.
        if (!isWindows && !isMac && word.starts_with("API-")) {
            return SerialVersion(i + 2 == words.size() ? "Android " + word + " " + words.back() : word);
        }
        if (Strings::ContainsOnly(word, BASIC_CHARSET)) return SerialVersion(isMac ? "MacOSX " + word : word);
    }
    return SerialVersion("1");
}

void SerialVersion::Deserialize(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(TRIM_CHARS), text.size()));
    // A new string is built before the assignment, because `text` may be a view of `m_String`
    // itself, as when called from OnAfterDeserialize.
    m_String = std::string(text.substr(0, text.find_last_not_of(TRIM_CHARS) + 1));
    m_Vers.clear();
    m_TagIndex = -1;
    if (m_String.empty()) return;

    // The old view may no longer be valid after the assignment, and the tag index has to refer to
    // `m_String`.
    text = m_String;
    const std::size_t begin = text.find_first_of(Strings::DIGITS);
    if (begin == text.npos) return m_Vers.push_back(1);
    // The search starts at the first digit, since a prefix such as "MacOSX " contains delimiters
    // too. The comparison rules out both npos and a delimiter at the very end, which has no tag
    // behind it. For "2.0-beta" the delimiter is at 3 and the tag starts at 4.
    if (const std::size_t delimiter = text.find_first_of(TAG_DELIMS, begin); delimiter < text.size() - 1) {
        m_TagIndex = static_cast<int>(delimiter) + 1;
        text = text.substr(0, delimiter);
    }
    for (const std::string_view piece : engine::Split(text.substr(begin), SEPARATOR)) {
        int number = 0;
        // The -1 keeps the later numbers in their places and sorts "1.x" below "1.0".
        m_Vers.push_back(Parsing::TryParseInt32(piece, number) ? number : -1);
    }
}

void SerialVersion::SetFromSystemVersion(const SystemVersion& version) {
    const auto [major, minor, build, revision] = version;
    std::vector<int> parts;
    // Four zeros leave the list empty and give the empty version. An undefined build is -1 and not
    // 0, so 0, 0, -1, -1 gives "0.0".
    if (major != 0 || minor != 0 || build != 0 || revision != 0) {
        parts = {major, minor};
        if (build >= 0) parts.push_back(build);
        // The revision packs two numbers of 16 bits: 65538 is split into 1 and 2. The lower one is
        // dropped from 0x8000 upward.
        if (revision >= 0) parts.push_back(revision >> 16);
        if (revision >= 0 && (revision & 0xFFFF) < 0x8000) parts.push_back(revision & 0xFFFF);
    }
    *this = SerialVersion(parts);
}

std::string SerialVersion::ToString(bool stripExtras) const {
    return stripExtras ? Joined(m_Vers) : m_String;
}

std::string SerialVersion::ToSemverString(bool stripExtras) const {
    if (stripExtras || !HasTag()) return fmt::format("{0}.{1}.{2}", Major(), Minor(), Patch());
    // Starts one character ahead of the tag to include its delimiter: "2.0-beta" becomes
    // "2.0.0-beta".
    return fmt::format("{0}.{1}.{2}{3}", Major(), Minor(), Patch(), m_String.substr(m_TagIndex - 1));
}

int SerialVersion::SplitParts(std::vector<std::pair<std::string, int>>& list) const {
    list.clear();
    const std::string_view text = m_String;
    const int length = static_cast<int>(text.size());
    const std::size_t begin = text.find_first_of(Strings::DIGITS);
    const std::size_t end = text.find_first_of(TAG_DELIMS, begin);

    if (begin == text.npos) {
        // Without digits the whole text is one piece, marked with its negative length.
        if (length > 0) list.emplace_back(text, -length);
        return static_cast<int>(list.size());
    }
    if (begin > 0) list.emplace_back(text.substr(0, begin), -1);
    for (int position = 0; const std::string_view piece : engine::Split(text.substr(begin, end - begin), SEPARATOR)) {
        int number = 0;
        list.emplace_back(piece, Parsing::TryParseInt32(piece, number) ? position : -position);
        ++position;
    }
    // The tail keeps its delimiter: "2.0-beta" gives "2" with 0, "0" with 1 and "-beta" with -8.
    if (end != text.npos) list.emplace_back(text.substr(end), -length);
    return static_cast<int>(list.size());
}

int SerialVersion::DeepCompareTo(const SerialVersion& other, bool ignoreTag) const {
    // Runs to the longer length, so that "1.2" and "1.2.0" compare equal.
    for (int i = 0; i < std::max(Length(), other.Length()); ++i) {
        if ((*this)[i] != other[i]) return (*this)[i] < other[i] ? -1 : 1;
    }
    if (ignoreTag) return 0;
    const bool isPreRelease = Tag().starts_with("-pre");
    if (isPreRelease != other.Tag().starts_with("-pre")) return isPreRelease ? -1 : 1;
    return Tag().compare(other.Tag());
}

int SerialVersion::GetHashCode() const {
    // Zeros at the end are left out, since they make no difference to equality.
    int length = Length();
    while (length > 0 && m_Vers[length - 1] == 0) --length;
    std::uint32_t rest = Hashing::DefaultHashPrime << 16;
    for (int i = 3; i < length; ++i) rest = Hashing::MixHashes(rest, m_Vers[i]);
    // The first three numbers fill the upper bits and later ones are mixed into the lower 16, so
    // "1.2.3" gives 0x01230000. The tag is left out; versions that differ only in it share a hash.
    return Major() << 24 | (Minor() & 15) << 20 | (Patch() & 15) << 16 | (rest & 0xFFFF);
}

bool SerialVersion::ReadJson(const Json& json) {
    if (json.IsInt()) {
        m_String = std::to_string(json.AsInt());
        m_Vers = {static_cast<int>(json.AsInt())};
        m_TagIndex = -1;
        return true;
    }
    const auto* text = (json.IsMap() ? json["m_String"] : json).If<std::string>();
    if (!text) return false;
    Deserialize(*text);
    // An empty text is accepted, but one that trimming empties, such as "v", fails after the
    // fields have already been cleared.
    return m_String.empty() == text->empty();
}

std::string SerialVersion::WriteJson(bool) const {
    // Writes the kept text, tag included, so a version read from an integer comes back as a
    // string.
    return Json(m_String).Dump();
}

}  // namespace core

bool engine::TextForm<core::SerialVersion>::Parse(std::string_view text, core::SerialVersion& value) {
    value.Deserialize(text);
    return true;
}
