#include "analytics/awx/schema.h"

#include "analytics/awx/ashwing_cloud.h"
#include "analytics/awx/session_man.h"
#include "app/context/application_info.h"
#include "core/device/geo_ip.h"
#include "core/foundation/floats.h"
#include "core/runtime/kinvoke.h"
#include "core/text/strings.h"
#include "core/time/date_times.h"
#include "engine/app/application.h"
#include "engine/app/project.h"
#include "engine/base/strings.h"

namespace analytics::awx {

using core::DateTime;
using core::DeviceSpy;
using core::Json;
using core::JsonMap;
using engine::EnumName;

namespace {

template <class Key>
void Put(JsonMap& map, Key key, Json value) {
    map.Set(EnumName(key), std::move(value));
}

Json TextOrNull(const std::string& text) {
    return text.empty() ? Json() : Json(text);
}

std::int64_t WholeSeconds(core::TimeSpan span) {
    return core::Floats::Rounded(span.TotalSeconds());
}

JsonMap AppFacts() {
    using enum Schema::Base;
    JsonMap facts;
    Put(facts, library_ver, AshwingCloud::ClientVersion().ToSemverString(true));
    Put(facts, user_type, "known");
    Put(facts, app_ver, engine::Project::Current().version);
    Put(facts, platform, EnumName(app::BuildInfo::CurrentTargetPlatform()));
    Put(facts, bundle_id, TextOrNull(AshwingCloud::AppBundleID()));
    Put(facts, birth_date, UnixSeconds(AshwingCloud::SessionMan().BirthDay()));
    Put(facts, device_new, AshwingCloud::SessionMan().BornToday());
    return facts;
}

JsonMap DeviceFacts() {
    using enum Schema::Base;
    JsonMap facts;
    Put(facts, advertising_id, TextOrNull(DeviceSpy::IDFA()));
    Put(facts, google_advertising_id, TextOrNull(DeviceSpy::IDFA()));
    Put(facts, android_id, TextOrNull(DeviceSpy::IDFV()));
    Put(facts, install_uuid, DeviceSpy::UDID());
    Put(facts, device_uuid, DeviceSpy::UDID());
    Put(facts, brand, TextOrNull(DeviceSpy::Brand()));
    Put(facts, model, TextOrNull(DeviceSpy::Model()));
    Put(facts, os_ver, DeviceSpy::OSVersion().ToString(true));
    Put(facts, browser, TextOrNull(DeviceSpy::Browser()));
    Put(facts, carrier, TextOrNull(DeviceSpy::Carrier()));
    Put(facts, country, TextOrNull(engine::AsciiLower(DeviceSpy::CountryISOString())));
    Put(facts, language, engine::AsciiLower(DeviceSpy::LanguageISOString()));
    Put(facts, device_timezone, WholeSeconds(DeviceSpy::TimezoneOffset()));
    return facts;
}

}  // namespace

ValueMap Schema::DynamicBase() {
    using enum Base;
    ValueMap base;
    base.Set(EnumName(data_conn), &GetDataConnString);
    base.Set(EnumName(has_push), [] { return AshwingCloud::PushStyle() != PushDeliveryStyle::Disabled; });
    base.Set(EnumName(limit_advertising), &DeviceSpy::IsTrackingLimited);
    base.Set(EnumName(push_status), [] { return PushDeliveryStyles::ToValue(AshwingCloud::PushStyle()); });
    base.Set(EnumName(uuid), &core::Strings::MakeGUID);
    return base;
}

void Schema::InitBaseLog(bool overwrite) {
    JsonMap facts = AppFacts();
    facts.Merge(DeviceFacts());
    for (const auto& [key, value] : facts) {
        if (overwrite || !s_BaseLog.Contains(key)) s_BaseLog.Set(key, value);
    }
    s_BaseLog.values.RemoveNulls();
    if (!s_EagerMcBeaverLogs) return;
    for (const Log& log : *s_EagerMcBeaverLogs) log->Merge(s_BaseLog.values, overwrite);
    s_EagerMcBeaverLogs.reset();
}

void Schema::InitBaseLogOnce() {
    if (HasBeaverIssues()) InitBaseLog(false);
}

void Schema::OverrideBase(const std::string& key, LogValue value) {
    if (value.getter || !value.value.IsNull()) {
        s_BaseLog.Set(key, std::move(value));
    } else {
        s_BaseLog.Remove(key);
    }
}

Log Schema::MakeBaseLog(std::string_view type, DateTime timestamp) {
    const Log log = std::make_shared<JsonMap>(InternalPools::GetMap(BASE_SZ));
    if (s_EagerMcBeaverLogs) {
        s_EagerMcBeaverLogs->push_back(log);
    } else {
        log->Merge(s_BaseLog.values);
    }
    s_BaseLog.EvaluateGettersInto(*log);
    Put(*log, Base::type, type);
    Put(*log, Base::at, timestamp.ToString(SERVER_DATE_FORMAT_STRING));
    Put(*log, Base::at_millis, core::Floats::Rounded(core::DateTimes::ToUnixMillis(timestamp)));
    return log;
}

Log Schema::MakeEvent(const EventBuilder& builder, int nth) {
    const Log log = MakeBaseLog(LOGTYPE_EVENT, DateTime::UtcNow());
    Put(*log, Event::name, builder.EventName);
    Put(*log, Event::nth, nth);
    Put(*log, Base::session_uuid, AshwingCloud::SessionMan().Current().ID);
    if (builder.Attributes && builder.Attributes->Count() > 0)
        Put(*log, Extras::custom, builder.Attributes->Evaluate());
    if (builder.Dimensions) {
        JsonMap dimensions = builder.Dimensions->Evaluate();
        for (const auto& [key, value] : dimensions) s_Dimensions.Set(key, value);
        InternalPools::Return(std::move(dimensions));
    }
    ApplyCustomDimensions(*log);
    return log;
}

Log Schema::MakeSessionStart(const Session& curr, const Session& prev) {
    using enum SessionStart;
    const Log log = MakeBaseLog(LOGTYPE_SESSION_START, curr.LastNow());
    Put(*log, Base::session_uuid, curr.ID);
    Put(*log, first_session_today, prev.FirstStart() < curr.Today());
    Put(*log, session_started, UnixSeconds(curr.FirstStart()));
    if (prev || prev.ID) {
        Put(*log, last_session_ended, UnixSeconds(prev.ClosedAt()));
        Put(*log, last_session_started, UnixSeconds(prev.FirstStart()));
    }
    // A session that ended in a crash has no close time to count from.
    if (prev.Closed > 0) Put(*log, sec_since_last_session, WholeSeconds(curr.FirstStart() - prev.ClosedAt()));
    ApplyCustomDimensions(*log);
    return log;
}

Log Schema::MakeSessionClose(const Session& curr, const Session& prev) {
    using enum SessionClose;
    const Log log = MakeBaseLog(LOGTYPE_SESSION_CLOSE, curr.ClosedAt());
    Put(*log, Base::session_uuid, curr.ID);
    Put(*log, closed_at, curr.ClosedAt().ToString(SERVER_DATE_FORMAT_STRING));
    Put(*log, last_session_started, UnixSeconds(prev.FirstStart()));
    Put(*log, last_session_ended, UnixSeconds(prev.ClosedAt()));
    Put(*log, total_session_sec, WholeSeconds(curr.CalcDuration(curr.ClosedAt()).ToTimeSpan()));
    ApplyCustomDimensions(*log);
    return log;
}

void Schema::ApplyCustomDimensions(JsonMap& log) {
    log.Add(EnumName(Extras::custom_dimensions), s_Dimensions.MakeUntrackedMap());
}

std::string Schema::GetDataConnString() {
    switch (engine::Application::InternetReachability()) {
        case engine::Reachability::LocalNetwork: return "wifi";
        case engine::Reachability::CarrierData: return "cellular";
        case engine::Reachability::NotReachable: break;
    }
    return "none";
}

void Schema::SetupDeviceSpyListener() {
    StrikeDeviceSpyListener();
    s_DeviceSpyListener = DeviceSpy::LittleBirdie::OnCheepCheep.Add(&OnLittleBirdieCheeped);
}

void Schema::StrikeDeviceSpyListener() {
    DeviceSpy::LittleBirdie::OnCheepCheep.Remove(std::exchange(s_DeviceSpyListener, {}));
}

void Schema::OnLittleBirdieCheeped(std::string_view key, const Json& value) {
    using enum Base;
    const Json text = TextOrNull(value.AsText());
    const Json lowerText = TextOrNull(engine::AsciiLower(value.AsText()));
    const auto set = [](Base name, Json fact) { s_BaseLog.Set(EnumName(name), std::move(fact)); };
    const auto replace = [&](std::initializer_list<Base> names) {
        for (const Base name : names) {
            if (s_BaseLog.values.Contains(EnumName(name))) set(name, text);
        }
    };

    if (key == "CountryISOString") {
        set(country, lowerText);
        if (!lowerText.IsNull()) AshwingCloud::BackFillSchemaValue(EnumName(country), lowerText, false);
    } else if (key == "LanguageISOString") {
        set(language, lowerText);
    } else if (key == "TimezoneOffset") {
        set(device_timezone, value.IsNull() ? Json() : Json(WholeSeconds(core::TimeSpan(value.AsInt()))));
    } else if (key == "Carrier") {
        set(carrier, text);
    } else if (key == "Brand") {
        set(brand, text);
    } else if (key == "Model") {
        set(model, text);
    } else if (key == "Browser") {
        set(browser, text);
    } else if (key == "UDID") {
        replace({install_uuid, device_uuid});
    } else if (key == "IDFV") {
        replace({android_id});
    } else if (key == "IDFA") {
        replace({advertising_id, google_advertising_id});
    }
}

void Schema::RequestGeoIP(core::TimeInterval requestInterval) {
    if (std::exchange(s_IsAwaitingGeoIP, true)) return;
    const auto retry = [requestInterval] {
        s_IsAwaitingGeoIP = false;
        RequestGeoIP(requestInterval);
    };
    // The lookup delivers its own promise, and the country comes to us as a changed fact.
    const auto lookup = DeviceSpy::GeoIP::FetchIfStale(requestInterval, AshwingCloud::DEFAULT_WWW_TIMEOUT);
    lookup.Completed([lookup, retry] {
        s_IsAwaitingGeoIP = lookup.IsForgotten();
        if (!s_IsAwaitingGeoIP) return;
        core::KInvoke::AfterDelay(retry, AshwingCloud::RuntimeUploadInterval().AtLeast(core::TimeInterval::Second));
    });
}

void Schema::StaticInit() {
    StrikeDeviceSpyListener();
    s_BaseLog = DynamicBase();
    s_Dimensions = {};
    s_EagerMcBeaverLogs.emplace();
    s_IsAwaitingGeoIP = false;
}

}  // namespace analytics::awx
