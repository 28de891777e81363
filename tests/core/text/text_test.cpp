/*
 * Pins down the text layer through tables of input and expected output: number formatting,
 * encodings, tag removal, buffer reuse, number, zone and colour parsing, version comparison and
 * readable type names. Parsers report failure through their return value and reset their output,
 * so the loops check both. A randomised test feeds short odd strings to many of the parsers
 * together to show that none throws. The tests are independent, apart from the string builder's
 * pool, which is shared by the whole process.
 */
#include <cmath>
#include <random>
#include <sstream>

#include <gmock/gmock.h>

#include "core/collections/hash_map.h"
#include "core/foundation/colors.h"
#include "core/foundation/exceptions.h"
#include "core/foundation/type_members.h"
#include "core/json/json.h"
#include "core/text/parsing.h"
#include "core/text/recycled_string_builder.h"
#include "core/text/serial_version.h"
#include "core/text/string_stream.h"
#include "core/text/strings.h"
#include "core/time/time_interval.h"
#include "engine/describe/type_of.h"

namespace core {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Texts = std::initializer_list<std::pair<const char*, const char*>>;

// Subject of the type tests at the end. The description lists names and instances but leaves out
// legacy, which is marked obsolete just below.
struct Outer {
    struct Inner {};

    static inline int instances = 4;
    std::vector<std::string> names;
    int legacy = 0;

    DESCRIBE(Outer, (), names, instances)
};

}  // namespace

// The unnamed namespace is closed first because a specialization must be declared in a namespace
// that encloses its template. It also has to come before the first use of this value, or the
// program is ill-formed.
template <>
inline constexpr bool HasAttribute<&Outer::legacy, Obsolete> = true;

