#pragma once

#include <memory>
#include <optional>

#include "engine/base/event.h"
#include "sdk/access/player_access.h"
#include "sdk/identity/player_access_callbacks.h"

namespace sdk {

class IHalvaneApiOverrides;
class IHalvaneSdkCache;
class IProfileLanguageSettings;
class PlayerAccessGate;

/// Hears the SDK's access and UI events, keeps the cached profile and its language current, and tells the game.
class HalvaneSdkEventHandler {
public:
    class Builder {
    public:
        Builder& SetHalvaneSdkCache(IHalvaneSdkCache& sdkCache);
        Builder& SetHalvaneApiOverrides(IHalvaneApiOverrides& apiOverrides);
        Builder& SetProfileLanguageSettings(IProfileLanguageSettings& languageSettings);
        Builder& SetPlayerAccessGate(PlayerAccessGate& accessGate);
        /// The handler listens from now until Clean().
        std::shared_ptr<HalvaneSdkEventHandler> Build() const;

    private:
        std::shared_ptr<HalvaneSdkEventHandler> _handler = std::make_shared<HalvaneSdkEventHandler>();
    };

    static inline engine::Event<> OnAccessNew;
    static inline engine::Event<> OnProfileSwitched;
    static inline engine::Event<> OnAccessFailed;
    static inline engine::Event<> OnHalvaneUIVisibleCallbacks;
    static inline engine::Event<> OnHalvaneUIHiddenCallbacks;
    static constexpr engine::Event<>& OnAccessOk = OnAccessOkEventEmitter::OnAccessOk;

    static bool ShouldDeleteAllLocalSaveFilesOnSignOut();

    void Clean();

private:
    void OnPlayerAccessChanged(const PlayerAccessEvent& accessEvent);
    void OnHalvaneUIShown();
    void OnHalvaneUIHidden();
    void OnRequestGranted();

    /// False when the SDK cannot name its current profile.
    bool UpdateCaches();
    void AnnounceNewPlayer(bool isCached);
    void OnAccessGained();
    void OnAccessLost();
    void OnPlayerSwitched();

    IHalvaneSdkCache* _sdkCache = nullptr;
    IHalvaneApiOverrides* _apiOverrides = nullptr;
    IProfileLanguageSettings* _languageSettings = nullptr;
    PlayerAccessGate* _accessGate = nullptr;
    /// A sign-in or a switch that the game has not heard of, because the new profile could not be read yet.
    std::optional<PlayerAccessEventType> _unannounced;
};

}  // namespace sdk
