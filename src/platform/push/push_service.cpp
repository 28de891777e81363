#include "platform/push/push_service.h"

#include <nlohmann/json.hpp>

#include "engine/app/application.h"
#include "engine/app/settings.h"
#include "engine/base/clock.h"
#include "engine/base/digest.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/net/url.h"
#include "engine/scene/frame.h"
#include "engine/storage/json_bounds.h"
#include "platform/android/java_classes.h"
#include "platform/notifications/notification_service.h"

namespace platform {
namespace {

using engine::JavaArguments;
using engine::JavaObject;
using Json = nlohmann::json;

/// How often the running game asks for its messages, in real seconds.
constexpr double PollInterval = 3;
/// How many of the latest message ids are remembered, so that a message that comes again is not handed on again.
constexpr std::size_t RememberedMessages = 256;
/// The library's answers to its dependency check.
constexpr int Available = 0;

// A field of the wrong kind reads as missing, so that one odd message cannot cost the others of its reply.

/// The text under `name`, or the empty text when there is none.
std::string TextOf(const Json& json, const char* name) {
    const auto found = json.find(name);
    return found != json.end() && found->is_string() ? found->get<std::string>() : "";
}

bool FlagOf(const Json& json, const char* name) {
    const auto found = json.find(name);
    return found != json.end() && found->is_boolean() && found->get<bool>();
}

std::int64_t NumberOf(const Json& json, const char* name) {
    const auto found = json.find(name);
    return found != json.end() && found->is_number_integer() ? found->get<std::int64_t>() : 0;
}

std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

JavaObject MessageObject(const Json& message, bool openedApp) {
    const auto data = message.find("data");
    return JavaObject::Implement("com.google.firebase.messaging.RemoteMessage")
        .Set("messageId", TextOf(message, "messageId"))
        .Set("hasNotification", FlagOf(message, "notification"))
        .Set("title", TextOf(message, "title"))
        .Set("body", TextOf(message, "body"))
        .Set("data", data != message.end() && data->is_object() ? Dump(*data) : "{}")
        .Set("openedApp", openedApp);
}

/// The form of a call to the service, signed with the app's keys as its other calls to the back end are.
std::string SignedForm(engine::FormFields fields) {
    fields.emplace_back("publicKey", engine::Settings::Get("backend.publicKey"));
    std::ranges::stable_sort(fields, {}, [](const auto& field) { return engine::AsciiLower(field.first); });
    std::string values;
    for (const auto& [name, value] : fields) values += value;
    fields.emplace_back("hash", engine::ToHex(engine::Md5(values + engine::Settings::Get("backend.privateKey"))));
    return engine::EncodeForm(fields);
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
        const Json message = engine::ParseBoundedJson(opened.intentData);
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

bool PushService::IsRegistered() const {
    // A token kept from before tokens came with keys cannot be read with, so it counts as none.
    return !_state->token.empty() && !_state->key.empty();
}

void PushService::CheckDependencies(const JavaObject& callback) {
    // The library is always there; without a messaging service it only has no token to give.
    _callbacks.Post([callback] { callback.Call("onComplete", Available); });
}

void PushService::GetToken(const JavaObject& callback) {
    if (IsRegistered()) {
        _callbacks.Post([callback, token = _state->token] { callback.Call("onComplete", token, nullptr); });
        return;
    }
    const std::string url = ServiceUrl("register");
    if (url.empty()) {
        _callbacks.Post([callback] { callback.Call("onComplete", nullptr, "SERVICE_NOT_AVAILABLE"); });
        return;
    }
    const auto request =
        engine::WebRequest::Post(url, SignedForm({{"device", AndroidId()}}), "application/x-www-form-urlencoded");
    request->completed.Add([this, self = Ref(this), callback](engine::WebRequest& reply) {
        if (!self) return;
        const Json answer = reply.Succeeded() ? engine::ParseBoundedJson(reply.Text()) : Json();
        const std::string token = TextOf(answer, "token");
        const std::string key = TextOf(answer, "key");
        if (token.empty() || key.empty()) {
            engine::LogWarning("The messaging service gave no token: {}", reply.Error());
            _callbacks.Post([callback] { callback.Call("onComplete", nullptr, "SERVICE_NOT_AVAILABLE"); });
            return;
        }
        _state->token = token;
        _state->key = key;
        _state->taken = 0;
        _state.Save();
        _callbacks.Post([callback, value = _state->token] { callback.Call("onComplete", value, nullptr); });
        if (_listener)
            _callbacks.Post([listener = _listener, value = _state->token] { listener.Call("onNewToken", value); });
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
    if (!IsRegistered() || !_listener || engine::Application::IsPaused() || (_request && !_request->IsDone())) {
        return;
    }
    const std::string url = ServiceUrl("receive");
    if (url.empty()) return;
    _lastPoll = engine::Time::RealNow();
    const bool wasAway = std::exchange(_wasAway, false);
    _request = engine::WebRequest::Post(
        url, Dump({{"token", _state->token}, {"key", _state->key}, {"ack", _state->taken}}), "application/json");
    _request->completed.Add([this, self = Ref(this), wasAway](engine::WebRequest& reply) {
        if (!self) return;
        if (reply.Succeeded()) {
            Receive(reply.Text(), wasAway);
        } else if (reply.ResponseCode() == 404) {
            // The service forgot the token, or never gave it this key: the next request for one makes a new one.
            _state->token.clear();
            _state->key.clear();
            _state->taken = 0;
            _state.Save();
        }
    });
    _request->Send();
}

void PushService::Receive(const std::string& reply, bool wasAway) {
    const Json answer = engine::ParseBoundedJson(reply);
    if (!answer.is_object() || !answer.contains("messages") || !answer["messages"].is_array()) return;
    for (const Json& message : answer["messages"]) {
        if (message.is_object() && IsNew(TextOf(message, "messageId"))) Take(message, wasAway);
    }
    const std::int64_t last = NumberOf(answer, "last");
    const bool isFurther = last > _state->taken;
    if (isFurther) {
        _state->taken = last;
        _state.Save();
    }
    // What did not fit into this reply comes with the next, at once; but a service that says there is more without
    // moving on is asked only as often as ever.
    if (FlagOf(answer, "more") && isFurther) _lastPoll = -PollInterval;
}

bool PushService::IsNew(const std::string& messageId) {
    if (messageId.empty()) return true;
    if (std::ranges::find(_handedOn, messageId) != _handedOn.end()) return false;
    if (_handedOn.size() >= RememberedMessages) _handedOn.pop_front();
    _handedOn.push_back(messageId);
    return true;
}

void PushService::Take(const Json& message, bool wasAway) {
    if (wasAway && FlagOf(message, "notification")) {
        const std::string id = TextOf(message, "messageId");
        _notifications.Display({.id = static_cast<int>(std::hash<std::string>()(id) & 0x7fffffff),
                                .title = TextOf(message, "title"),
                                .text = TextOf(message, "body"),
                                .fireTime = NumberOf(message, "sent") * 1000,
                                .number = 1,
                                .intentData = Dump(message)});
    } else if (_listener) {
        _callbacks.Post([listener = _listener, object = MessageObject(message, false)] {
            listener.Call("onMessageReceived", object);
        });
    }
}

}  // namespace platform
