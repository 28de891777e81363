#pragma once

#include <string_view>

namespace ui {

class FractionHelper {
public:
    /// "3", "3/4" or "1 1/2"; NaN for anything else.
    static double Parse(std::string_view text);
};

class UnicodeHelper {
public:
    /// From Basic Latin through the IPA extensions.
    static constexpr bool IsCharacterLatin(char32_t c) { return c < 0x2B0; }
    static bool ContainsNonLatinCharacter(std::string_view text);
};

class FlightVersionHelper {
public:
    /// 0 unless this version of the game fetched the configuration that is in use.
    static int FlightVersionForLogging();
};

/// Questions and requests meant for another kind of phone.
class iOSHelper {
public:
    static bool IsIpadDevice() { return false; }
    static bool IsiOSAppOnMac() { return false; }
    // These only log an error.
    static void OpenAppSettings();
    static void OpenGameCenterDashboard(int state);
};

}  // namespace ui
