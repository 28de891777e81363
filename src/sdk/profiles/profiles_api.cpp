/*
 * Turns Java answers and profile messages into the SDK's own records. GetCurrentProfile asks Java
 * at once and hands the answer to ToCurrentProfile for conversion. Events take a slower path:
 * AddProfileEvent parses and queues them, and Tick later drains the queue, so listeners run on the
 * thread that ticks and not on the one that delivered the event.
 */
#include "sdk/profiles/profiles_api.h"

#include "sdk/android/android_java_converter.h"
#include "sdk/base/event_message.h"

namespace sdk {
namespace {

using engine::JavaObject;

struct TempProfile {
    std::string playerId;
    std::string handle;

    DESCRIBE(TempProfile, (), playerId, handle)
};

HalvaneResult<std::string> AskText(const JavaObject& profile, std::string_view method) {
    return AndroidJavaConverter::toHalvaneResult(profile.Call<JavaObject>(method), AndroidJavaConverter::ToText);
}

CurrentProfilePtr ToCurrentProfile(const JavaObject& data) {
    // The result is handed out as a CurrentProfile, which has no virtual functions, so reaching
    // the delegates takes a static cast. The shared pointer remembers the full type and destroys
    // the delegates with it.
    auto profile = std::make_shared<CurrentProfileImpl>();
    profile->PlayerID = data.Call<std::string>("getPlayerId");
    profile->Handle = data.Call<std::string>("getHandle");
    profile->PreferredLanguage = data.Call<std::optional<std::string>>("getPreferredLanguage");
    HvLog::LogF("GetCurrentProfile result is ID={0}, handle={1}, language={2}", profile->PlayerID, profile->Handle,
                profile->PreferredLanguage.value_or(""));
    // Captures a copy, because the parameter is gone when the delegate runs. Java is asked again
    // on each call.
    profile->gpidDelegate = [data] {
        auto id = AskText(data, "getLegacyGamerProfileId");
        if (!id.Error) HvLog::Log("legacyGamerProfileId=" + id.Data);
        return id;
    };
    profile->gamerAccessTokenDelegate = [data] {
        auto token = AskText(data, "getLegacyGamerAccessToken");
        // Logs only that the token was read, never its text.
        if (!token.Error) HvLog::Log("legacyGamerAccessToken was read");
        return token;
    };
    return profile;
}

}  // namespace

std::optional<Profile> ProfilesEventParser::ProfileFromEventMsg(std::string_view eventMsg) {
    const auto message = TryReadEventMessage<TempProfile>(eventMsg);
    if (!message) return std::nullopt;
    // Only the id is required: a message with an empty handle still gives a profile.
    if (message->playerId.empty()) {
        HvLog::Log("ProfileFromEventMsg missing required fields.");
        return std::nullopt;
    }
    return Profile{message->playerId, message->handle};
}

void ProfilesApi::AddProfileEvent(std::string_view hvEvent) {
    if (auto event = HalvaneEvent::Parse(hvEvent)) eventQueue.Enqueue(std::move(*event));
}

void ProfilesApi::DispatchProfileEventsToGameApp() {
    while (const auto event = eventQueue.TryDequeue()) {
        // The event has already left the queue when this throws; those behind it wait for the next
        // Tick.
        if (event->eventId != "onProfileUpdated") throw NotImplementedError(*event);
        EmitProfileChangedEvent(ProfilesEventParser::ProfileFromEventMsg(event->eventMsg));
    }
}

void ProfilesApi::EmitProfileChangedEvent(const std::optional<Profile>& profile) const {
    EmitRecord("onProfileUpdated ", profile, OnProfileUpdated);
}

HalvaneResult<CurrentProfilePtr> AndroidProfilesApi::GetCurrentProfile() {
    HvLog::Log("GetCurrentProfile");
    return AndroidJavaConverter::toHalvaneResult(hvgSdk.Call<JavaObject>("getCurrentProfile"), ToCurrentProfile);
}

NoOpProfilesApi::NoOpProfilesApi()
    : _editorCurrentProfile(std::make_shared<CurrentProfile>(CurrentProfile{{"0", "NoOp_player"}, "no-OP"})) {}

HalvaneResult<CurrentProfilePtr> NoOpProfilesApi::GetCurrentProfile() {
    HvLog::Log("GetCurrentProfile");
    return _editorCurrentProfile;
}

}  // namespace sdk
