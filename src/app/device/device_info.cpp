/*
 * Describes the system, the device and its memory, taking the presence of a Java side as the sign
 * of Android. System version and region are kept in static strings in which empty means not yet
 * known.
 */
#include "app/device/device_info.h"

#include "app/device/android_helpers.h"
#include "app/util/string_extensions.h"
#include "engine/app/system_info.h"
#include "engine/base/log.h"

namespace app {

using engine::Java;

const std::string& SystemInfoUtility::SystemVersion() {
    // Without a Java side the string stays empty, and each call checks again.
    if (SYSTEM_VERSION.empty() && Java::IsAvailable()) SYSTEM_VERSION = std::to_string(AndroidHelper::GetSDKLevel());
    return SYSTEM_VERSION;
}

const std::string& SystemInfoUtility::Region() {
    if (REGION.empty()) REGION = Java::Class("com.orvane.engineplugins.utils.Region").Call<std::string>("getRegion");
    // The fallback is stored too, so after an empty answer the plug-in is not asked again. If the
    // call throws, nothing is stored and the next call retries.
    if (REGION.empty()) REGION = "US";
    return REGION;
}

bool SystemInfoUtility::IsOsVersionGreaterThanOrEqual(std::string_view minimumVersion) {
    engine::LogInfo("System Version {} {}", SystemVersion(), minimumVersion);
    // Compared as numbers, because as text "9" would rank above "30". An empty system version is
    // no number, so off Android this throws.
    return StringParser::InvariantParseInt(SystemVersion()) >= StringParser::InvariantParseInt(minimumVersion);
}

std::string SystemInfoUtility::GetEditorSystemVersion() {
    const std::string description = engine::SystemInfo::OperatingSystem();
    const auto words = StringExtensions::SplitNonEmpty(description, " ");
    // "Windows 11" gives "11"; a description without words gives an empty string.
    return words.empty() ? "" : std::string(words.back());
}

std::string DeviceInfoUtility::GetDeviceName() {
    return Java::IsAvailable() ? engine::SystemInfo::DeviceModel() : "";
}

DeviceType DeviceInfoUtility::GetDeviceType() {
    return Java::IsAvailable() ? DeviceType::Android : DeviceType::Editor;
}

int DeviceInfoUtility::GetDeviceAPILevel() {
    return Java::IsAvailable() ? AndroidHelper::GetSDKLevel() : -1;
}

bool RamHelper::Has512MBRamOrLess() {
    // A device with exactly 512 counts as small, whereas one with exactly 2000 is still refused
    // screen recording below.
    return engine::SystemInfo::SystemMemorySize() <= DefaultLowEndDeviceRam;
}

bool RamHelper::IsEligibleForScreenRecording() {
    return engine::SystemInfo::SystemMemorySize() > ScreenRecordingRamRequirement;
}

}  // namespace app
