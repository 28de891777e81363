#include "engine/net/web_system.h"

#include <algorithm>

#include <curl/curl.h>

#include "engine/app/application.h"
#include "engine/base/clock.h"
#include "engine/net/transfer.h"
#include "engine/scene/frame.h"

namespace engine {
namespace {

constexpr int PollMilliseconds = 100;

}  // namespace

WebSystem::WebSystem() {
    // Once for the process: a name lookup that was abandoned may outlive the engine.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
    _current = this;
    OnFrame(FramePhase::Settle).Add(this, &WebSystem::Settle);
    OnFrame(FramePhase::Input).Add(this, &WebSystem::Update);
}

WebSystem::~WebSystem() {
    OnFrame(FramePhase::Settle).RemoveAll(this);
    OnFrame(FramePhase::Input).RemoveAll(this);
    _current = nullptr;
    // A listener may hold its own request.
    for (const auto& transfer : _transfers) transfer->Request().completed.Clear();
    _transfers.clear();
    curl_multi_cleanup(_multi);
}

void WebSystem::Send(std::shared_ptr<WebRequest> request) {
    if (!_current) return;
    Transfer& transfer = *_current->_transfers.emplace_back(std::make_unique<Transfer>(std::move(request)));
    if (Time::IsVirtual()) return;
    transfer.Start(_current->_multi);
    _current->Pump();
}

void WebSystem::Abort(const WebRequest& request) {
    if (!_current) return;
    for (const auto& transfer : _current->_transfers) {
        if (&transfer->Request() == &request) transfer->Fail("Request aborted");
    }
}

void WebSystem::Settle() {
    for (const auto& transfer : _transfers) {
        transfer->Start(_multi);
        while (!transfer->HasEnded()) {
            curl_multi_poll(_multi, nullptr, 0, PollMilliseconds, nullptr);
            Pump();
        }
    }
}

void WebSystem::FinishSent(double seconds) {
    const double deadline = Time::RealNow() + seconds;
    for (const auto& transfer : _transfers) transfer->Start(_multi);
    while (std::ranges::any_of(_transfers, [](const auto& transfer) { return !transfer->HasEnded(); }) &&
           Time::RealNow() < deadline) {
        curl_multi_poll(_multi, nullptr, 0, PollMilliseconds, nullptr);
        Pump();
    }
}

void WebSystem::Update() {
    if (_transfers.empty()) return;
    Pump();
    if (!Application::IsPaused()) Deliver();
}

void WebSystem::Pump() {
    int ignored = 0;
    curl_multi_perform(_multi, &ignored);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &ignored)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->End(message->data.result);
    }
}

void WebSystem::Deliver() {
    // A completion may send and abort, so the list is searched afresh each time.
    while (true) {
        const auto due = std::ranges::find_if(_transfers, &Transfer::IsDue);
        if (due == _transfers.end()) return;
        const std::unique_ptr<Transfer> transfer = std::move(*due);
        _transfers.erase(due);
        transfer->Deliver();
    }
}

}  // namespace engine
