#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "app/net/service.h"
#include "core/json/json.h"

namespace player {

class CloudSaveServices : public engine::AssetObject {
public:
    Ref<app::Service> UpdateUserShareDataLargeService;

    DESCRIBE(CloudSaveServices, (AssetObject), UpdateUserShareDataLargeService)
};

/// Sends cloud objects one at a time, so that an older one can never land on a newer. Of those that wait for one
/// account only the newest is sent, and every caller hears how that went.
class UpdateUserShareDataLargeInternal : public engine::Object {
public:
    using SuccessHandler = std::function<void(const core::JsonMap& response)>;
    using FailHandler = std::function<void(const std::string& message)>;

    explicit UpdateUserShareDataLargeInternal(app::Service* service) : _service(service) {}

    void UpdateUserShareDataLarge(std::string jsonData, std::string appName, std::string ovUserId,
                                  std::string authToken, std::string type, SuccessHandler successHandler,
                                  FailHandler failHandler);

private:
    struct Upload {
        std::string jsonData, appName, ovUserId, authToken, type;
        std::vector<std::pair<SuccessHandler, FailHandler>> callers;
    };

    void SendFirst();
    void OnReply(const app::Service::ServiceRequestInfo& requestInfo);
    void Finish(const core::JsonMap* response, const std::string& failure);

    Ref<app::Service> _service;
    /// The first is under way.
    std::deque<Upload> _uploads;
};

/// The upload of the cloud save, and what the device remembers about it.
class CloudSaveRequests {
public:
    static constexpr char ServerPacketSaveDataKey[] = "saveData";
    static constexpr char ServerPacketTimestampKey[] = "timestamp";

    static void InitializeWithServices(const CloudSaveServices& services);
    /// For the account that is logged in now. The completion comes exactly once, with whether the server took it.
    static void UploadEncryptedUserStringData(core::JsonMap data, std::function<void(bool)> completion);

    /// Of the last attempt, by this device's clock in Unix seconds; 0 for never.
    static std::int64_t LoadSavedUploadTime();
    static void SaveUploadTime(std::int64_t time);
    static std::string LoadLinkedOvUserId();
    static void SaveLinkedOvUserId();

private:
    static inline std::unique_ptr<UpdateUserShareDataLargeInternal> _upload;
};

}  // namespace player
