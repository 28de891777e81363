#pragma once

#include <memory>
#include <string>

#include "core/json/json.h"
#include "engine/java/java.h"
#include "engine/scene/component.h"

namespace engagement {

/// Who is asking support. Blank fields are left out.
struct HelpshiftUser {
    std::string userId;
    std::string userName;

    core::JsonMap ToDictionary() const;
};

/// The configuration maps that the support SDK takes.
class ConfigMapBuilder {
public:
    static core::JsonMap Create() { return {}; }
    static core::JsonMap SetInAppNotificationsEnabled(core::JsonMap map, bool enabled);
    static core::JsonMap SetOrientation(core::JsonMap map, int orientation);
    /// In-app notifications on, landscape.
    static core::JsonMap BuildAndroid();
};

/// What the support SDK tells of its sessions: while one is open the games SDK's access button keeps out of the way.
class HelpshiftEventsListener {
public:
    void HandleHelpshiftEvent(const std::string& eventName, const std::string& eventData);
    void AuthenticationFailedForUser(const std::string& reason);
};

/// The game's one way to customer support: it installs the SDK once, logs the player in and out, and opens its FAQs.
class HelpshiftAdapter {
public:
    virtual ~HelpshiftAdapter() = default;

    /// Made and installed on first use in a run.
    static HelpshiftAdapter& GetInstance();

    virtual void Install() {}
    /// The SDK's answer.
    virtual bool Login(const HelpshiftUser& user);
    virtual void Logout();
    /// With the profile's id as custom metadata when the feature "HelpshiftCustomMetadata" is on.
    virtual void ShowFAQs();
    virtual void SetHelpshiftEventsListener(std::shared_ptr<HelpshiftEventsListener> eventsListener);

protected:
    explicit HelpshiftAdapter(engine::JavaObject sdk) : _helpshiftSdk(std::move(sdk)) {}

    engine::JavaObject _helpshiftSdk;
    std::shared_ptr<HelpshiftEventsListener> _listener;
    engine::JavaObject _listenerProxy;
};

/// On Android: the SDK's Java class. The app's id and the support domain are the settings "support.appId" and
/// "support.domain".
class AndroidHelpshiftAdapter : public HelpshiftAdapter {
public:
    static constexpr const char* SdkClass = "com.helpshift.HelpshiftSdk";

    AndroidHelpshiftAdapter() : HelpshiftAdapter(engine::Java::Class(SdkClass)) {}

    static std::string AndroidAppID();
    static std::string DomainName();

    void Install() override;
};

/// For a host without the support service: each call only logs, and no login succeeds.
class NullHelpshiftAdapter : public HelpshiftAdapter {
public:
    NullHelpshiftAdapter() : HelpshiftAdapter({}) {}

    bool Login(const HelpshiftUser& user) override;
    void Logout() override;
    void ShowFAQs() override;
    void SetHelpshiftEventsListener(std::shared_ptr<HelpshiftEventsListener> eventsListener) override;
};

/// Keeps the support login in step with the games SDK's player: refreshed on new access and on a profile switch,
/// logged out when access fails.
class HelpshiftSdkComponent : public engine::Component {
private:
    void OnEnable() override;
    void OnDisable() override;

    void RefreshHelpshiftUser();
    void OnAccessFailed();

    DESCRIBE(HelpshiftSdkComponent, (engine::Component))
};

/// The settings' support button.
class HelpshiftAskUsButton : public engine::Component {
public:
    void OnAskUsButtonPressed();

    DESCRIBE(HelpshiftAskUsButton, (engine::Component), OnAskUsButtonPressed)
};

}  // namespace engagement
