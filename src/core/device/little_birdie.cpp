#include "core/device/device_facts.h"
#include "core/device/device_spy.h"
#include "engine/describe/enum_names.h"
#include "engine/storage/preferences.h"

namespace core {

using LittleBirdie = DeviceSpy::LittleBirdie;

namespace {

Json Boxed(const auto& value) {
    return value;
}

Json Boxed(ABI abi) {
    return engine::EnumName(abi);
}

Json Boxed(const SerialVersion& version) {
    return version.ToString();
}

Json Boxed(TimeSpan span) {
    return span.Ticks();
}

void Override(std::string_view name, auto& slot, const auto& value) {
    if (slot == value) return;
    slot = value;
    LittleBirdie::OnCheepCheep.Invoke(name, Boxed(value));
}

}  // namespace

void LittleBirdie::SetABI(core::ABI value) {
    Override("ABI", DeviceFacts::Known.abi, value);
}

void LittleBirdie::SetAspectRatio(float value) {
    Override("AspectRatio", DeviceFacts::Known.aspectRatio, value);
}

void LittleBirdie::SetBrand(std::string value) {
    Override("Brand", DeviceFacts::Known.brand, value);
}

void LittleBirdie::SetBrowser(std::string value) {
    Override("Browser", DeviceFacts::Known.browser, value);
}

void LittleBirdie::SetCarrier(std::string value) {
    Override("Carrier", DeviceFacts::Known.carrier, value);
}

void LittleBirdie::SetCountryISOString(std::string value) {
    Override("CountryISOString", DeviceFacts::Known.country, value);
}

void LittleBirdie::SetDPI(float value) {
    Override("DPI", DeviceFacts::Known.dpi, value);
}

void LittleBirdie::SetIDFA(std::string value) {
    Override("IDFA", DeviceFacts::Known.idfa, value);
}

void LittleBirdie::SetIsBlueStacks(bool value) {
    Override("IsBlueStacks", DeviceFacts::Known.isBlueStacks, value);
}

void LittleBirdie::SetIsT1Graphics(bool value) {
    Override("IsT1Graphics", DeviceFacts::Known.isT1Graphics, value);
}

void LittleBirdie::SetIsTablet(bool value) {
    Override("IsTablet", DeviceFacts::Known.isTablet, value);
}

void LittleBirdie::SetIsTrackingLimited(bool value) {
    // Asking for the id sets the flag too, so that must not come later.
    IDFA();
    Override("IsTrackingLimited", DeviceFacts::Known.isTrackingLimited, value);
}

void LittleBirdie::SetLanguageISOString(std::string value) {
    Override("LanguageISOString", DeviceFacts::Known.language, value);
}

void LittleBirdie::SetLowRAMThreshold(float value) {
    Override("LowRAMThreshold", DeviceFacts::Known.lowRamThreshold, value);
}

void LittleBirdie::SetModel(std::string value) {
    Override("Model", DeviceFacts::Known.model, value);
}

void LittleBirdie::SetOSVersion(SerialVersion value) {
    Override("OSVersion", DeviceFacts::Known.osVersion, value);
}

void LittleBirdie::SetScreenRefreshHz(int value) {
    Override("ScreenRefreshHz", DeviceFacts::Known.screenRefreshHz, value);
}

void LittleBirdie::SetTimezoneOffset(TimeSpan value) {
    Override("TimezoneOffset", DeviceFacts::Known.timezoneOffset, value);
}

void LittleBirdie::SetTotalRAM(float value) {
    Override("TotalRAM", DeviceFacts::Known.totalRam, value);
}

void LittleBirdie::SetFallbackID(std::string value) {
    if (value.empty()) engine::Preferences::DeleteKey(PREFKEY_FBID);
    Override("FallbackID", DeviceFacts::Known.fallbackId, value);
}

void LittleBirdie::SetIDFV(std::string value) {
    if (value.empty()) engine::Preferences::DeleteKey(PREFKEY_IDFV);
    Override("IDFV", DeviceFacts::Known.idfv, value);
}

void LittleBirdie::SetUDID(std::string value) {
    if (value.empty()) engine::Preferences::DeleteKey(PREFKEY_UDID);
    Override("UDID", DeviceFacts::Known.udid, value);
}

void LittleBirdie::Explode() {
    for (const char* name : {"ABI",
                             "AspectRatio",
                             "Brand",
                             "Browser",
                             "Carrier",
                             "CountryISOString",
                             "DPI",
                             "FallbackID",
                             "IDFA",
                             "IDFV",
                             "IsBlueStacks",
                             "IsT1Graphics",
                             "IsTablet",
                             "IsTrackingLimited",
                             "LanguageISOString",
                             "Model",
                             "OSVersion",
                             "ScreenRefreshHz",
                             "TimezoneOffset",
                             "TotalRAM",
                             "UDID"}) {
        OnCheepCheep.Invoke(name, nullptr);
    }
}

}  // namespace core
