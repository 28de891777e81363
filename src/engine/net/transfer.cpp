#include "engine/net/transfer.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include "engine/app/application.h"
#include "engine/base/clock.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

using Result = WebRequest::Result;

constexpr long StallSeconds = 60;
constexpr long MaxRedirects = 5;
/// A redirect that is the final answer was not followed, and so is a failure too.
constexpr long FirstFailingStatus = 300;

std::string HostOf(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    if (curl_url_get(parts.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return {};
    const std::string name = AsciiLower(host);
    curl_free(host);
    return name;
}

bool IsLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

bool IsWebAddress(const std::string& url) {
    const std::string lower = AsciiLower(url);
    return (lower.starts_with("http://") || lower.starts_with("https://")) && url.find('\0') == url.npos;
}

}  // namespace

Transfer::Transfer(std::shared_ptr<WebRequest> request)
    : _request(std::move(request)), _sentInFrame(Time::FrameCount()) {
    if (Application::InternetReachability() == Reachability::NotReachable) {
        Fail("No internet connection");
    } else if (!IsWebAddress(_request->url)) {
        Fail("Malformed URL");
    } else if (!CollectHeaders()) {
        Fail("Malformed header");
    } else {
        _easy = curl_easy_init();
        Configure();
    }
}

Transfer::~Transfer() {
    Disconnect();
}

bool Transfer::IsDue() const {
    return HasEnded() && Time::FrameCount() > _sentInFrame;
}

bool Transfer::CollectHeaders() {
    // Without this curl would ask before sending a long body, and wait a second for servers that do not answer.
    _headers = curl_slist_append(_headers, "Expect:");
    for (const auto& [name, value] : _request->RequestHeaders()) {
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        if (line.find_first_of("\r\n") != line.npos) return false;
        _headers = curl_slist_append(_headers, line.c_str());
    }
    return true;
}

void Transfer::Configure() {
    const WebRequest& request = *_request;
    curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(_easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
    curl_easy_setopt(_easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise ending a request would wait for a name lookup that hangs.
    curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);

    if (request.timeout > 0) {
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(CeilToInt(request.timeout * 1000)));
    } else {
        curl_easy_setopt(_easy, CURLOPT_CONNECTTIMEOUT, StallSeconds);
        curl_easy_setopt(_easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(_easy, CURLOPT_LOW_SPEED_TIME, StallSeconds);
    }

    if (request.headOnly && !request.body) curl_easy_setopt(_easy, CURLOPT_NOBODY, 1L);
    if (request.body) {
        curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        curl_easy_setopt(_easy, CURLOPT_COPYPOSTFIELDS, request.body->data());
    } else if (request.RequestHeaders().empty()) {
        // Bodies and headers may hold keys, which must not be sent on to another host.
        const bool isSecure = AsciiLower(request.url).starts_with("https");
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, MaxRedirects);
        curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, isSecure ? "https" : "http,https");
    }

    if (IsLoopback(HostOf(request.url))) {
        curl_easy_setopt(_easy, CURLOPT_PROXY, "");
        // Connecting costs nothing here, and an idle connection would keep a local server from stopping.
        curl_easy_setopt(_easy, CURLOPT_FORBID_REUSE, 1L);
    }
}

void Transfer::Start(void* multi) {
    if (HasEnded() || _multi) return;
    if (curl_multi_add_handle(multi, _easy) != CURLM_OK) return Fail("Cannot start the request");
    _multi = multi;
}

std::size_t Transfer::Receive(const char* bytes, std::size_t, std::size_t count, void* transfer) {
    Transfer& self = *static_cast<Transfer*>(transfer);
    if (self._reply.body.size() + count > self._request->maxReplySize) return CURL_WRITEFUNC_ERROR;
    self._reply.body.append(bytes, count);
    return count;
}

void Transfer::End(int code) {
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    Disconnect();
    _reply.status = static_cast<int>(status);

    if (code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING) {
        _reply = {Result::DataProcessingError, _reply.status, {}, "The reply is too long or cannot be unpacked"};
    } else if (code != CURLE_OK) {
        Fail(code == CURLE_OPERATION_TIMEDOUT ? "Request timeout" : curl_easy_strerror(static_cast<CURLcode>(code)));
    } else if (status >= FirstFailingStatus) {
        _reply.result = Result::ProtocolError;
        _reply.error = fmt::format("HTTP status {}", status);
    } else {
        _reply.result = Result::Success;
    }
}

void Transfer::Fail(std::string reason) {
    Disconnect();
    _reply = {Result::ConnectionError, 0, {}, std::move(reason)};
}

void Transfer::Deliver() {
    _request->_reply = std::move(_reply);
    std::exchange(_request->completed, {}).InvokeGuarded("a web request's completion", *_request);
    WebRequest::anyEnded.InvokeGuarded("a watch on web requests", *_request);
}

void Transfer::Disconnect() {
    if (_multi) curl_multi_remove_handle(std::exchange(_multi, nullptr), _easy);
    curl_easy_cleanup(std::exchange(_easy, nullptr));
    curl_slist_free_all(std::exchange(_headers, nullptr));
}

}  // namespace engine
