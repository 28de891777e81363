#pragma once

#include <string>

#include "sdk/halvane_games_sdk.h"

namespace engine {
class Component;
}

namespace analytics {

struct AnalyticsEvent;

/// The way to the attribution SDK, which lives on the Java side. Without one it does nothing.
class AppsflyerProxy {
public:
    /// The setting that holds the developer key.
    static constexpr char DEV_KEY[] = "attribution.devKey";
    static constexpr bool IS_DEBUG_BUILD = false;

    explicit AppsflyerProxy(sdk::IHalvaneGamesSdk& gamesSdk) : _gamesSdk(gamesSdk) {}

    /// Starts the SDK for that player. A later call changes the player, and resumes a stopped SDK.
    void Init(const std::string& playerId) const;
    void StopSdk() const;
    bool ShouldLog() const;
    /// Sends the name, and each attribute as a text.
    void LogEvent(const AnalyticsEvent& event) const;

    /// The SDK addresses its callbacks to that component's object.
    static void SetResponseReceiver(const engine::Component& component);
    static bool PlayerAttributionEnabled() { return true; }
    static void DebugLog(const std::string& message);
    /// Forgets what an earlier engine of this process left behind.
    static void StaticInit();

private:
    static inline std::string s_ResponseReceiverName;
    static inline bool s_InitializedInternally = false;

    sdk::IHalvaneGamesSdk& _gamesSdk;
};

}  // namespace analytics
