#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/awx/session.h"

namespace analytics::awx {

/// A session and the one before it.
struct SessionPair {
    Session current;
    Session previous;
};

/// The installation's last few sessions, its counters and its birth date, kept in a file between runs. Every launch
/// begins a new session.
class SessionMan {
public:
    static constexpr int MAX_RETAINED_SESSIONS = 4;
    static constexpr char PREFKEY_BIRTHDAY[] = "AWX.BirthDay";

    static std::filesystem::path SerializedPath();
    static bool IsOwnFile(const std::filesystem::path& file);

    // Empty before the first start.
    Session Current() const { return HasRing() ? m_Sessions[m_Index] : Session(); }
    Session Previous() const;
    std::optional<Session> Find(std::string_view id) const;
    std::optional<Session> Find(int index) const;

    /// When this installation was first seen, here or by the service.
    core::DateTime BirthDay() const { return core::DateTime::Clamped(m_BirthDay, core::DateTimeKind::Utc); }
    bool BornToday() const;

    /// Begins a session or resumes the paused one, in which case the two of the result are equal.
    SessionPair Start();
    void Pause(bool serialize);
    /// Ends the session now and writes the file. Nothing when no session was ever started.
    std::optional<SessionPair> Close();
    /// Gives the new count.
    int IncrementEventCounter();

    /// Adopts the birth date in the service's reply. A reply without a usable one is reported as non-fatal.
    void ReceiveBirthdate(const std::string& response);

private:
    bool HasRing() const { return m_Index >= 0 && m_Index < std::ssize(m_Sessions); }
    bool DetectInitError() const;
    void DoFreshStart(core::DateTime now);
    void BeginSession(core::DateTime now, std::optional<std::string> previousID);

    bool TrySerialize();
    bool TryDeserialize();
    /// Brings a ring that was read to its usual size; false when it holds no current session.
    bool TryNormalizeRing();
    void Assign(SessionMan fromOther);

    std::string m_SerializedWith;
    std::int64_t m_BirthDay = 0;
    int m_EventCount = 0;
    int m_SessionCount = 0;
    int m_Index = 0;
    std::vector<Session> m_Sessions;

    /// The file's, as last seen. While it stays the same there is no need to read.
    std::optional<std::filesystem::file_time_type> m_LastWriteTime;
    bool m_AlreadyStarted = false;

    DESCRIBE(SessionMan, (), m_SerializedWith, m_BirthDay, m_EventCount, m_SessionCount, m_Index, m_Sessions)
};

}  // namespace analytics::awx
