#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/describe/describe.h"

namespace core {
template <class T>
class Promise;
}
namespace engine {
class WebRequest;
}

namespace analytics::awx {

/// The addresses of the analytics service, and the requests to them.
class Endpoints {
public:
    /// A request under way, or null when none was made.
    using Request = std::shared_ptr<engine::WebRequest>;

    std::string VerifyAPI;
    std::string PostLog;
    std::string PostLogBatch;
    std::string UserDatabase;
    /// In seconds; 0 is none.
    int Timeout = 0;

    /// Those of the back end that the settings name; all empty when there is none.
    static Endpoints OfBackend();

    bool CanPost() const { return !PostLog.empty() || !PostLogBatch.empty(); }
    bool CanSend() const { return CanPost() && !m_APIKey.empty(); }
    void SetKey(std::string apiKey) { m_APIKey = std::move(apiKey); }
    /// Empties the key-check and post addresses that are not well formed.
    void PreValidateURIs();

    /// Succeeds when the service knows the key.
    Request ValidateClient() const;
    Request SendLog(std::string data) const { return Send(PostLog, std::move(data)); }
    Request SendBatch(std::string data) const { return Send(PostLogBatch, std::move(data)); }
    /// The reply's text. Forgotten at once without an address, or offline.
    core::Promise<std::string> GetUserBirthdate(const std::string& deviceUuid, std::int64_t birthDate) const;

private:
    Request Send(const std::string& url, std::string data) const;
    Request Authorized(Request request) const;

    std::string m_APIKey;

    DESCRIBE(Endpoints, (), VerifyAPI, PostLog, PostLogBatch, UserDatabase, Timeout)
};

}  // namespace analytics::awx
