#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "analytics/awx/dimension_map.h"
#include "analytics/awx/internal_pools.h"
#include "core/time/time_interval.h"
#include "engine/base/event.h"
#include "engine/describe/enum_names.h"

namespace analytics::awx {

class EventBuilder;
struct Session;

/// What a log holds. It keeps the base record, the facts about device and app that every log carries, and builds the
/// three kinds of log on it: session start, session close and event. An enumerator's name is its key on the wire.
class Schema {
public:
    // clang-format off
    enum class Base {
        advertising_id = 1, android_id, app_ver, at, at_millis, birth_date, brand, browser, bundle_id, carrier,
        city_name, country, data_conn, device_new, device_timezone, device_uuid, google_advertising_id, has_push,
        install_uuid, language, library_ver, limit_advertising, model, os_ver, platform, push_status, region,
        session_uuid, type, user_type, uuid
    };
    enum class Event { name = 32, nth };
    enum class SessionStart {
        first_session_today = 34, last_session_ended, last_session_started, sec_since_last_session, session_started
    };
    enum class SessionClose { last_session_ended = 35, last_session_started, closed_at = 39, total_session_sec = 42 };
    enum class Extras { custom = 43, custom_dimensions };
    // clang-format on
    DESCRIBE_NESTED_ENUM(Base, advertising_id, android_id, app_ver, at, at_millis, birth_date, brand, browser,
                         bundle_id, carrier, city_name, country, data_conn, device_new, device_timezone, device_uuid,
                         google_advertising_id, has_push, install_uuid, language, library_ver, limit_advertising, model,
                         os_ver, platform, push_status, region, session_uuid, type, user_type, uuid)
    DESCRIBE_NESTED_ENUM(Event, name, nth)
    DESCRIBE_NESTED_ENUM(SessionStart, first_session_today, last_session_ended, last_session_started,
                         sec_since_last_session, session_started)
    DESCRIBE_NESTED_ENUM(SessionClose, last_session_ended, last_session_started, closed_at, total_session_sec)
    DESCRIBE_NESTED_ENUM(Extras, custom, custom_dimensions)

    static constexpr std::size_t BASE_SZ = 57;
    static constexpr char LOGTYPE_SESSION_START[] = "s";
    static constexpr char LOGTYPE_SESSION_CLOSE[] = "c";
    static constexpr char LOGTYPE_EVENT[] = "e";
    static constexpr char SERVER_DATE_FORMAT_STRING[] = "yyyy-MM-dd HH:mm:ss";

    static DimensionMap& Dimensions() { return s_Dimensions; }

    /// True until the base record has been filled.
    static bool HasBeaverIssues() { return s_EagerMcBeaverLogs.has_value(); }
    /// Fills the base record, and completes the logs that were made without it.
    static void InitBaseLog(bool overwrite);
    static void InitBaseLogOnce();
    /// For all later logs. Null takes the key out.
    static void OverrideBase(const std::string& key, LogValue value);

    static Log MakeBaseLog(std::string_view type, core::DateTime timestamp);
    /// The builder's dimensions join the lasting ones.
    static Log MakeEvent(const EventBuilder& builder, int nth);
    // `prev` is the session before `curr`, or an empty one.
    static Log MakeSessionStart(const Session& curr, const Session& prev);
    static Log MakeSessionClose(const Session& curr, const Session& prev);

    static std::string GetDataConnString();

    /// From now on the base record follows the device's facts.
    static void SetupDeviceSpyListener();
    static void StrikeDeviceSpyListener();
    /// Has the country looked up if the stored one is older than the interval, and keeps trying while offline.
    static void RequestGeoIP(core::TimeInterval requestInterval);

    /// Back to how it is at launch.
    static void StaticInit();

private:
    static ValueMap DynamicBase();
    static void ApplyCustomDimensions(core::JsonMap& log);
    static void OnLittleBirdieCheeped(std::string_view key, const core::Json& value);

    static inline ValueMap s_BaseLog = DynamicBase();
    static inline DimensionMap s_Dimensions;
    /// The logs made before the base record was filled.
    static inline std::optional<Logs> s_EagerMcBeaverLogs{std::in_place};
    static inline engine::ListenerId s_DeviceSpyListener{};
    static inline bool s_IsAwaitingGeoIP = false;
};

}  // namespace analytics::awx
