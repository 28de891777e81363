/*
 * Makes the web requests to the analytics service and puts the key and time-out on each. An empty
 * address means that nothing is sent: the log and key-check calls then return null, and the
 * birthdate call a forgotten promise. Log bodies arrive already serialized.
 */
#include "analytics/awx/endpoints.h"

#include <algorithm>

#include "app/net/query.h"
#include "core/io/web_requests.h"
#include "core/json/json.h"
#include "engine/net/web_request.h"

namespace analytics::awx {

using engine::WebRequest;

namespace {

constexpr char KeyHeader[] = "x-ashwing-cloud-api-key";
constexpr char JsonType[] = "application/json";
constexpr std::size_t ShortestBody = 4;

// Looks at single characters only, so an empty string passes, while a space, a control character
// or a listed one fails.
bool IsWellFormed(std::string_view uri) {
    constexpr std::string_view NeedEscaping = "\"<>\\^`{|}";
    return std::ranges::none_of(uri, [&](unsigned char c) { return c <= ' ' || NeedEscaping.find(c) != uri.npos; });
}

}  // namespace

Endpoints Endpoints::OfBackend() {
    Endpoints endpoints;
    endpoints.VerifyAPI = app::BackendUrl("analytics/verifyApiKey");
    endpoints.PostLog = app::BackendUrl("analytics/sendRawData");
    endpoints.PostLogBatch = app::BackendUrl("analytics/sendRawDataBatch");
    endpoints.UserDatabase = app::BackendUrl("analytics/getBirthdate");
    return endpoints;
}

void Endpoints::PreValidateURIs() {
    for (std::string* uri : {&VerifyAPI, &PostLog, &PostLogBatch}) {
        // An emptied address makes its sender return null, and CanPost turns false once both post
        // addresses are empty.
        if (!IsWellFormed(*uri)) uri->clear();
    }
}

Endpoints::Request Endpoints::ValidateClient() const {
    if (VerifyAPI.empty()) return nullptr;
    const Request request = Authorized(WebRequest::Get(VerifyAPI));
    request->Send();
    return request;
}

core::Promise<std::string> Endpoints::GetUserBirthdate(const std::string& deviceUuid, std::int64_t birthDate) const {
    if (UserDatabase.empty()) return core::Promise<std::string>::ForgetOnArrival();
    const core::Json body = core::JsonMap{{"device_uuid", deviceUuid}, {"birth_date", birthDate}};
    return core::WebRequests::PromiseText(Authorized(WebRequest::Post(UserDatabase, body.Dump(), JsonType)));
}

Endpoints::Request Endpoints::Send(const std::string& url, std::string data) const {
    // An empty object, `{}`, has two characters and so is not sent either.
    if (url.empty() || data.size() < ShortestBody) return nullptr;
    const Request request = Authorized(WebRequest::Post(url, std::move(data), JsonType));
    request->Send();
    return request;
}

// Changes the request it is given and returns that same one, so it has to run before Send().
Endpoints::Request Endpoints::Authorized(Request request) const {
    request->SetHeader(KeyHeader, m_APIKey);
    request->timeout = static_cast<float>(Timeout);
    return request;
}

}  // namespace analytics::awx
