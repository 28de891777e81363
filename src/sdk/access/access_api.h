#pragma once

#include <functional>
#include <string_view>

#include "engine/base/event.h"
#include "engine/java/java.h"
#include "sdk/access/player_access.h"
#include "sdk/base/halvane_event.h"
#include "sdk/base/halvane_result.h"
#include "sdk/base/task.h"

namespace sdk {

/// The SDK's sign-in gate and its access button. The events are raised on the main thread, in the SDK's turn.
class IAccessApi {
public:
    engine::Event<> OnHalvaneUIShown;
    engine::Event<> OnHalvaneUIHidden;
    engine::Event<const PlayerAccessEvent&> OnPlayerAccessChanged;

    virtual ~IAccessApi() = default;

    virtual void ShowHalvaneAccessButton() = 0;
    virtual void HideHalvaneAccessButton() = 0;
    /// Each call is a request of its own, without a time limit.
    virtual Task<HalvaneResult<PlayerAccessInfo>> RequestPlayerAccess() = 0;
};

/// The access event channel of a mobile platform.
class MobileAccessApi : public IAccessApi {
public:
    /// Callable from any thread.
    void AddHalvaneEvent(std::string_view hvEvent);
    /// An unknown or unreadable event throws and is lost; those behind it wait for the next call.
    void Tick() { DispatchEventsToGameApp(); }

private:
    void DispatchEventsToGameApp();
    void EmitPlayerAccessChanged(const PlayerAccessEvent& event) const;
    void EmitPlayerTransferInfo(const PlayerTransferInfo& info) const;
    void EmitUIVisibleEvent() const;
    void EmitUIHiddenEvent() const;

    std::function<void(const PlayerTransferInfo&)> OnPlayerTransfer;
    HalvaneEventQueue eventQueue;
};

class AndroidAccessApi : public MobileAccessApi {
public:
    explicit AndroidAccessApi(engine::JavaObject sdk) : hvgSdk(std::move(sdk)) {}

    void ShowHalvaneAccessButton() override;
    void HideHalvaneAccessButton() override;
    Task<HalvaneResult<PlayerAccessInfo>> RequestPlayerAccess() override;

private:
    engine::JavaObject hvgSdk;
};

class NoOpAccessApi : public IAccessApi {
public:
    void ShowHalvaneAccessButton() override;
    void HideHalvaneAccessButton() override;
    Task<HalvaneResult<PlayerAccessInfo>> RequestPlayerAccess() override;
};

}  // namespace sdk
