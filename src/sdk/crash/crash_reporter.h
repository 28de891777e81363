#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/java/java.h"
#include "sdk/crash/crash_reporting_api.h"

namespace sdk {

struct AttributeKeys {
    static constexpr const char* NativeSdkVersion = "halvane.native_sdk_version";
    static constexpr const char* PlayerID = "halvane.player.id";
    static constexpr const char* ApplicationForeground = "halvane.application.foreground";
    static constexpr const char* ApplicationVersion = "halvane.application.version";
    static constexpr const char* ApplicationBuildVersion = "halvane.application.build_version";
    static constexpr const char* ApplicationId = "halvane.application.id";
    static constexpr const char* DeviceModel = "halvane.device.model";
    static constexpr const char* DeviceOSVersion = "halvane.device.os_version";
};

/// Sets up the platform's crash client and keeps its attributes current. Before that, breadcrumbs and attributes are
/// only logged.
class CrashReporter : public ICrashReportingApi {
public:
    struct Config {
        /// The crash service's project id.
        std::string ID;
        std::string playerID;
        std::string applicationID;
        std::string applicationVersion;
        std::string applicationBuildVersion;
        std::string deviceModel;
        std::string deviceOSVersion;
        bool applicationIsInForeground = false;
    };
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    void LeaveBreadcrumb(const std::string& breadcrumb) override;
    void AddAttribute(const std::string& key, const std::string& value) override;

    /// Only the first call makes a client.
    virtual void Setup();
    virtual Config GetCrashReporterConfig();
    virtual std::string GetNativeSdkVersion();
    void UpdateCrashReporterConfig();

    static Attributes ConfigToAttributesDictionary(const std::optional<Config>& config);
    static void LogAttributes(const Attributes& attributes);

protected:
    engine::JavaObject crashClient;

private:
    void SetAttributes(const Attributes& attributes);

    /// The game and the Android side's thread both set attributes.
    std::mutex _attributesMutex;
};

/// Hears from the Android side, on its thread, that the crash configuration has changed.
class AndroidConfigChangeListener {
public:
    std::function<void(const CrashReporter::Config&)> OnConfigChanged;

    /// The object for the Android side, which must not call it once this listener is gone.
    engine::JavaObject Proxy();
    void onConfigChanged(const engine::JavaObject& javaConfig) const;
};

class AndroidCrashReporter : public CrashReporter {
public:
    explicit AndroidCrashReporter(engine::JavaObject sdk);

    void Setup() override;
    /// Asks the Android side once; after that only its notices change the answer.
    Config GetCrashReporterConfig() override;
    std::string GetNativeSdkVersion() override;

    static Config ToCrashReporterConfig(const engine::JavaObject& javaConfig);

private:
    engine::JavaObject hvgSdk;
    AndroidConfigChangeListener _configChangeListener;
    std::mutex _configMutex;
    std::optional<Config> config;
};

}  // namespace sdk
