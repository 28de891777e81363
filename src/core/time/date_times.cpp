/*
 * Turns DateTime values into text, Unix and spreadsheet counts and stored preferences, and reads
 * the text and the preferences back. Each text form uses one fixed pattern for both writing and
 * reading. The Unix counts in milliseconds, seconds and days all derive from ToUnixTicks, and the
 * only lasting state touched here is the engine's preferences.
 */
#include "core/time/date_times.h"

#include <fmt/format.h>

#include "core/foundation/exceptions.h"
#include "core/foundation/integers.h"
#include "core/text/parsing.h"
#include "engine/storage/preferences.h"

namespace core {

namespace {

constexpr std::string_view Iso8601 = "yyyy-MM-dd'T'HH:mm:ss.fffffffK";
constexpr std::string_view Rfc1123 = "ddd, dd MMM yyyy HH:mm:ss 'GMT'";

// Turns an empty result of TryParseExact into an exception that quotes both the text and the
// pattern.
DateTime ParseExact(std::string_view text, std::string_view pattern) {
    if (const auto time = DateTime::TryParseExact(text, pattern)) return *time;
    throw FormatException(fmt::format("\"{}\" is no date of the form {}.", text, pattern));
}

}  // namespace

std::string DateTimes::ToISO8601(DateTime time) {
    return time.ToString(Iso8601);
}

DateTime DateTimes::FromISO8601(std::string_view text) {
    return ParseExact(text, Iso8601);
}

std::string DateTimes::ToRFC1123(DateTime time) {
    return time.ToString(Rfc1123);
}

DateTime DateTimes::FromRFC1123(std::string_view text) {
    return ParseExact(text, Rfc1123);
}

std::int64_t DateTimes::ToUnixTicks(DateTime time) {
    return time == DateTime() ? 0 : (time.ToUniversalTime() - Epoch).Ticks();
}

// 15,000 ticks of 100 ns past Epoch give 1.5.
double DateTimes::ToUnixMillis(DateTime time) {
    return TimeSpan(ToUnixTicks(time)).TotalMilliseconds();
}

double DateTimes::ToUnixSeconds(DateTime time) {
    return TimeSpan(ToUnixTicks(time)).TotalSeconds();
}

double DateTimes::ToUnixDays(DateTime time) {
    return TimeSpan(ToUnixTicks(time)).TotalDays();
}

double DateTimes::ToSpreadsheetDays(DateTime time) {
    return time < SpreadsheetEpoch ? 0 : (time.ToUniversalTime() - SpreadsheetEpoch).TotalDays();
}

void DateTimes::SetPrefs(DateTime value, const std::string& key) {
    engine::Preferences::SetString(key, Integers::ToHexString(value.ToBinary()));
}

// `value` is overwritten on failure too, so a fallback placed there beforehand does not survive
// the call.
bool DateTimes::TryGetPrefs(const std::string& key, DateTime& value) {
    std::optional<DateTime> stored;
    if (std::int64_t binary; Parsing::TryParseHex(engine::Preferences::GetString(key), binary)) {
        stored = DateTime::FromBinary(binary);
    }
    value = stored.value_or(DateTime());
    return stored.has_value();
}

DateTime DateTimes::GetPrefs(const std::string& key) {
    DateTime value;
    // The result is dropped, so a missing key and a stored default DateTime look alike here;
    // TryGetPrefs tells them apart.
    TryGetPrefs(key, value);
    return value;
}

}  // namespace core
