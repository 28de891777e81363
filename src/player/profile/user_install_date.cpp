/*
 * Reads and records two install dates that LocalUser holds; a stored value of zero or below counts
 * as not yet recorded.
 */
#include "player/profile/user_install_date.h"

#include "app/time/game_time.h"
#include "app/time/server_time_feature.h"
#include "core/time/date_times.h"
#include "player/profile/local_user.h"

namespace player {
namespace {

constexpr std::int64_t TicksPerSecond = core::TimeSpan::TicksPerSecond;

}  // namespace

std::int64_t UserInstallDate::InstallDate() {
    return LocalUser::InstallDate();
}
std::int64_t UserInstallDate::InstallDateServerTimestamp() {
    return LocalUser::InstallDateServerTimestamp();
}
std::int64_t UserInstallDate::InstallDateInSeconds() {
    return InstallDate() / TicksPerSecond;
}
std::int64_t UserInstallDate::SecondsSinceInstallDate() {
    // Each side is cut to whole seconds first, so an install at 1.9 s read at 2.1 s gives 1.
    return app::GameTime::Ticks() / TicksPerSecond - InstallDateInSeconds();
}

std::int64_t UserInstallDate::ServerEpochTimestamp() {
    const std::int64_t ticks = InstallDateServerTimestamp();
    // The upper bound keeps ticks beyond the range of a DateTime out of the constructor below.
    if (ticks <= 0 || ticks > core::DateTime::MaxValue.Ticks()) return 0;
    return core::DateTimes::ToUnixSeconds(core::DateTime(ticks, core::DateTimeKind::Local));
}

void UserInstallDate::SetInstallDate() {
    if (InstallDate() <= 0) LocalUser::SetInstallDate(app::GameTime::Ticks());
}

void UserInstallDate::SetInstallDateServerTimestamp() {
    if (InstallDateServerTimestamp() > 0) return;
    LocalUser::SetInstallDateServerTimestamp(app::GameTime::ServerTimeNowWithTimezoneOffset().Ticks());
}

void UserInstallDate::SetKnownDates() {
    SetInstallDate();
    // Without a fetched server time that date stays unset, so a later call can still record it.
    if (app::ServerTimeFeature::HasFetchedTimestamp()) SetInstallDateServerTimestamp();
}

}  // namespace player
