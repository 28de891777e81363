/*
 * Builds a crash client from a configuration and sends it attributes as pairs of texts. The base
 * Setup gets the configuration and the SDK version through virtual calls, which the Android
 * reporter answers from its Java object. That reporter then registers a listener, whose notices
 * replace the kept configuration and send the attributes again. One mutex guards the kept
 * configuration and another the sending; the code here takes them one after the other, never
 * nested.
 */
#include "sdk/crash/crash_reporter.h"

#include "engine/app/application.h"
#include "engine/app/settings.h"
#include "sdk/base/hv_log.h"

namespace sdk {
namespace {

using engine::JavaObject;

constexpr const char* CrashClientClass = "com.halvane.crash.CrashClient";
constexpr const char* BaseEndpointSetting = "crash.url";
constexpr const char* DatabaseFolder = "crashes";

// The project id becomes part of the submission path: "p1" gives the base setting followed by
// "/halvane/p1/json". The slash is added here, so the setting must not end in one.
JavaObject ClientConfiguration(const std::string& projectId) {
    return JavaObject::Implement("com.halvane.crash.Configuration")
        .Set("submissionUrl", engine::Settings::Get(BaseEndpointSetting) + "/halvane/" + projectId + "/json")
        .Set("enabled", true)
        .Set("databasePath", (engine::Application::DataPath() / DatabaseFolder).string())
        .Set("createDatabase", true)
        .Set("breadcrumbsEnabled", true);
}

}  // namespace

void CrashReporter::Setup() {
    HvLog::Log("CrashReporter setup");
    if (crashClient) return;
    const Config config = GetCrashReporterConfig();
    Attributes attributes = ConfigToAttributesDictionary(config);
    // The version is not part of Config, so it is added by hand and sent only here; later updates
    // leave it out.
    attributes.emplace_back(AttributeKeys::NativeSdkVersion, GetNativeSdkVersion());
    LogAttributes(attributes);
    crashClient = engine::Java::New(CrashClientClass, ClientConfiguration(config.ID));
    // Must follow the creation of the client, because SetAttributes drops its input while there is
    // none.
    SetAttributes(attributes);
}

void CrashReporter::LeaveBreadcrumb(const std::string& breadcrumb) {
    if (crashClient) crashClient.Call("addBreadcrumb", breadcrumb);
    HvLog::Log("Crash Reporter LeaveBreadcrumb:" + breadcrumb);
}

void CrashReporter::AddAttribute(const std::string& key, const std::string& value) {
    SetAttributes({{key, value}});
    HvLog::Log("Crash Reporter AddAttribute: { \"" + key + "\":\"" + value + "\"}");
}

// Fixed answers for a reporter without a platform side. The members not named here stay empty, and
// the foreground flag stays false.
CrashReporter::Config CrashReporter::GetCrashReporterConfig() {
    return {.ID = "projectId", .playerID = "playerId"};
}

std::string CrashReporter::GetNativeSdkVersion() {
    return "unknown";
}

void CrashReporter::UpdateCrashReporterConfig() {
    SetAttributes(ConfigToAttributesDictionary(GetCrashReporterConfig()));
}

// Holds the lock for the whole batch, so that batches from two threads do not mix. Without a
// client the batch is dropped, not kept for later.
void CrashReporter::SetAttributes(const Attributes& attributes) {
    if (!crashClient) return;
    const std::lock_guard lock(_attributesMutex);
    for (const auto& [key, value] : attributes) crashClient.Call("setAttribute", key, value);
}

// The project id stays out, since it only serves to build the submission URL. No configuration
// gives an empty list.
CrashReporter::Attributes CrashReporter::ConfigToAttributesDictionary(const std::optional<Config>& config) {
    if (!config) return {};
    return {
        {AttributeKeys::ApplicationForeground, FlagText(config->applicationIsInForeground)},
        {AttributeKeys::ApplicationVersion, config->applicationVersion},
        {AttributeKeys::ApplicationBuildVersion, config->applicationBuildVersion},
        {AttributeKeys::ApplicationId, config->applicationID},
        {AttributeKeys::DeviceModel, config->deviceModel},
        {AttributeKeys::DeviceOSVersion, config->deviceOSVersion},
        {AttributeKeys::PlayerID, config->playerID},
    };
}

void CrashReporter::LogAttributes(const Attributes& attributes) {
    std::string line = "CrashClient attributes: {";
    // The pairs a=1 and b=2 give {["a":"1"],["b":"2"],} with the last comma left in: a line to
    // read, not JSON to parse.
    for (const auto& [key, value] : attributes) line += fmt::format(R"(["{}":"{}"],)", key, value);
    HvLog::Log(line + "}");
}

JavaObject AndroidConfigChangeListener::Proxy() {
    return JavaObject::Implement("com.halvane.games.performance.crashreporting.ConfigChangeListener")
        .Define("onConfigChanged", [this](const engine::JavaArguments& call) { onConfigChanged(call.Object(0)); });
}

void AndroidConfigChangeListener::onConfigChanged(const JavaObject& javaConfig) const {
    // The conversion copies every field out of the Java object, so the callback works on plain
    // values.
    const CrashReporter::Config config = AndroidCrashReporter::ToCrashReporterConfig(javaConfig);
    if (OnConfigChanged) OnConfigChanged(config);
}

AndroidCrashReporter::AndroidCrashReporter(JavaObject sdk) : hvgSdk(std::move(sdk)) {
    HvLog::Log("Constructing AndroidCrashReporter");
}

void AndroidCrashReporter::Setup() {
    HvLog::Log("AndroidCrashReporter Setup");
    // Comes first because it makes the client that takes the symbolication id below.
    CrashReporter::Setup();
    const auto symbolicationId = hvgSdk.Call<std::string>("getHvgSymbolicationId");
    HvLog::Log("UseProguard with symbolicationId " + symbolicationId);
    crashClient.Call("setSymbolicationId", symbolicationId);

    // Set before the listener is registered, so that a notice arriving at once already finds its
    // callback.
    _configChangeListener.OnConfigChanged = [this](const Config& changed) {
        std::unique_lock lock(_configMutex);
        config = changed;
        // The update below calls GetCrashReporterConfig, which locks the same mutex. It is not
        // recursive, so keeping it locked here would block this thread for good.
        lock.unlock();
        UpdateCrashReporterConfig();
    };
    hvgSdk.Call("registerCrashReporterConfigChangeListener", _configChangeListener.Proxy());
}

CrashReporter::Config AndroidCrashReporter::GetCrashReporterConfig() {
    HvLog::Log("AndroidCrashReporter GetCrashReporterConfig");
    const std::lock_guard lock(_configMutex);
    // Asked under the lock, so two early callers cause one question. A notice that arrives
    // meanwhile waits and then overwrites this older answer; one that came earlier makes the
    // question needless.
    if (!config) config = ToCrashReporterConfig(hvgSdk.Call<JavaObject>("getCrashReporterConfig"));
    return *config;
}

std::string AndroidCrashReporter::GetNativeSdkVersion() {
    return hvgSdk.Call<std::string>("getHvgSdkVersion");
}

CrashReporter::Config AndroidCrashReporter::ToCrashReporterConfig(const JavaObject& javaConfig) {
    // Designated initializers must keep the order in which Config declares its members, so a new
    // field goes in the same place in both.
    const Config config{
        .ID = javaConfig.Get<std::string>("projectId"),
        .playerID = javaConfig.Get<std::string>("playerId"),
        .applicationID = javaConfig.Get<std::string>("applicationId"),
        .applicationVersion = javaConfig.Get<std::string>("applicationVersion"),
        .applicationBuildVersion = javaConfig.Get<std::string>("applicationBuildVersion"),
        .deviceModel = javaConfig.Get<std::string>("deviceModel"),
        .deviceOSVersion = javaConfig.Get<std::string>("deviceOSVersion"),
        .applicationIsInForeground = javaConfig.Get<bool>("applicationIsInForeground"),
    };
    HvLog::LogF("AndroidCrashReporter playerID={0}, applicationIsInForeground={1}", config.playerID,
                FlagText(config.applicationIsInForeground));
    return config;
}

}  // namespace sdk
