#pragma once

#include <string>

#include "sdk/halvane_games_sdk.h"

namespace analytics {

/// Starts and stops attribution for the signed-in player. No attribution service is connected yet, so it only keeps
/// track of whether events may be sent, and for whom.
class AppsflyerProxy {
public:
    explicit AppsflyerProxy(sdk::IHalvaneGamesSdk& gamesSdk) : _gamesSdk(gamesSdk) {}

    void Init(const std::string& playerId) const {
        _customerUserId = playerId;
        _isStopped = false;
    }
    void StopSdk() const { _isStopped = true; }
    bool ShouldLog() const { return _gamesSdk.IsTelemetryFeatureSupported() && !_isStopped; }

private:
    static inline std::string _customerUserId;
    static inline bool _isStopped = false;

    sdk::IHalvaneGamesSdk& _gamesSdk;
};

}  // namespace analytics
