#include "platform/push/push_service.h"

#include <nlohmann/json.hpp>

#include "engine/app/application.h"
#include "engine/app/settings.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/frame.h"
#include "platform/notifications/notification_service.h"

namespace platform {
namespace {

using engine::JavaArguments;
using engine::JavaObject;
using Json = nlohmann::json;

/// How often the running game asks for its messages, in real seconds.
constexpr double PollInterval = 3;
/// The library's answers to its dependency check.
constexpr int Available = 0;

JavaObject MessageObject(const Json& message, bool openedApp) {
    return JavaObject::Implement("com.google.firebase.messaging.RemoteMessage")
        .Set("messageId", message.value("messageId", ""))
        .Set("hasNotification", message.value("notification", false))
        .Set("title", message.value("title", ""))
        .Set("body", message.value("body", ""))
        .Set("data", message.contains("data") ? message["data"].dump() : "{}")
        .Set("openedApp", openedApp);
}

std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

PushService::PushService(NotificationService& notifications) : _notifications(notifications) {
    _app.Define("checkAndFixDependenciesAsync",
                [this](const JavaArguments& call) { CheckDependencies(call.Object(0)); });
    _messaging.Define("setListener", [this](const JavaArguments& call) { _listener = call.Object(0); });
    _messaging.Define("getToken", [this](const JavaArguments& call) { GetToken(call.Object(0)); });
    engine::OnFrame(engine::FramePhase::Layout).Add(this, &PushService::OnFrame);
    engine::Application::PauseChanged.Add(this, &PushService::OnPause);
    _notifications.PushOpened.Add(this, [this](const PostedNotification& opened) {
        const Json message = Json::parse(opened.intentData, nullptr, false);
        if (!_listener || !message.is_object()) return;
        _callbacks.Post([listener = _listener, object = MessageObject(message, true)] {
            listener.Call("onMessageReceived", object);
        });
    });
}

PushService::~PushService() {
    _app.Revoke();
    _messaging.Revoke();
    if (_request) _request->Abort();
}

std::string PushService::ServiceUrl(std::string_view call) {
    std::string base = engine::Settings::Get("backend.url");
    while (base.ends_with('/')) base.pop_back();
    return base.empty() ? "" : fmt::format("{}/messaging/{}.php", base, call);
}

void PushService::CheckDependencies(const JavaObject& callback) {
    // The library is always there; without a messaging service it only has no token to give.
    _callbacks.Post([callback] { callback.Call("onComplete", Available); });
}

void PushService::GetToken(const JavaObject& callback) {
    if (!_state->token.empty()) {
        _callbacks.Post([callback, token = _state->token] { callback.Call("onComplete", token, nullptr); });
        return;
    }
    const std::string url = ServiceUrl("register");
    if (url.empty()) {
        _callbacks.Post([callback] { callback.Call("onComplete", nullptr, "SERVICE_NOT_AVAILABLE"); });
        return;
    }
    const auto request = engine::WebRequest::Post(url, "{}", "application/json");
    request->completed.Add([this, self = Ref(this), callback](engine::WebRequest& reply) {
        if (!self) return;
        const Json answer = reply.Succeeded() ? Json::parse(reply.Text(), nullptr, false) : Json();
        const Json* token = answer.is_object() ? &answer["token"] : nullptr;
        if (!token || !token->is_string() || token->get<std::string>().empty()) {
            engine::LogWarning("The messaging service gave no token: {}", reply.Error());
            _callbacks.Post([callback] { callback.Call("onComplete", nullptr, "SERVICE_NOT_AVAILABLE"); });
            return;
        }
        _state->token = token->get<std::string>();
        _state.Save();
        _callbacks.Post([callback, value = _state->token] { callback.Call("onComplete", value, nullptr); });
        if (_listener) _callbacks.Post([listener = _listener, value = _state->token] { listener.Call("onNewToken", value); });
    });
    request->Send();
}

void PushService::OnPause(bool isPaused) {
    if (isPaused) {
        _wasAway = true;
    } else {
        Poll();
    }
}

void PushService::OnFrame() {
    if (engine::Time::RealNow() - _lastPoll >= PollInterval) Poll();
}

void PushService::Poll() {
    if (_state->token.empty() || !_listener || engine::Application::IsPaused() || (_request && !_request->IsDone())) {
        return;
    }
    const std::string url = ServiceUrl("receive");
    if (url.empty()) return;
    _lastPoll = engine::Time::RealNow();
    const bool wasAway = std::exchange(_wasAway, false);
    _request = engine::WebRequest::Post(url, Dump({{"token", _state->token}}), "application/json");
    _request->completed.Add([this, self = Ref(this), wasAway](engine::WebRequest& reply) {
        if (!self) return;
        if (reply.Succeeded()) {
            Receive(reply.Text(), wasAway);
        } else if (reply.ResponseCode() == 404) {
            // The service forgot the token: the next request for one makes a new one.
            _state->token.clear();
            _state.Save();
        }
    });
    _request->Send();
}

void PushService::Receive(const std::string& reply, bool wasAway) {
    const Json answer = Json::parse(reply, nullptr, false);
    if (!answer.is_object() || !answer.contains("messages") || !answer["messages"].is_array()) return;
    for (const Json& message : answer["messages"]) {
        if (!message.is_object()) continue;
        if (wasAway && message.value("notification", false)) {
            const std::string id = message.value("messageId", "");
            _notifications.Display({.id = static_cast<int>(std::hash<std::string>()(id) & 0x7fffffff),
                                    .title = message.value("title", ""),
                                    .text = message.value("body", ""),
                                    .fireTime = message.value("sent", std::int64_t{0}) * 1000,
                                    .number = 1,
                                    .intentData = Dump(message)});
        } else if (_listener) {
            _callbacks.Post([listener = _listener, object = MessageObject(message, false)] {
                listener.Call("onMessageReceived", object);
            });
        }
    }
}

}  // namespace platform
