#include "analytics/awx/session_man.h"

#include <algorithm>

#include "analytics/awx/ashwing_cloud.h"
#include "analytics/awx/awx_client_exception.h"
#include "core/device/device_spy.h"
#include "core/io/filesystem.h"
#include "core/runtime/promise.h"
#include "core/time/date_times.h"
#include "engine/app/application.h"
#include "engine/base/saturating.h"
#include "engine/base/strings.h"

namespace analytics::awx {

using core::DateTime;
using core::DateTimes;
using core::Filesystem;
using core::Konsole;

namespace {

std::optional<std::filesystem::file_time_type> LastWriteTime(const std::filesystem::path& file) {
    std::error_code error;
    const auto time = std::filesystem::last_write_time(file, error);
    return error ? std::nullopt : std::optional(time);
}

std::optional<DateTime> DateOfUnixSeconds(const core::Json& seconds) {
    constexpr std::int64_t Earliest = -DateTime::UnixEpochTicks / DateTimes::TicksPerSecond;
    constexpr std::int64_t Latest = (DateTime::MaxTicks - DateTime::UnixEpochTicks) / DateTimes::TicksPerSecond;
    if (!seconds.IsInt() || seconds.AsInt() < Earliest || seconds.AsInt() > Latest) return std::nullopt;
    return DateTimes::FromUnixTicks(seconds.AsInt() * DateTimes::TicksPerSecond);
}

}  // namespace

std::filesystem::path SessionMan::SerializedPath() {
    return AshwingCloud::DataDirectory() / "sm";
}

Session SessionMan::Previous() const {
    return HasRing() ? m_Sessions[(m_Index + MAX_RETAINED_SESSIONS - 1) % MAX_RETAINED_SESSIONS] : Session();
}

std::optional<Session> SessionMan::Find(std::string_view id) const {
    const auto found = std::ranges::find_if(
        m_Sessions, [id](const Session& session) { return session.ID && engine::EqualsIgnoringCase(*session.ID, id); });
    return found == m_Sessions.end() ? std::nullopt : std::optional(*found);
}

std::optional<Session> SessionMan::Find(int index) const {
    const auto found =
        std::ranges::find_if(m_Sessions, [index](const Session& session) { return session && session.Index == index; });
    return found == m_Sessions.end() ? std::nullopt : std::optional(*found);
}

bool SessionMan::BornToday() const {
    return DateTimes::IsToday(m_BirthDay);
}

SessionPair SessionMan::Start() {
    const DateTime now = DateTime::UtcNow();
    const bool isFirstOfRun = !std::exchange(m_AlreadyStarted, true);
    if (!TryDeserialize()) {
        DoFreshStart(now);
        return {Current(), {}};
    }
    Session& last = m_Sessions[m_Index];
    if (isFirstOfRun || last.IsClosedOrExpired(now)) {
        last.TryCloseAtPause(now);
        m_Index = (m_Index + 1) % MAX_RETAINED_SESSIONS;
        BeginSession(now, last.ID);
        return {Current(), last};
    }
    if (!last.TryResume(now)) Konsole::Error<AshwingCloud>("(state error) AWX tried to double Start() a session.");
    return {last, last};
}

void SessionMan::Pause(bool serialize) {
    if (DetectInitError()) return;
    if (!m_Sessions[m_Index].TryPause(DateTime::UtcNow())) {
        Konsole::Error<AshwingCloud>("(state error) AWX tried to double Pause() a session.");
    } else if (serialize && !TrySerialize()) {
        Konsole::Error<AshwingCloud>("(on Pause) AWX failed to serialize sessions via Plinth.Filesystem :(");
    }
}

std::optional<SessionPair> SessionMan::Close() {
    if (DetectInitError()) return std::nullopt;
    if (!m_Sessions[m_Index].TryClose(DateTime::UtcNow())) {
        Konsole::Error<AshwingCloud>("(state error) AWX tried to double Close() a session.");
    }
    if (!TrySerialize()) {
        Konsole::Error<AshwingCloud>("(on Close) AWX failed to serialize sessions via Plinth.Filesystem :(");
    }
    return SessionPair{Current(), Previous()};
}

int SessionMan::IncrementEventCounter() {
    return m_EventCount = engine::SaturatingAdd(m_EventCount, 1);
}

bool SessionMan::DetectInitError() const {
    if (HasRing()) return false;
    Konsole::Error<AshwingCloud>("(init error) we're still seeing the code stripping issue...");
    return true;
}

void SessionMan::DoFreshStart(DateTime now) {
    DateTime birthDay;
    if (!DateTimes::TryGetPrefs(PREFKEY_BIRTHDAY, birthDay)) {
        birthDay = now;
        DateTimes::SetPrefs(now, PREFKEY_BIRTHDAY);
    }
    m_BirthDay = birthDay.Ticks();

    const auto reply = AshwingCloud::Endpoints().GetUserBirthdate(core::DeviceSpy::UDID(), UnixSeconds(birthDay));
    reply.Succeeded(this, &SessionMan::ReceiveBirthdate);
    reply.AwaitRoutine();

    m_Index = 0;
    m_Sessions.assign(MAX_RETAINED_SESSIONS, {});
    BeginSession(now, std::nullopt);
}

void SessionMan::BeginSession(DateTime now, std::optional<std::string> previousID) {
    m_Sessions[m_Index] = Session(now, m_SessionCount, std::move(previousID));
    m_SessionCount = engine::SaturatingAdd(m_SessionCount, 1);
}

void SessionMan::ReceiveBirthdate(const std::string& response) {
    const std::string key = engine::EnumName(Schema::Base::birth_date);
    const core::Json seconds = core::Json::Parse(response)[key];
    const std::optional<DateTime> birthDay = DateOfUnixSeconds(seconds);
    if (!birthDay) {
        ReportMisuse(typeid(SessionMan), "ReceiveBirthdate(): response did not contain \"birth_date\"!");
        return;
    }
    DateTimes::SetPrefs(*birthDay, PREFKEY_BIRTHDAY);
    m_BirthDay = birthDay->Ticks();
    Schema::OverrideBase(key, seconds);
    Schema::OverrideBase(engine::EnumName(Schema::Base::device_new), BornToday());
}

/// Nothing is written or touched through a link, which could lead anywhere.
bool SessionMan::IsOwnFile(const std::filesystem::path& file) {
    if (Filesystem::IsFreeOfLinks(engine::Application::DataPath(), file)) return true;
    Konsole::WarnOnce(fmt::format("{} leads elsewhere through a link, so the sessions are not kept", file.string()));
    return false;
}

bool SessionMan::TrySerialize() {
    const std::filesystem::path file = SerializedPath();
    if (!IsOwnFile(file)) return false;
    m_SerializedWith = AshwingCloud::ClientVersion().ToString();
    if (!Filesystem::TryWriteJson(file, *this, false)) return false;
    m_LastWriteTime = LastWriteTime(file);
    if (!m_LastWriteTime) {
        Konsole::ErrorOnce(fmt::format("Wrote to path \"{}\" but could not fetch the FileInfo?", file.string()));
    }
    return true;
}

bool SessionMan::TryDeserialize() {
    const std::filesystem::path file = SerializedPath();
    if (!IsOwnFile(file)) return false;
    const auto writtenAt = LastWriteTime(file);
    if (!writtenAt) return false;
    if (writtenAt == m_LastWriteTime) return true;

    SessionMan stored;
    if (!Filesystem::TryReadJson(file, stored) || !stored.TryNormalizeRing()) {
        engine::LogWarning("The analytics session file {} is damaged; starting afresh", file.string());
        return false;
    }
    Assign(std::move(stored));
    Filesystem::TryTouch(file);
    m_LastWriteTime = LastWriteTime(file);
    return true;
}

bool SessionMan::TryNormalizeRing() {
    if (m_Index < 0 || m_Sessions.empty()) return false;
    m_Index %= static_cast<int>(m_Sessions.size());
    for (int i = MAX_RETAINED_SESSIONS; i <= m_Index; ++i) m_Sessions[i % MAX_RETAINED_SESSIONS] = m_Sessions[i];
    m_Index %= MAX_RETAINED_SESSIONS;
    m_Sessions.resize(MAX_RETAINED_SESSIONS);
    return m_Sessions[m_Index].HasBegun();
}

void SessionMan::Assign(SessionMan fromOther) {
    fromOther.m_AlreadyStarted = m_AlreadyStarted;
    *this = std::move(fromOther);
}

}  // namespace analytics::awx
