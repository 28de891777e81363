#include "engine/app/system_info.h"
#include "engine/base/strings.h"
#include "engine/java/java.h"
#include "engine/net/url.h"
#include "platform/android/java_classes.h"
#include "platform/stored.h"

namespace platform {
namespace {

using engine::JavaArguments;

struct NativeSwitches {
    /// Every other key is on.
    std::vector<std::string> disabled;

    DESCRIBE(NativeSwitches, (), disabled)
};

struct Credential {
    std::string name;
    std::string secret;

    DESCRIBE(Credential, (), name, secret)
};

struct Credentials {
    std::vector<Credential> secrets;

    DESCRIBE(Credentials, (), secrets)
};

engine::JavaObject RegisterPlugin(const std::string& name) {
    return engine::Java::RegisterClass("com.orvane.engineplugins." + name);
}

void RegisterNativeSwitches() {
    const auto switches = std::make_shared<Stored<NativeSwitches>>("native_switches.json");
    const auto isEnabled = [switches](const JavaArguments& call) {
        return std::ranges::count((*switches)->disabled, call.Text(0)) == 0;
    };
    const auto enable = [switches](const JavaArguments& call) {
        if (std::erase((*switches)->disabled, call.Text(0)) > 0) switches->Save();
    };
    const auto disable = [switches, isEnabled](const JavaArguments& call) {
        if (!isEnabled(call)) return;
        (*switches)->disabled.push_back(call.Text(0));
        switches->Save();
    };
    RegisterPlugin("enablefeature.EnableFeature")
        .Define("isFeatureEnabled", isEnabled)
        .Define("enableFeature", enable)
        .Define("disableFeature", disable);
}

void RegisterCredentialStore() {
    const auto store = std::make_shared<Stored<Credentials>>("credentials.json");
    const auto forget = [store](const std::string& name) {
        return std::erase_if((*store)->secrets, [&](const Credential& stored) { return stored.name == name; }) > 0;
    };
    const auto put = [store, forget](const JavaArguments& call) {
        forget(call.Text(0));
        (*store)->secrets.push_back({call.Text(0), call.Text(1)});
        return store->Save();
    };
    const auto get = [store](const JavaArguments& call) {
        const auto found = std::ranges::find((*store)->secrets, call.Text(0), &Credential::name);
        return found == (*store)->secrets.end() ? std::nullopt : std::optional(found->secret);
    };
    const auto remove = [store, forget](const JavaArguments& call) {
        if (forget(call.Text(0))) store->Save();
    };
    RegisterPlugin("security.CredentialStore").Define("put", put).Define("get", get).Define("remove", remove);
}

/// Opens a draft in the desktop's mail program.
bool SendMail(const JavaArguments& call) {
    const std::string recipient = engine::ReplaceAll(engine::EscapeUrl(call.Text(0)), "%40", "@");
    return engine::Application::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", recipient,
                                                    engine::EscapeUrl(call.Text(1)), engine::EscapeUrl(call.Text(2))));
}

/// A desktop grants these without asking, so there is nothing to request and no settings page to open.
void RegisterPermissions() {
    RegisterPlugin("utils.PermissionHelper")
        .DefineConstant("isStoragePermissionAllowed", true)
        .DefineConstant("isStoragePermissionPermanentlyDenied", false)
        .DefineConstant("shouldShowRequestStoragePermissionRationale", false)
        .DefineConstant("isAudioRecordingPermissionAllowed", true)
        .Define("makeStoragePermissionRequest", [] {})
        .Define("makeAudioRecordingPermissionRequest", [] {})
        .Define("openAppInfo", [] {});
}

}  // namespace

void RegisterPlugins() {
    RegisterPlugin("utils.Region").Define("getRegion", engine::SystemInfo::Region);
    RegisterPlugin("identity.AndroidIdentity").Define("getUniqueIdentifier", AndroidId);
    RegisterPlugin("mail.MailPlugin").DefineConstant("canSendMail", true).Define("sendMail", SendMail);
    RegisterNativeSwitches();
    RegisterCredentialStore();
    RegisterPermissions();
    RegisterAlertViewPlugin();
}

}  // namespace platform
