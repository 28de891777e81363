/*
 * Sends cloud saves over one shared service and keeps the upload time and the linked account in
 * the preferences. UploadEncryptedUserStringData stamps and wraps the data and queues it;
 * SendFirst sends the front entry, OnReply sorts success from failure, and Finish removes the
 * entry, starts the next and then tells the callers.
 */
#include "player/cloud/cloud_save_requests.h"

#include "app/auth/access_token.h"
#include "app/context/application_info.h"
#include "app/net/server_reply.h"
#include "app/time/game_time.h"
#include "engine/base/strings.h"
#include "engine/storage/preferences.h"
#include "player/cloud/ov_cloudsave.h"

namespace player {
namespace {

using engine::Preferences;

constexpr std::string_view UploadTimeKey = "cloudSaveUploadDate";
constexpr std::string_view LinkedUserKey = "playerPrefsLinkedOvUserId";

}  // namespace

void UpdateUserShareDataLargeInternal::UpdateUserShareDataLarge(std::string jsonData, std::string appName,
                                                                std::string ovUserId, std::string authToken,
                                                                std::string type, SuccessHandler successHandler,
                                                                FailHandler failHandler) {
    Upload upload{std::move(jsonData), std::move(appName), std::move(ovUserId), std::move(authToken), std::move(type)};
    // With more than one entry, the last is still waiting and can be replaced. If A is under way
    // and B waits, a C for the same account takes B's place and its callers, so both hear how C
    // went; if only A is there, C queues behind it.
    if (_uploads.size() > 1 && _uploads.back().ovUserId == upload.ovUserId) {
        upload.callers = std::move(_uploads.back().callers);
        _uploads.pop_back();
    }
    upload.callers.emplace_back(std::move(successHandler), std::move(failHandler));
    _uploads.push_back(std::move(upload));
    // A size of one means that nothing was under way; otherwise Finish gets to this entry in its
    // turn.
    if (_uploads.size() == 1) SendFirst();
}

void UpdateUserShareDataLargeInternal::SendFirst() {
    const Upload& upload = _uploads.front();
    _service->SetQueryItem("appName", upload.appName);
    _service->SetQueryItem("ovUserId", upload.ovUserId);
    _service->SetQueryItem("authToken", upload.authToken);
    _service->SetQueryItem("type", upload.type);
    _service->SetQueryItem("userDataS3", upload.jsonData);
    const int request = _service->Execute([self = Ref(this)](const app::Service::ServiceRequestInfo& requestInfo) {
        if (self) self->OnReply(requestInfo);
    });
    // Finish takes the refused upload off the front; without it the queue would stand still.
    if (request == app::Service::Refused) Finish(nullptr, "The request was refused");
}

void UpdateUserShareDataLargeInternal::OnReply(const app::Service::ServiceRequestInfo& requestInfo) {
    if (requestInfo.Error) return Finish(nullptr, requestInfo.Error->Message);
    if (const auto error = app::ServerError::Create(requestInfo.ResponseString)) return Finish(nullptr, error->Message);

    const app::ServerRequestResult reply(requestInfo.ResponseString);
    if (const auto error = reply.Error()) return Finish(nullptr, error->Message);
    if (!reply.DictionaryValue() || (*reply.DictionaryValue())["status"].AsText() != "ok") {
        return Finish(nullptr, std::string(app::UnknownErrorText));
    }
    // The pointer leads into reply, which stays alive until Finish has called the handlers.
    Finish(&(*reply.DictionaryValue())["result"].AsMap(), "");
}

void UpdateUserShareDataLargeInternal::Finish(const core::JsonMap* response, const std::string& failure) {
    const auto callers = std::move(_uploads.front().callers);
    _uploads.pop_front();
    // The next upload starts before the handlers run, so one that a handler adds queues up behind
    // it. The callers were moved out first, so such an addition cannot disturb the loop.
    if (!_uploads.empty()) SendFirst();
    for (const auto& [successHandler, failHandler] : callers)
        response ? successHandler(*response) : failHandler(failure);
}

void CloudSaveRequests::InitializeWithServices(const CloudSaveServices& services) {
    _upload = std::make_unique<UpdateUserShareDataLargeInternal>(services.UpdateUserShareDataLargeService);
}

void CloudSaveRequests::UploadEncryptedUserStringData(core::JsonMap data, std::function<void(bool)> completion) {
    const auto token = app::AccessToken::CurrentAccessToken();
    if (!token || !_upload) return completion(false);

    const std::int64_t now = app::GameTime::GetCurrentTimestamp();
    // Saved before sending, with the same number that goes into the packet. If 1000 is saved and
    // that packet is later downloaded, it is not newer than the record and ApplyCloudObject can
    // pass it over. A failed attempt leaves its time in place too.
    SaveUploadTime(now);
    const core::Json cloudObject =
        core::JsonMap{{ServerPacketSaveDataKey, std::move(data)}, {ServerPacketTimestampKey, now}};
    _upload->UpdateUserShareDataLarge(
        cloudObject.Dump(), app::ApplicationInfo::CloudSaveAppName(), token->UserId, token->TokenString,
        OVCloudsaveRequests::ServerTypeKey,
        [completion](const core::JsonMap& response) {
            engine::LogInfo("[LoginFlow] CloudSave: UpdateUserShareDataLarge: {}",
                            app::WithoutSecrets(core::Json(response).Dump()));
            SaveLinkedOvUserId();
            completion(true);
        },
        [completion](const std::string& message) {
            engine::LogInfo("[LoginFlow] CloudSave: UpdateUserShareDataLarge Error: {}", message);
            completion(false);
        });
}

std::int64_t CloudSaveRequests::LoadSavedUploadTime() {
    // Text that is no number counts as 0, so a copy with a positive timestamp is then newer.
    return engine::ParseNumber<std::int64_t>(Preferences::GetString(UploadTimeKey)).value_or(0);
}

void CloudSaveRequests::SaveUploadTime(std::int64_t time) {
    Preferences::SetString(UploadTimeKey, std::to_string(time));
    Preferences::Save();
}

std::string CloudSaveRequests::LoadLinkedOvUserId() {
    return Preferences::GetString(LinkedUserKey);
}

void CloudSaveRequests::SaveLinkedOvUserId() {
    // Takes the account logged in at the moment of the call; when signed out, the earlier value
    // stays.
    if (const auto token = app::AccessToken::CurrentAccessToken()) Preferences::SetString(LinkedUserKey, token->UserId);
}

}  // namespace player
