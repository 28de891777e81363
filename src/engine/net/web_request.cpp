#include "engine/net/web_request.h"

#include "engine/base/strings.h"
#include "engine/net/web_system.h"

namespace engine {

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    const std::shared_ptr<WebRequest> request(new WebRequest());
    request->url = std::move(url);
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Head(std::string url) {
    auto request = Get(std::move(url));
    request->headOnly = true;
    return request;
}

std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url, const FormFields& fields) {
    return Post(std::move(url), EncodeForm(fields), "application/x-www-form-urlencoded");
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
    const auto request = Get(std::move(url));
    request->body = std::move(body);
    request->SetHeader("Content-Type", std::move(contentType));
    return request;
}

void WebRequest::SetHeader(std::string name, std::string value) {
    std::erase_if(_headers, [&](const auto& header) { return EqualsIgnoringCase(header.first, name); });
    _headers.emplace_back(std::move(name), std::move(value));
}

ConditionWait WebRequest::Send() {
    if (std::exchange(_wasSent, true)) throw std::logic_error("the web request was already sent");
    WebSystem::Send(shared_from_this());
    return Finished();
}

ConditionWait WebRequest::Finished() {
    return Until([self = shared_from_this()] { return self->IsDone(); });
}

void WebRequest::Abort() {
    WebSystem::Abort(*this);
}

}  // namespace engine
