#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "skins/catalogue/skin.h"
#include "skins/catalogue/skin_events.h"

namespace app {
struct ConfigUpdatedEvent;
}

namespace game {
struct OnGameWillStartEvent;
}
namespace liveevents {
struct OnFinishLoadingEventAssetsEvent;
}

namespace skins {

class SkinFeature;

/// The skin catalogue: where the game asks for a skin and for the one the player wears. It binds every skin to its
/// progress in the profile, turns a completed condition into an unlocked skin, and writes changed progress back once a
/// frame. A lookup that finds nothing gives null.
class SkinController : public engine::Component {
public:
    /// Has loaded the skins by the time that the match and the menus start.
    static constexpr int ExecutionOrder = -290;

    static inline Ref<SkinController> Current;

    /// Unlocked through their conditions and not yet presented.
    std::vector<int> currentSessionUnlockedSkinIds;
    /// Of those, the ones that the days in a row have earned.
    std::vector<int> SessionUnlocksEarnedByLogin();
    /// Downloaded skins have arrived since the player last saw the skin menu.
    bool NewSkinsLoaded = false;
    int EquippedSkinID = 0;
    Ref<SkinFeature> Feature;

    // Enabled skins that have their art.
    /// Good until the next reload.
    const SkinList& GetAllSkins();
    SkinPtr GetSkin(int skinID);
    bool TryGetSkin(int skinID, SkinPtr& skin);
    bool IsSkinAvailable(int skinID) { return GetSkin(skinID) != nullptr; }
    SkinList GetAllUnlockedSkinsExceptEquiped();
    static SkinList AllShowableSkins();
    static bool CanShowSkin(const SkinPtr& skin);
    const SkinList& AIUsableSkins();
    int GetRandomSkinIDForAI();
    /// Never the equipped one.
    SkinPtr GetRandomUnlockedSkin();

    // The whole database, whether or not the art is there.
    SkinPtr GetSkin(int skinID, bool isEnabled) const;
    SkinPtr GetSkin(int skinID, bool isEnabled, bool isReady) const;
    SkinPtr GetSkinFromConfig(int skinID) const;
    /// Enabled and not listed in the profile.
    SkinList GetAllLockedSkins() const;
    SkinList AllUnlockedSkins() const;

    static int defaultSkinID();
    SkinPtr DefaultSkin() { return GetSkin(defaultSkinID()); }
    /// Never null.
    SkinPtr DefaultOrFallbackSkin();

    int GetSkinUnlockCount() const;
    /// By their own conditions: gifts do not count.
    bool HasUnlockedAllBasicSkins();
    /// All but those of events.
    bool HasUnlockedAllBaseSkins();
    bool HasUnlockedAllSkins();

    bool IsEquippedSkin(int skinID) const { return skinID == EquippedSkinID; }
    /// The caller makes sure that the player may wear it.
    void EquipSkin(int skinID, bool ignoreTracker = false);
    void EquipDefaultSkin(bool ignoreTracker = false) { EquipSkin(defaultSkinID(), ignoreTracker); }
    /// Wears the profile's skin, or the default while that cannot be worn.
    void SetupEquippedSkin();
    void IncreaseSkinUseCount(int skinID);

    /// Gives a skin as a reward, without any announcement.
    void UnlockSkin(int skinID, std::string_view source);
    /// Tells analytics.
    void OnSkinUnlocked(int skinID, std::string source);
    void ClearNewlyUnlockedSkins();

    void Initialize();
    /// Reads every skin's progress from the profile anew.
    void LoadSkins(bool notifyObservers = true);
    void ReloadAllSkins();
    void OnRemoteSkinsLoaded();
    /// Lets computer snakes wear the live event's skins too.
    void SetupAIUsableSkins();
    /// Merges changed progress into the profile now, not at the end of the frame.
    void SaveUpdatedSkins();

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override { Initialize(); }
    void OnDisable() override;

    void OnConfigUpdated(const app::ConfigUpdatedEvent&);
    void OnEventAssetsLoaded(const liveevents::OnFinishLoadingEventAssetsEvent&) { SetupAIUsableSkins(); }
    void OnSkinReady(const OnSkinReadyEvent&) { OnRemoteSkinsLoaded(); }
    void OnGameWillStart(const game::OnGameWillStartEvent&);
    void OnCloudSaveDownloaded();
    void OnProfileReplaced();
    void OnSkinUpdate(Skin& skin);
    void OnSkinComplete(Skin& skin);
    Routine SaveAtEndOfFrame();
    Routine LogUnlockSoon(int skinID, std::string source);

    /// The last resort, should the default skin fail too.
    Ref<ScriptableSkinAsset> _fallbackArt;

    SkinPtr _fallbackSkin;
    SkinList _allSkins;
    std::optional<SkinList> _aiUsableSkins;
    SkinList _updatedSkins;
    engine::RoutineHandle _saving;
    bool _initialized = false;

    DESCRIBE(SkinController, (engine::Component), Feature, _fallbackArt)
};

}  // namespace skins
