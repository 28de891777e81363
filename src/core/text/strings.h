#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

#include "core/time/date_time.h"

namespace core {

/// How text is stored as bytes. UTF-16 is little-endian.
enum class Encoding { Utf8, Utf16, Latin1, Ascii };

/// The signs with which a culture writes numbers. The defaults are those of no culture.
struct FormatProvider {
    std::string_view decimalSeparator = ".";
    std::string_view negativeSign = "-";
};

/// Making and inspecting text, which is UTF-8. Bytes travel in std::string too. Callable from any thread.
class Strings {
public:
    static constexpr std::string_view WHITESPACES = "\t\n\r ";
    static constexpr std::string_view LOWERCASE = "abcdefghijklmnopqrstuvwxyz";
    static constexpr std::string_view UPPERCASE = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr std::string_view DIGITS = "0123456789";
    static constexpr std::string_view ALPHA = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    static constexpr std::string_view ALPHANUM = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    static constexpr std::string_view HEXADECIMAL = "0123456789ABCDEFabcdef";

    static const FormatProvider& InvariantFormatter();
    /// The provider must outlive its use; null restores the default.
    static void SetInvariantFormatter(const FormatProvider* provider);
    static Encoding DefaultEncoding();
    /// Nothing restores UTF-8.
    static void SetDefaultEncoding(std::optional<Encoding> encoding);

    static bool IsEmpty(std::optional<std::string_view> str) { return !str || str->empty(); }
    static std::string Coerce(std::optional<std::string_view> str) { return std::string(str.value_or("")); }
    static std::optional<std::string> NullCoerce(std::optional<std::string_view> str);

    /// The fewest digits that read back as the same number: "1", "0.1", "1E+20", "1E-05", "NaN", "-Infinity".
    static std::string ToInvariant(double value);
    static std::string ToInvariant(float value);
    static std::string ToInvariant(DateTime value) { return value.ToString(); }
    /// A bool is "True" or "False".
    template <std::integral T>
    static std::string ToInvariant(T value) {
        if constexpr (std::same_as<T, bool>) return value ? "True" : "False";
        if constexpr (std::same_as<T, char>) return std::string(1, value);
        return std::to_string(value);
    }
    static std::string ToInvariant(std::string_view value) { return std::string(value); }
    static std::string ToInvariantLower(const auto& value) { return Lower(ToInvariant(value)); }
    static std::string ToInvariantUpper(const auto& value) { return Upper(ToInvariant(value)); }
    static std::string ToInvariantUpper(bool value) { return ToInvariant(value); }

    /// `format` is "R" (as ToInvariant), "G9" (so many digits), "F1" (so many decimals), or a picture such as "0.# ",
    /// where 0 is a digit, # a digit that is left out when zero, and the text around them is kept.
    static std::string FormatNumber(double value, std::string_view format, const FormatProvider* provider = nullptr);
    static std::string FormatBytesKibi(std::int64_t bytes, std::string_view decimalFmt = "0.# ");
    static std::string FormatBytesSI(std::int64_t bytes, std::string_view decimalFmt = "0.# ");

    /// Without a byte-order mark.
    static std::string ToBytes(std::string_view str, Encoding encoding = DefaultEncoding());
    /// Bad bytes read as U+FFFD.
    static std::string FromBytes(std::string_view bytes, Encoding encoding = DefaultEncoding());
    static std::string ToBase64(std::string_view str, Encoding encoding = DefaultEncoding());
    /// Throws FormatException.
    static std::string FromBase64(std::string_view str, Encoding encoding = DefaultEncoding());

    /// 32 lower-case hexadecimal digits.
    static std::string MakeGUID();
    /// Such as "-0530".
    static std::string MakeISOTimezone(TimeSpan offset);
    /// The upper-case code of a system language (10 is "EN"); empty for a number that names none.
    static std::string MakeISO6391(int lang);

    /// Orders two texts as if `ignoreChars` were in neither.
    static int Compare(std::string_view a, std::string_view b, std::string_view ignoreChars);
    static int CompareIgnoreWhitespace(std::string_view a, std::string_view b) { return Compare(a, b, WHITESPACES); }
    static bool AreEqualIgnoreWhitespace(std::string_view a, std::string_view b) {
        return CompareIgnoreWhitespace(a, b) == 0;
    }
    /// An empty text passes only for an empty set.
    static bool ContainsOnly(std::string_view str, std::string_view presortedChars);
    static int CountAny(std::string_view str, std::string_view chars);
    static int CountDigits(std::string_view str);
    /// The longest run of digits; a full stop neither counts nor ends a run.
    static int CountContiguousDigits(std::string_view str);

    /// "m_playerName" becomes "Player Name".
    static std::string ExpandCamelCase(std::string_view str);
    /// Drops each opening tag together with the next closing one. Pairs do not nest, and an unclosed tag stays.
    static std::string RemoveHypertextTags(std::string_view text);

    /// What AppendSignature needs to know of a parameter.
    struct Parameter {
        enum class Passing { Value, Ref, In, Out };

        std::string_view name;
        Passing passing = Passing::Value;
        bool isArray = false;
        bool hasDefault = false;
    };
    struct Signature {
        const std::type_info& declaringType;
        /// That of an anonymous function begins with its enclosing method's, in angle brackets.
        std::string_view name;
        std::span<const Parameter> parameters;
    };

    /// Such as "Foo.Bar(a, [b,] [c])".
    static std::string& AppendSignature(std::string& builder, const Signature& method);
    static void AppendParameterName(std::string& builder, const Parameter& parameter, bool comma);

private:
    static std::string Lower(std::string_view text);
    static std::string Upper(std::string_view text);
};

}  // namespace core
