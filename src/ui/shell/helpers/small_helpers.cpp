/*
 * Small stateless helpers that turn text or settings into plain values. Odd input yields a
 * fallback, NaN or 0, so callers should test for it. The phone-specific requests do nothing here
 * beyond logging an error.
 */
#include "ui/shell/helpers/small_helpers.h"

#include "analytics/analytics_manager.h"
#include "app/config/shared_app_config.h"
#include "app/context/application_info.h"
#include "engine/base/strings.h"
#include "engine/base/unicode.h"
#include "engine/storage/preferences.h"

namespace ui {

double FractionHelper::Parse(std::string_view text) {
    constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();
    text = engine::Trim(text);
    // Both are noted before the bars become spaces, since "3/4" and "3 4" look alike afterwards.
    // Trimming comes first, so blanks at the ends don't count.
    const bool hasBar = text.find_first_of("/\\") != text.npos;
    const bool hasSpace = text.find(' ') != text.npos;

    std::string spaced(text);
    std::ranges::replace_if(
        spaced, [](char c) { return c == '/' || c == '\\'; }, ' ');
    std::vector<double> numbers;
    for (const std::string_view piece : engine::Split(spaced, ' ')) {
        // An unreadable piece becomes NaN, which carries through the sums below: "x/4" gives NaN.
        if (!piece.empty()) numbers.push_back(engine::ParseNumber<double>(piece).value_or(NotANumber));
    }

    // "3/" also leaves one number, but its bar sends it on to NaN.
    if (numbers.size() == 1 && !hasBar) return numbers[0];
    if (numbers.size() == 2 && !hasSpace) return numbers[0] / numbers[1];
    // "1 1/2" leaves 1, 1 and 2, giving 1.5.
    if (numbers.size() == 3) return numbers[0] + numbers[1] / numbers[2];
    return NotANumber;
}

bool UnicodeHelper::ContainsNonLatinCharacter(std::string_view text) {
    // Decoding first compares whole characters, not UTF-8 bytes. Empty text gives false.
    return !std::ranges::all_of(engine::DecodeUtf8(text), IsCharacterLatin);
}

int FlightVersionHelper::FlightVersionForLogging() {
    const app::SharedAppConfig* config = app::SharedAppConfig::LocalConfig();
    const std::string syncedBy =
        engine::Preferences::GetString(analytics::AnalyticsPrefKeys::FlightsSyncedConfigAppVersionKey);
    // A null configuration also gives 0.
    return config && syncedBy == app::ApplicationInfo::Version ? config->FlightVersion : 0;
}

void iOSHelper::OpenAppSettings() {
    engine::LogError("OpenAppSettings is not implemented on this platform");
}

void iOSHelper::OpenGameCenterDashboard(int /*state*/) {
    engine::LogError("OpenGameCenterDashboard is not implemented on this platform");
}

}  // namespace ui
