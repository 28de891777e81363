#pragma once

#include <functional>
#include <string>

#include "app/net/ov_server_request.h"

namespace app {
class HashCalculator;
}

namespace player {

/// The signed call that reads an account's cloud object.
class OVCloudsaveRequests {
public:
    static constexpr char ServerTypeKey[] = "p:cloudSaveData";

    static void Setup(app::HashCalculator* hashCalculator) { _hashCalculator = hashCalculator; }
    /// An account that has never saved gets a result without "userDataS3".
    static void GetEncryptedUserStringData(const std::string& ovUserId, const std::string& token,
                                           app::OVServerRequest::OnRequestSuccess success,
                                           app::OVServerRequest::OnRequestError error);

private:
    static std::string GetUserShareDataHost();

    static inline Ref<app::HashCalculator> _hashCalculator;
};

class OVCloudsave {
public:
    static void Init(app::HashCalculator* hashCalculator) { OVCloudsaveRequests::Setup(hashCalculator); }
    /// The callback comes exactly once, with null when the read failed.
    static void GetUserShareData(const std::string& ovUserId, const std::string& token,
                                 std::function<void(const core::JsonMap*)> requestCallback);
};

}  // namespace player
