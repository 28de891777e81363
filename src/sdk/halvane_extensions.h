#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sdk/base/halvane_result.h"
#include "sdk/base/result.h"

namespace analytics {
struct AnalyticsEvent;
}
namespace engagement {
struct Notification;
struct PushMessage;
}  // namespace engagement

namespace sdk {

/// Conversions between the game's records and what the SDK takes or gives.
class HalvaneExtensions {
public:
    template <class T>
    static Result<T, HalvaneError> ToResult(const HalvaneResult<T>& result) {
        return result.Error ? Result<T, HalvaneError>::Fail(*result.Error)
                            : Result<T, HalvaneError>::Success(result.Data);
    }

    /// Indented, for a crash breadcrumb.
    static std::string ToJson(const analytics::AnalyticsEvent& event);

    /// A payload is a JSON object between two quotation marks, which is how the Android side expects it.
    static std::string ToHalvaneMessagingJsonPayload(const engagement::Notification& notification);
    static std::string ToHalvaneMessagingJsonPayload(const engagement::PushMessage& message);
    /// The member "data". A value that is JSON goes in as it is, and any other as a text.
    static std::string DictionaryToJsonString(const std::vector<std::pair<std::string, std::string>>& dictionary);
};

}  // namespace sdk
