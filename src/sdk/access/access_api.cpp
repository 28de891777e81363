/*
 * Carries access events from the SDK to the game and access requests from the game to the SDK.
 * AddHalvaneEvent only parses and queues; Tick later drains the queue on its caller's thread and
 * raises the matching event, so listeners run inside Tick. The Android class forwards button and
 * access calls to the Java object, while the no-op class logs them and answers a request at once
 * with a guest.
 */
#include "sdk/access/access_api.h"

#include "engine/describe/enum_names.h"
#include "sdk/android/result_proxies.h"
#include "sdk/base/hv_log.h"
#include "sdk/base/main_thread.h"

namespace sdk {

void MobileAccessApi::AddHalvaneEvent(std::string_view hvEvent) {
    auto event = HalvaneEvent::Parse(hvEvent);
    if (!event) return;
    // Logged before the move, which takes the contents out of the event.
    HvLog::LogF("Enqueue halvaneEvent id: {0}, msg: {1}", event->eventId, event->eventMsg);
    eventQueue.Enqueue(std::move(*event));
}

void MobileAccessApi::DispatchEventsToGameApp() {
    // The queue is asked again after each event, so one that a listener adds meanwhile is handled
    // in the same call.
    while (const auto event = eventQueue.TryDequeue()) {
        if (event->eventId == "onHalvaneUiHidden") {
            EmitUIHiddenEvent();
        } else if (event->eventId == "onUserStateChange") {
            EmitPlayerAccessChanged(EventParser::EventFromString(event->eventMsg));
        } else if (event->eventId == "onHalvaneUiVisible") {
            EmitUIVisibleEvent();
        } else if (event->eventId == "onPlayerTransfer") {
            EmitPlayerTransferInfo(EventParser::PlayerTransferFromString(event->eventMsg));
        } else {
            throw NotImplementedError(*event);
        }
    }
}

void MobileAccessApi::EmitPlayerAccessChanged(const PlayerAccessEvent& event) const {
    HvLog::Log("OnPlayerAccessChanged " + engine::EnumName(event.EventType()));
    OnPlayerAccessChanged.Invoke(event);
}

void MobileAccessApi::EmitPlayerTransferInfo(const PlayerTransferInfo& info) const {
    HvLog::Log("OnPlayerTransfer " + info.ToString());
    // Calling an empty std::function throws, so a transfer without a handler is only logged.
    if (OnPlayerTransfer) OnPlayerTransfer(info);
}

void MobileAccessApi::EmitUIVisibleEvent() const {
    HvLog::Log("OnHalvaneUIShown");
    OnHalvaneUIShown.Invoke();
}

void MobileAccessApi::EmitUIHiddenEvent() const {
    HvLog::Log("OnHalvaneUIHidden");
    OnHalvaneUIHidden.Invoke();
}

void AndroidAccessApi::ShowHalvaneAccessButton() {
    HvLog::Log("Android ShowHalvaneAccessButton");
    hvgSdk.Call("showHalvaneAccessButton", engine::Java::CurrentActivity());
}

void AndroidAccessApi::HideHalvaneAccessButton() {
    HvLog::Log("Android HideHalvaneAccessButton");
    hvgSdk.Call("hideHalvaneAccessButton", engine::Java::CurrentActivity());
}

Task<HalvaneResult<PlayerAccessInfo>> AndroidAccessApi::RequestPlayerAccess() {
    EngineMainThread::AssertIsMainThread();
    HvLog::Log("Android RequestPlayerAccess");
    const AndroidRequestPlayerAccessInfoCallback callback;
    hvgSdk.Call("requestPlayerAccess", callback.Proxy());
    return callback.tcs;
}

void NoOpAccessApi::ShowHalvaneAccessButton() {
    HvLog::Log("HalvaneSdkImpl NoOpShowHalvaneAccessButton");
}

void NoOpAccessApi::HideHalvaneAccessButton() {
    HvLog::Log("HalvaneSdkImpl NoOpHideHalvaneAccessButton");
}

Task<HalvaneResult<PlayerAccessInfo>> NoOpAccessApi::RequestPlayerAccess() {
    HvLog::Log("HalvaneSdkImpl NoOpShowHalvaneUI");
    // Listeners hear that the UI is hidden before the caller holds the finished result, so a game
    // waiting for either can go on.
    OnHalvaneUIHidden.Invoke();
    return Task<HalvaneResult<PlayerAccessInfo>>::FromResult(PlayerAccessInfo{"NoOpPlayerId", MembershipStatus::Guest});
}

}  // namespace sdk
