#pragma once

#include <cstdint>

namespace player {

/// When this player began, by the device's clock and by the server's. The setters record a date only once, and leave
/// the saving to the next save.
class UserInstallDate {
public:
    /// Both in ticks.
    static std::int64_t InstallDate();
    static std::int64_t InstallDateServerTimestamp();
    /// Since the year 1.
    static std::int64_t InstallDateInSeconds();
    static std::int64_t SecondsSinceInstallDate();
    /// The server's date in Unix seconds; 0 when there is none.
    static std::int64_t ServerEpochTimestamp();

    static void SetInstallDate();
    static void SetInstallDateServerTimestamp();
    /// The device's date, and the server's if its time is known.
    static void SetKnownDates();
};

}  // namespace player
