/*
 * Writes the game's records as JSON text: analytics events through the JSON library, message
 * payloads through format templates. The templates take pieces that are already valid JSON, so
 * plain texts must pass through Quote first. Doubled braces in them stand for single ones.
 */
#include "sdk/halvane_extensions.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "analytics/analytics_event.h"
#include "engagement/notifications/notification.h"
#include "engagement/notifications/push_message.h"

namespace sdk {
namespace {

// Adds the quotation marks and the escapes. Invalid UTF-8 is replaced, where the library's default
// would throw.
std::string Quote(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string TitleAndBody(const std::string& title, const std::string& body) {
    return fmt::format(R"({{"title": {},"body": {}}})", Quote(title), Quote(body));
}

}  // namespace

std::string HalvaneExtensions::ToJson(const analytics::AnalyticsEvent& event) {
    const core::JsonMap members{{"Name", event.Name},
                                {"Category", event.Category},
                                {"EventData", event.EventData},
                                {"CustomerValueIncrease", event.CustomerValueIncrease}};
    return core::Json(members).Dump(true);
}

// The duration counts from this call: a trigger 90 seconds ahead gives 90.
std::string HalvaneExtensions::ToHalvaneMessagingJsonPayload(const engagement::Notification& notification) {
    const auto seconds =
        (notification.TriggerDateTime - core::DateTime::Now()).Ticks() / core::TimeSpan::TicksPerSecond;
    return fmt::format(R"("{{"localTrackingGuid":  {},"duration" : {},"payload" : {}}}")",
                       Quote(notification.UserInfo.TrackingUuid), seconds,
                       TitleAndBody(notification.Title, notification.Body));
}

std::string HalvaneExtensions::ToHalvaneMessagingJsonPayload(const engagement::PushMessage& message) {
    const auto& content = message.notification;
    // The second placeholder takes a whole member, name included, so it stands without a key of
    // its own.
    return fmt::format(R"("{{"payload" : {{"notification": {},{}}}}}")",
                       content ? TitleAndBody(content->title, content->body) : "null",
                       DictionaryToJsonString(message.data));
}

std::string HalvaneExtensions::DictionaryToJsonString(
    const std::vector<std::pair<std::string, std::string>>& dictionary) {
    if (dictionary.empty()) return R"("data": null)";
    std::vector<std::string> entries;
    for (const auto& [key, value] : dictionary) {
        // The pairs a=5 and b=hi give "data": {"a": 5,"b": "hi"}. A text that happens to be JSON,
        // such as 5 or true, therefore arrives as a number or a flag.
        entries.push_back(Quote(key) + ": " + (nlohmann::json::accept(value) ? value : Quote(value)));
    }
    return fmt::format(R"("data": {{{}}})", fmt::join(entries, ","));
}

}  // namespace sdk
