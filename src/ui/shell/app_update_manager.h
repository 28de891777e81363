#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/time/date_time.h"
#include "engine/scene/component.h"

namespace app {
struct ConfigUpdatedEvent;
struct OVAppUpdateApplications;
}  // namespace app

namespace ui {

/// Asks the player to update when the maker's shared configuration names a newer build of this app. A required update
/// asks at every check and stays until it is answered; an optional one only every so many checks and hours. The checks
/// run shortly after the start, on every return from the background and on every new configuration.
class OVAppUpdateManager : public engine::Component {
public:
    static inline Ref<OVAppUpdateManager> Current;

    static constexpr const char* SupposedAppearanceCountKey = "optionalUpdatePopupSupposedAppearanceCount";
    static constexpr const char* LastPopupAppearanceDateKey = "lastPopupAppearanceDate";
    static constexpr std::string_view DatePattern = "MMddyyyyHHmmss";
    static constexpr float FirstCheckDelay = 2;

    /// Dotted versions, part by part; a part that is no whole number means no newer version.
    static bool IsNewVersionAvailable(std::string_view current, std::string_view latest);
    /// The minimum date for a text that is missing or does not read as a date.
    static core::DateTime ParseAppearanceDate(std::string_view text);

    static const std::string& currentBuildVersion();
    /// The device's API level, or nothing where there is none or it is no whole number.
    static std::optional<int> CurrentSystemVersion();

    void CheckForUpdates();
    bool CanShowPopup();
    /// This app's row is there.
    bool IsReady() const { return Row() != nullptr; }
    bool CanShowUpdate() const;
    /// False also when either level is no whole number, as off Android, where there is none.
    bool IsSystemVersionSupported() const;
    bool IsNewVersionAvailable() const;
    bool IsUpdateRequired() const;
    bool CanShowOptionalUpdatePopupUsingSupposedAppearanceCount() const;
    bool CanShowUpdatePopupUsingTimeInterval() const;

    void ShowPopup();
    void GoToStore();
    void Cancel();
    void WillEnterForeground();

    bool IsShowingAppUpdatePopup() const { return isShowingAppUpdatePopup; }
    int SupposedAppearanceCount() const { return optionalUpdatePopupSupposedAppearanceCount; }

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool isPaused) override;

    void OnConfigUpdated(const app::ConfigUpdatedEvent& event);
    void OnShowPopup();
    /// Whichever way the alert goes, the prompt is no longer open, so that a later check may show it again.
    void OnPopupClosed();
    const app::OVAppUpdateApplications* Row() const;

    bool isShowingAppUpdatePopup = false;
    int optionalUpdatePopupSupposedAppearanceCount = 0;
    core::DateTime lastPopupAppearanceDate = core::DateTime::MinValue;

    DESCRIBE(OVAppUpdateManager, (engine::Component))
};

/// An older update screen that nothing shows any more; the screen router only hides it.
class UIupdate : public engine::Component {
public:
    static inline Ref<UIupdate> current;

    void disable() { Owner().SetActive(false); }

private:
    void Awake() override { current = this; }

    DESCRIBE(UIupdate, (engine::Component))
};

}  // namespace ui
