#pragma once

#include <string>

#include "engine/java/java.h"
#include "engine/scene/component.h"
#include "platform/stored.h"

namespace platform {

/// The customer-support SDK, as the class "com.helpshift.HelpshiftSdk". It must be installed with an app id and a
/// domain before it logs anyone in; the user it knows is kept in platform/support.json. Its FAQ screen is a panel of
/// the questions in assets/texts/support_faq.json, in the device's language, and opening and closing it are the
/// sessions that its listener hears of.
class SupportSdk : public engine::Object {
public:
    SupportSdk();
    ~SupportSdk() override;

    bool IsInstalled() const { return !_installedApp.empty(); }
    const std::string& UserId() const { return _user->userId; }
    /// What the last FAQ screen was opened with: the configuration's JSON, or empty.
    const std::string& LastConfig() const { return _lastConfig; }
    void EndSession();

private:
    struct User {
        std::string userId;
        std::string userName;

        DESCRIBE(User, (), userId, userName)
    };

    void Install(const engine::JavaArguments& call);
    bool Login(const std::string& json);
    void ShowFaqs(const std::optional<std::string>& config);
    void Tell(const char* eventName);

    engine::JavaObject _class = engine::Java::RegisterClass("com.helpshift.HelpshiftSdk");
    engine::JavaObject _listener;
    std::string _installedApp;
    std::string _lastConfig;
    Ref<engine::SceneObject> _panel;
    Stored<User> _user{"support.json"};
};

/// The FAQ screen's panel.
class SupportPanel : public engine::Component {
public:
    SupportSdk* sdk = nullptr;

    void OnClose();

private:
    DESCRIBE(SupportPanel, (Component), OnClose)
};

}  // namespace platform