namespace {

TEST(Strings, WritesNumbers) {
    // Plain digits are used from 1e-4 up to at least 1e14, exponents at 1e-5 and 1.5e15. The 0.1f
    // entry is widened to double here and shows the digits of the nearest float.
    const std::pair<double, const char*> shortest[] = {{1, "1"},
                                                       {-0.25, "-0.25"},
                                                       {1e-4, "0.0001"},
                                                       {1e-5, "1E-05"},
                                                       {1e14, "100000000000000"},
                                                       {1.5e15, "1.5E+15"},
                                                       {0.1f, "0.10000000149011612"},
                                                       {-INFINITY, "-Infinity"}};
    for (const auto& [number, text] : shortest) EXPECT_EQ(Strings::ToInvariant(number), text);
    // The float overload looks for the shortest text that identifies a float, so the same value
    // prints as 0.1.
    EXPECT_EQ(Strings::ToInvariant(0.1f), "0.1");
    EXPECT_EQ(Strings::ToInvariantLower(true), "true");

    const FormatProvider german{","};
    // 0.25 is exact in binary, so this is a true tie, and it rounds away from zero.
    EXPECT_EQ(Strings::FormatNumber(0.25, "F1", &german), "0,3");
    // A negative number that rounds to zero loses its sign.
    EXPECT_EQ(Strings::FormatNumber(-0.01, "F1"), "0.0");
    // The x is literal text and the sign goes after it. Two integer digits are padded with zeros,
    // and the second decimal appears only when it is needed.
    EXPECT_EQ(Strings::FormatNumber(-1.5, "x00.0#"), "x-01.5");
    EXPECT_EQ(Strings::FormatNumber(0.1f, "G9"), "0.100000001");
    EXPECT_EQ(Strings::FormatBytesKibi(4990), "4990 B");
    // 5000 / 1024 is 4.88, shown as 4.9. The switch from bytes to KiB lies between 4990 and 5000,
    // not at 1024.
    EXPECT_EQ(Strings::FormatBytesKibi(5000), "4.9 KiB");
    EXPECT_EQ(Strings::FormatBytesKibi(1'200'000), "1.1 MiB");
    EXPECT_EQ(Strings::FormatBytesSI(3'000'000'000), "3 GB");
    EXPECT_EQ(Strings::MakeISOTimezone(TimeSpan(-5, -30, 0)), "-0530");
    EXPECT_EQ(Strings::MakeISO6391(41) + Strings::MakeISO6391(42) + Strings::MakeISO6391(10), "ZH-TWEN");
}

TEST(Strings, ConvertsEncodings) {
    EXPECT_EQ(Strings::ToBase64("é"), "w6k=");
    // The length is passed explicitly because the second byte is zero, where a plain C string
    // would end.
    EXPECT_EQ(Strings::ToBytes("é", Encoding::Utf16), std::string("\xE9\0", 2));
    // The text decodes to the single byte E9, which is é in Latin-1 and becomes two bytes in the
    // UTF-8 result.
    EXPECT_EQ(Strings::FromBase64("6Q==", Encoding::Latin1), "é");
    EXPECT_EQ(Strings::FromBytes("a\xFF"), "a\uFFFD");
    EXPECT_EQ(Strings::FromBase64(""), "");
    // The padding sign is required; the same text with it decodes to é.
    EXPECT_THROW(Strings::FromBase64("w6k"), FormatException);
}

TEST(Strings, InspectsAndRewrites) {
    EXPECT_TRUE(Strings::AreEqualIgnoreWhitespace(" a\tb\n", "ab"));
    // Whitespace is skipped, so b meets e, and the result is their distance, -3.
    EXPECT_EQ(Strings::CompareIgnoreWhitespace("a b", "ae"), -3);
    EXPECT_EQ(Strings::CompareIgnoreWhitespace("abc", "a "), 1);
    EXPECT_FALSE(Strings::ContainsOnly("12z", Strings::DIGITS) || Strings::ContainsOnly("", Strings::DIGITS));
    // Counts characters, not bytes: each é takes two bytes in UTF-8.
    EXPECT_EQ(Strings::CountAny("éaé", "é"), 2);
    EXPECT_EQ(Strings::CountDigits("1a٣"), 2);
    // Dots do not break a run of digits but a letter does, so 1.2.345 counts 1 + 1 + 3 = 5.
    EXPECT_EQ(Strings::CountContiguousDigits("12a1.2.345"), 5);

    // A prefix such as m_ or k is dropped unless nothing would remain. A space goes before a
    // capital that follows a small letter or a digit, so the run of capitals in XMLReader stays
    // whole.
    for (const auto& [name, words] : Texts{{"m_playerName", "Player Name"},
                                           {"kMaxSize", "Max Size"},
                                           {"myValue2Go", "My Value2 Go"},
                                           {"XMLReader", "XMLReader"},
                                           {"value_count", "Value count"},
                                           {"m_", "m_"}}) {
        EXPECT_EQ(Strings::ExpandCamelCase(name), words);
    }
    // An opening tag is paired with the first closing tag after it, whatever its name. In the
    // nested case <b> goes together with </i>, leaving <i>x</b>. Tags without a partner stay.
    for (const auto& [marked, plain] : Texts{{"a<b>c</b>d<i>e</i><", "acde<"},
                                             {"</b>x", "</b>x"},
                                             {"<b><i>x</i></b>", "<i>x</b>"},
                                             {"1 <b>open", "1 <b>open"}}) {
        EXPECT_EQ(Strings::RemoveHypertextTags(marked), plain);
    }
}

TEST(RecycledStringBuilder, KeepsFourBuffersOfBoundedSize) {
    using Pool = RecycledStringBuilder;
    // Empties the pool first, so that buffers left by earlier work cannot affect the capacities
    // below.
    for (int i = 0; i < 4; ++i) Pool::Borrow();
    for (const int size : {200'000, 100, 200, 300, 400}) Pool::Return(std::string(size, 'x'));
    std::vector<std::size_t> capacities;
    for (int i = 0; i < 4; ++i) capacities.push_back(Pool::Borrow().capacity());
    // The last buffer returned comes out first. The fifth, of 400, found the pool full and was
    // dropped, and the one of 200,000 was cut down to the size limit.
    EXPECT_THAT(capacities, ElementsAre(300, 200, 100, Pool::MAX_RET_BOB_SIZE));

    Pool("old text", 5000).Dispose();
    EXPECT_EQ(*Pool("new"), "new");
    // The same large buffer comes round again: the temporary in the line above gave it back when
    // it was destroyed.
    EXPECT_GE(Pool()->capacity(), 5000u);
    Pool::OnLowMemory();
    EXPECT_LT(Pool()->capacity(), 100u);
}

TEST(StringStream, WritesToEitherSinkUntilDisposed) {
    const auto check = [](StringStream stream) {
        stream.Put("ab");
        stream.Put('-', 3);
        EXPECT_EQ(stream.ToString(), "ab---");
        stream.Dispose();
        EXPECT_THROW(stream.Put('x'), InvalidOperationException);
    };
    std::ostringstream writer;
    check(StringStream::ForBuilder());
    check(StringStream::ForWriter(writer));
}

TEST(Parsing, ReadsNumbersAsPeopleWriteThem) {
    // Parentheses or a trailing minus negate, but two signs are refused. A fraction is accepted if
    // the exponent makes the value whole, as in 1.25e2 = 125. The limits are exact: -2147483648
    // fits and 2147483648 does not.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {" 1,000 ", 1000},  {"(5)", -5},     {"5-", -5},      {"¤+7", 7},
        {"1.0", 1},         {"1.25e2", 125}, {"0e999999", 0}, {"-2147483648", -2147483648},
        {"2147483648", {}}, {"1.5", {}},     {"-5-", {}},     {",5", {}},
        {"1e", {}},         {"", {}}};
    for (const auto& [text, expected] : cases) {
        // Starts at 99 so that the check for 0 proves a failed parse overwrites the output.
        int number = 99;
        EXPECT_EQ(Parsing::TryParseInt32(text, number), expected.has_value()) << text;
        EXPECT_EQ(number, expected.value_or(0)) << text;
    }
    float real = 0;
    EXPECT_TRUE(Parsing::TryParseFloat("(1,234.5)", real) && real == -1234.5f);
    // A value too small for a float becomes zero and succeeds, whereas one too large fails.
    EXPECT_TRUE(Parsing::TryParseFloat("1e-99", real) && real == 0);
    EXPECT_FALSE(Parsing::TryParseFloat("1e99", real));

    int number = 0, end = 0;
    // Eight hex digits fill all 32 bits, so the top bit makes the result negative.
    EXPECT_TRUE(Parsing::TryParseHex("FFFFffff", number) && number == -1);
    EXPECT_FALSE(Parsing::TryParseHex("0x1", number));
    EXPECT_TRUE(Parsing::TryParseNextIndex("a[3][4]", number) && number == 3);
    // The end output is the position of the bracket, so the first five characters are the name
    // before it.
    EXPECT_TRUE(Parsing::TryParseLastIndex("items[12]", number, end) && number == 12 && end == 5);
    for (const char* text : {"items[]", "items[-1]", "[", ""}) EXPECT_FALSE(Parsing::TryParseLastIndex(text, number));
    // The number is 2^32 + 1, which would wrap to 1 in 32 bits; the call returns 0 instead.
    EXPECT_EQ(Parsing::PartialParsePositive("4294967297", 0, 10, 2147483647, number), 0);
    std::string_view line;
    // Lines are split at the line feed alone, so the carriage return stays in the result. The
    // first line is skipped because its length is 1.
    EXPECT_TRUE(Parsing::FindLine(
                    "a\nbc\r\nde", [](auto l) { return l.size() > 1; }, line) &&
                line == "bc\r");
}

TEST(Parsing, ReadsZoneOffsets) {
    // Minutes above 59 are ignored, so 05:75 gives 5 * 60 = 300, while 13:01 gives 13 * 60 + 1 =
    // 781. Without a colon, +530 is refused and -0330 is read as hours and minutes.
    const std::pair<const char*, std::optional<int>> cases[] = {{"+05:30", 330}, {"-0330", -210}, {"UTC+8", 480},
                                                                {"05:75", 300},  {"13:01", 781},  {"+530", {}},
                                                                {"a-b5", {}},    {"UTC", {}}};
    for (const auto& [text, minutes] : cases) {
        TimeSpan offset(1);
        EXPECT_EQ(Parsing::TryParseTimezoneOffset(text, offset), minutes.has_value()) << text;
        EXPECT_EQ(offset.TotalMinutes(), minutes.value_or(0)) << text;
    }
}

TEST(Parsing, ReadsColours) {
    // Short forms double their digits, so F008 becomes FF000088. Missing colour channels become 00
    // and missing alpha FF, and an unreadable pair such as zz counts as 00. With fewer than two
    // digits the result is magenta, FF00FFFF.
    for (const auto& [text, hex] : Texts{{"#FCEB48FF", "FCEB48FF"},
                                         {"#F008", "FF000088"},
                                         {"#fff", "FFFFFFFF"},
                                         {"0x12", "120000FF"},
                                         {"FF00zz", "FF0000FF"},
                                         {"nonsense", "000000FF"},
                                         {"0x1", "FF00FFFF"},
                                         {"", "FF00FFFF"}}) {
        EXPECT_EQ(Colors::ToHex(Colors::FromHex(text)), hex) << text;
    }
}

TEST(Parsing, NoTextMakesAParserThrow) {
    // The last bytes are the currency sign in UTF-8 and FF, which is not valid UTF-8. Since bytes
    // are drawn one at a time, broken sequences occur as well.
    constexpr std::string_view Alphabet = "0019.,-+()eE[]:#x vfsWinAPI-</>\xC2\xA4\xFF";
    // The standard fixes this generator's output for a given seed, so a failing text turns up
    // again on the next run.
    std::mt19937 random(5);
    for (int round = 0; round < 20000; ++round) {
        // Lengths run from 0 to 8, so the empty text is covered too.
        std::string text(random() % 9, ' ');
        for (char& c : text) c = Alphabet[random() % Alphabet.size()];
        std::int64_t wide;
        float real;
        int index;
        std::vector<std::pair<std::string, int>> parts;
        ASSERT_NO_THROW({
            Parsing::TryParseInt64(text, wide);
            Parsing::TryParseFloat(text, real);
            Parsing::TryParseTimezoneOffset(text, real);
            Parsing::TryParseNextIndex(text, index);
            Parsing::TryParseLastIndex(text, index);
            Colors::FromHex(text);
            TimeInterval::SmolParse(text).ToString(TimeInterval::Units::Seconds, text);
            SerialVersion(text).SplitParts(parts);
            SerialVersion::ExtractOSVersion("Win " + text).ToSemverString();
            Strings::RemoveHypertextTags(text);
            DateTime::TryParseExact(DateTime::MaxValue.ToString(text), text);
        }) << text;
    }
}

TEST(SerialVersion, SplitsTextIntoNumbersAndTag) {
    const struct {
        // An empty part, as in 1..2-, and the last part of 1.2.3a read as -1. The semver form
        // fills up to three numbers with zeros, so 1.2b4 becomes 1.2.0b4.
        const char *text, *numbers, *tag, *semver;
    } cases[] = {{"v1.2.3-beta2", "1.2.3", "beta2", "1.2.3-beta2"},
                 {"1.2b4", "1.2", "4", "1.2.0b4"},
                 {"1.2.3a", "1.2.-1", "", "1.2.-1"},
                 {"1..2-", "1.-1.2", "", "1.-1.2"},
                 {"beta", "1", "", "1.0.0"},
                 {" v ", "", "", "0.0.0"}};
    for (const auto& [text, numbers, tag, semver] : cases) {
        const SerialVersion version(text);
        EXPECT_EQ(version.ToString(true), numbers);
        EXPECT_EQ(version.Tag(), tag);
        EXPECT_EQ(version.ToSemverString(), semver);
    }
    std::vector<std::pair<std::string, int>> parts;
    SerialVersion("OS 1.x-rc").SplitParts(parts);
    // The second value marks the kind of part: 0 for a number, -1 for other text and -9 for the
    // tag.
    EXPECT_THAT(parts, ElementsAre(Pair("OS ", -1), Pair("1", 0), Pair("x", -1), Pair("-rc", -9)));
    // The last field holds two numbers of 16 bits: 0x10005 is 1 in the high half and 5 in the low
    // half.
    EXPECT_EQ(SerialVersion(SerialVersion::SystemVersion{1, 2, 3, 0x10005}).ToString(), "1.2.3.1.5");
}

TEST(SerialVersion, ComparesByNumberAndThenByTag) {
    using Version = SerialVersion;
    EXPECT_EQ(Version("1.2.3.4"), Version("1.2.3.4.0"));
    // Versions that compare equal must hash equally, so trailing zeros may not affect the hash.
    EXPECT_EQ(Version("1.2.3.4").GetHashCode(), Version("1.2.3.4.0").GetHashCode());
    // Parts are compared as numbers: 2 is less than 10, though as text it would sort after it.
    EXPECT_LT(Version("1.2.3"), Version("1.10"));
    // A double dash puts a tag before the plain version, while a single dash, as in the next line,
    // puts it after.
    EXPECT_LT(Version("1--pre"), Version("1"));
    EXPECT_LT(Version("1"), Version("1-rc"));
    EXPECT_TRUE(Version().Equals(nullptr) && !Version::None.Equals(nullptr));
}

TEST(SerialVersion, ComesFromDescriptionsAndJson) {
    // The Windows build number in parentheses replaces the short one, Android keeps its API level,
    // and Linux loses its name. Blank text falls back to 1.
    for (const auto& [description, text] : Texts{{"Windows 10  (10.0.19045) 64bit", "Windows 10.0.19045"},
                                                 {"Mac OS X 10.15.7", "MacOSX 10.15.7"},
                                                 {"Android OS 13 / API-33 (TP1A)", "Android API-33 (TP1A)"},
                                                 {"Linux 6.8.0", "6.8.0"},
                                                 {" ", "1"}}) {
        EXPECT_EQ(SerialVersion::ExtractOSVersion(description).ToString(), text);
    }
    SerialVersion version;
    EXPECT_TRUE(version.ReadJson(7) && version.Major() == 7);
    EXPECT_FALSE(version.ReadJson(JsonMap{}));
    EXPECT_TRUE(version.ReadJson(JsonMap{{"m_String", "2-\"q\""}}));
    // The quotes inside the tag are escaped again on writing.
    EXPECT_EQ(version.WriteJson(), R"("2-\"q\"")");
}

TEST(TypeMembers, NamesTypesReadably) {
    EXPECT_EQ(TypeMembers::NiceName<std::uint8_t[3]>(), "byte[]");
    EXPECT_EQ(TypeMembers::NiceName<Outer::Inner*>(), "Outer.Inner*");
    // The arguments of an enclosing template stay with that type, ahead of the nested name.
    EXPECT_EQ((TypeMembers::NiceName<HashMap<int, std::string>::Enumerator>()), "HashMap<int,string>.Enumerator");
    // Defaulted template arguments, such as the comparator and the allocators, are left out.
    EXPECT_EQ((TypeMembers::NiceName<std::map<std::uint64_t, std::vector<std::int8_t>>>()), "map<ulong,vector<sbyte>>");

    using Parameter = Strings::Parameter;
    const Parameter parameters[] = {
        {"a", Parameter::Passing::Out, true}, {.name = "b", .hasDefault = true}, {.name = "c", .hasDefault = true}};
    std::string text;
    // The qualifier before the method name is dropped. Brackets mark optional parameters, and the
    // comma stands inside them when another one follows.
    EXPECT_EQ(Strings::AppendSignature(text, {typeid(Outer), "IFoo.Bar", parameters}), "Outer.Bar(out a[], [b,] [c])");
    // AppendSignature adds to the text, so it has to be emptied between the two checks.
    text.clear();
    EXPECT_EQ(Strings::AppendSignature(text, {typeid(Outer::Inner), "<Bar>0", {}}), "Outer.Bar.<Anonymous>()");
}

TEST(TypeMembers, FindsFieldsAndMakesValues) {
    const engine::Field* field = nullptr;
    ASSERT_TRUE(TypeMembers::TryGetSerializableField(&engine::TypeOf<Outer>(), "names", field));
    EXPECT_EQ(TypeMembers::GetListElementType(field->type()), &engine::TypeOf<std::string>());
    EXPECT_FALSE(TypeMembers::TryGetField(nullptr, "names", field));

    int number = 0;
    std::string text;
    EXPECT_TRUE(TypeMembers::TryGetStaticValue<Outer>("instances", number) && number == 4);
    // The field is an int, and it is not converted to fit a string.
    EXPECT_FALSE(TypeMembers::TryGetStaticValue<Outer>("instances", text));
    EXPECT_TRUE(TypeMembers::IsHidden<&Outer::legacy>() && !TypeMembers::IsHidden<&Outer::names>());
    // A vector is judged by its element type.
    EXPECT_TRUE(TypeMembers::IsEngineStruct<std::vector<Vec2>>() && !TypeMembers::IsEngineStruct<TimeSpan>());
    EXPECT_EQ(TypeMembers::ConstructWith<std::string>(5), "5");
    // No value can be made for this type, and the result turns into an empty optional.
    EXPECT_FALSE(std::optional<int>(TypeMembers::ConstructDefault<engine::Object>()));
}

}  // namespace
}  // namespace core
