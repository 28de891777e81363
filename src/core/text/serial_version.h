#pragma once

#include <compare>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/describe/describe.h"

namespace engine {
template <class T>
struct TextForm;
}

namespace core {

class Json;

/// Makes "v2.0-beta" and the like comparable, by splitting the text into dotted numbers and a trailing tag. No
/// text fails: a piece that is no number counts as -1, and a text without digits is version 1.
class SerialVersion {
public:
    static constexpr char SEPARATOR = '.';
    static constexpr std::string_view BASIC_CHARSET = ".0123456789v";
    static constexpr std::string_view TAG_DELIMS = " -+/abfrp";
    static constexpr std::string_view TRIM_CHARS = "vV-+ \t\n";

    /// A version as the system numbers it; -1 leaves a number undefined.
    struct SystemVersion {
        int major = 0;
        int minor = 0;
        int build = -1;
        int revision = -1;
    };

    /// Version "0".
    static const SerialVersion None;

    /// The empty version, which is not valid.
    SerialVersion() = default;
    explicit SerialVersion(std::string_view text) { Deserialize(text); }
    explicit SerialVersion(std::span<const int> parts);
    explicit SerialVersion(const SystemVersion& version) { SetFromSystemVersion(version); }

    /// The version within a description such as "Mac OS X 10.15.7"; version 1 when there is none.
    static SerialVersion ExtractOSVersion(std::string_view from);

    void Deserialize(std::string_view text);
    void SetFromSystemVersion(const SystemVersion& version);
    void OnAfterDeserialize() { Deserialize(m_String); }

    /// 0 beyond the last part.
    int operator[](int index) const { return index >= 0 && index < Length() ? m_Vers[index] : 0; }
    int Major() const { return (*this)[0]; }
    int Minor() const { return (*this)[1]; }
    int Patch() const { return (*this)[2]; }
    int Length() const { return static_cast<int>(m_Vers.size()); }
    bool IsValid() const { return !m_String.empty() && !m_Vers.empty(); }
    bool IsNone() const { return m_String.empty() || m_String == "0"; }
    bool HasTag() const { return m_TagIndex > 0; }
    /// Without its delimiter.
    std::string_view Tag() const { return HasTag() ? std::string_view(m_String).substr(m_TagIndex) : ""; }

    /// `stripExtras` leaves the numbers alone.
    std::string ToString(bool stripExtras = false) const;
    /// Always three numbers, and then the tag unless it is stripped.
    std::string ToSemverString(bool stripExtras = false) const;
    /// The pieces of the text. A number comes with its position, and anything else with a number that is not positive.
    int SplitParts(std::vector<std::pair<std::string, int>>& list) const;

    /// Number by number, a missing one being 0, and then by tag.
    int DeepCompareTo(const SerialVersion& other, bool ignoreTag = false) const;
    bool DeepEquals(const SerialVersion& other, bool ignoreTag = false) const {
        return DeepCompareTo(other, ignoreTag) == 0;
    }
    /// Every version comes after null.
    int CompareTo(const SerialVersion* other) const { return other ? DeepCompareTo(*other) : 1; }
    /// Null equals a version that is not valid.
    bool Equals(const SerialVersion* other) const { return other ? DeepEquals(*other) : !IsValid(); }
    bool Equals(std::string_view text) const { return m_String == text; }
    bool operator==(const SerialVersion& other) const { return DeepEquals(other); }
    std::weak_ordering operator<=>(const SerialVersion& other) const { return DeepCompareTo(other) <=> 0; }
    int GetHashCode() const;

    /// Takes a text, an integer, or an object with the text as "m_String".
    bool ReadJson(const Json& json);
    std::string WriteJson(bool pretty = false) const;

private:
    std::string m_String;
    std::vector<int> m_Vers;
    int m_TagIndex = -1;

    DESCRIBE(SerialVersion, (), m_String)
};

}  // namespace core

template <>
struct engine::TextForm<core::SerialVersion> {
    static bool Parse(std::string_view text, core::SerialVersion& value);
};
