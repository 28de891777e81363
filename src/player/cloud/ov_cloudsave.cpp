/*
 * Requests an account's cloud data and folds success and failure into one callback, which gets a
 * pointer to the result or null. Setup has to supply the hash calculator first; without it no
 * request is sent and the error callback runs before the call returns.
 */
#include "player/cloud/ov_cloudsave.h"

#include "app/context/application_info.h"
#include "app/net/hash_calculator.h"

namespace player {

void OVCloudsaveRequests::GetEncryptedUserStringData(const std::string& ovUserId, const std::string& token,
                                                     app::OVServerRequest::OnRequestSuccess success,
                                                     app::OVServerRequest::OnRequestError error) {
    constexpr int TimeoutSeconds = 15;
    // Goes down the same error path as a failed request, with code 0, so the caller of
    // GetUserShareData still gets its null.
    if (!_hashCalculator) return error("Google Play authentication not initialized", 0);

    // The id goes in twice, as ovUserId and as getDataForovUserId, so an account asks for its own
    // data.
    std::vector<app::QueryItem> items{{"appName", app::ApplicationInfo::CloudSaveAppName()},
                                      {"ovUserId", ovUserId},
                                      {"authToken", token},
                                      {"type", ServerTypeKey},
                                      {"getDataForovUserId", ovUserId},
                                      {"isFriends", "0"}};
    app::OVServerRequest(GetUserShareDataHost(), _hashCalculator, "ovUserId", std::move(items), TimeoutSeconds)
        .Execute(std::move(success), std::move(error));
}

std::string OVCloudsaveRequests::GetUserShareDataHost() {
    return app::BackendUrl("orvaneMultiplayer/getUserShareData.php");
}

void OVCloudsave::GetUserShareData(const std::string& ovUserId, const std::string& token,
                                   std::function<void(const core::JsonMap*)> requestCallback) {
    // The pointer leads to the request's own result, so a callback that needs the data later has
    // to copy it.
    OVCloudsaveRequests::GetEncryptedUserStringData(
        ovUserId, token, [requestCallback](const core::JsonMap& result) { requestCallback(&result); },
        [requestCallback](const std::string& reason, std::int64_t code) {
            engine::LogInfo("[LoginFlow] CloudSave: GetUserShareData failed. Reason: {} Code: {}", reason, code);
            requestCallback(nullptr);
        });
}

}  // namespace player
