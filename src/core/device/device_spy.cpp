#include "core/device/device_spy.h"

#include <filesystem>

#include "core/device/android_bridge.h"
#include "core/device/android_queries.h"
#include "core/device/device_facts.h"
#include "core/device/geo_ip.h"
#include "core/diagnostics/runtime_samplers.h"
#include "core/foundation/floats.h"
#include "core/json/json_authority.h"
#include "core/text/strings.h"
#include "core/time/date_times.h"
#include "core/time/time_zone.h"
#include "engine/app/application.h"
#include "engine/app/system_info.h"
#include "engine/base/clock.h"
#include "engine/render/screen.h"
#include "engine/storage/preferences.h"

namespace core {

using engine::Preferences;
using engine::Screen;
using engine::SystemInfo;

DeviceFacts DeviceFacts::Known;

namespace {

constexpr float LargestPhoneInches = 6.5f;
constexpr float WidestTabletRatio = 2;
constexpr float FallbackDpi = 96;
constexpr int LowestRefreshHz = 30;
constexpr float LowestRamThreshold = 250;
constexpr int MemoryReadingFrames = 38;

DeviceFacts& known = DeviceFacts::Known;

/// Asking the Java side is costly, so a reading serves for a while, and after a failure it is never asked again.
struct MemoryReading {
    std::optional<android::MemoryInfo> info;
    int frame = -1;
    bool isUnusable = false;
} memoryReading;

template <class T>
T Cached(std::optional<T>& slot, auto workOut) {
    if (!slot) slot = workOut();
    return *slot;
}

bool IsIdentifier(std::string_view text) {
    return text.size() >= 2 * DeviceSpy::MIN_UUID_BYTES;
}

float Megabytes(std::int64_t bytes) {
    return static_cast<float>(static_cast<double>(bytes) / 1e6);
}

const std::optional<android::MemoryInfo>& Memory() {
    auto& [info, frame, isUnusable] = memoryReading;
    if (isUnusable || (frame > 0 && engine::Time::FrameCount() - frame < MemoryReadingFrames)) return info;
    info = android::QueryMemory();
    frame = engine::Time::FrameCount();
    isUnusable = !info;
    if (info) {
        known.totalRam = Megabytes(info->total);
        known.lowRamThreshold = Megabytes(info->threshold);
    }
    return info;
}

std::int64_t UsedBytes() {
    std::int64_t sampled = 0;
    return RuntimeSamplers::SampleSystemRAM(sampled) ? sampled : SystemInfo::UsedMemory();
}

std::pair<std::string, std::string> BrandAndModel() {
    const std::string text = SystemInfo::DeviceModel();
    if (text == SystemInfo::Unsupported) return {};
    const std::size_t cut = text.find_first_of(" -");
    return {text.substr(0, cut), cut == text.npos ? text : text.substr(cut + 1)};
}

}  // namespace

std::string DeviceSpy::UDID() {
    return Cached(known.udid, [] {
        std::string id = Preferences::GetString(PREFKEY_UDID);
        if (IsIdentifier(id)) return id;
        id = SystemInfo::DeviceUniqueIdentifier();
        if (!IsIdentifier(id)) id = FallbackID();
        Preferences::SetString(PREFKEY_UDID, id);
        Preferences::Save();
        return id;
    });
}

std::string DeviceSpy::FallbackID() {
    return Cached(known.fallbackId, [] {
        if (!IsIdentifier(Preferences::GetString(PREFKEY_FBID)))
            Preferences::SetString(PREFKEY_FBID, Strings::MakeGUID());
        return Preferences::GetString(PREFKEY_FBID);
    });
}

std::string DeviceSpy::IDFA() {
    return Cached(known.idfa, [] {
        const android::AdvertisingInfo info = android::QueryAdvertisingInfo();
        known.isTrackingLimited = info.isTrackingLimited;
        return info.id;
    });
}

std::string DeviceSpy::IDFV() {
    return Cached(known.idfv, android::QuerySecureId);
}

bool DeviceSpy::IsTrackingLimited() {
    IDFA();
    return known.isTrackingLimited;
}

std::string DeviceSpy::Brand() {
    return Cached(known.brand, [] { return BrandAndModel().first; });
}

std::string DeviceSpy::Model() {
    return Cached(known.model, [] { return BrandAndModel().second; });
}

ABI DeviceSpy::ABI() {
    return Cached(known.abi, [] {
        const std::string processor = SystemInfo::ProcessorType();
        if (processor.starts_with("ARM64")) return ABI::ARM64;
        if (processor.starts_with("ARMv7")) return ABI::ARMv7;
        return sizeof(void*) == 8 ? ABI::x86_64 : ABI::x86;
    });
}

bool DeviceSpy::Is64Bit() {
    return ABI() == ABI::ARM64 || ABI() == ABI::x86_64;
}

SerialVersion DeviceSpy::OSVersion() {
    return Cached(known.osVersion, [] { return SerialVersion::ExtractOSVersion(SystemInfo::OperatingSystem()); });
}

bool DeviceSpy::IsTablet() {
    return Cached(known.isTablet, [] {
        return Model().find("iPad") != std::string::npos ||
               (DiagonalInches() > LargestPhoneInches && AspectRatio() < WidestTabletRatio);
    });
}

bool DeviceSpy::IsBlueStacks() {
    return Cached(known.isBlueStacks, [] {
        std::error_code ignored;
        return std::filesystem::is_directory("/sdcard/windows/BstSharedFolder", ignored) ||
               std::filesystem::is_directory("/mnt/windows/BstSharedFolder", ignored);
    });
}

bool DeviceSpy::IsT1Graphics() {
    // The engine draws the same way everywhere, so only an override makes this true.
    return known.isT1Graphics.value_or(false);
}

std::string DeviceSpy::LanguageISOString() {
    return Cached(known.language, [] {
        std::string code = Strings::MakeISO6391(static_cast<int>(SystemInfo::Language()));
        if (code.empty()) code = engine::AsciiUpper(android::QueryLanguage());
        // Filipino is mistaken for Finnish where only two letters of it are looked at.
        return code == "FI" && engine::AsciiUpper(android::QueryThreeLetterLanguage()) == "FIL" ? "TL" : code;
    });
}

std::string DeviceSpy::CountryISOString() {
    return Cached(known.country, [] {
        const std::string learned = GeoIP::CachedValue().value_or("");
        return learned.empty() ? SystemInfo::Region() : learned;
    });
}

TimeSpan DeviceSpy::TimezoneOffset() {
    return Cached(known.timezoneOffset, [] { return TimeZone::Local().UtcOffset(DateTimes::Today()); });
}

std::string DeviceSpy::TimezoneISOString() {
    return Strings::MakeISOTimezone(TimezoneOffset());
}

float DeviceSpy::TotalRAM() {
    return Cached(known.totalRam, [] {
        const auto& memory = Memory();
        return std::max(memory ? Megabytes(memory->total) : static_cast<float>(SystemInfo::SystemMemorySize()), 1.f);
    });
}

float DeviceSpy::AvailableRAM() {
    const auto& memory = Memory();
    return memory ? Megabytes(memory->available) : TotalRAM() - CurrentRAM();
}

float DeviceSpy::CurrentRAM() {
    return Megabytes(UsedBytes());
}

float DeviceSpy::LowRAMThreshold() {
    return Cached(known.lowRamThreshold, [] {
        const auto& memory = Memory();
        return memory ? Megabytes(memory->threshold) : std::max(TotalRAM() / 2, LowestRamThreshold);
    });
}

bool DeviceSpy::IsRAMLow() {
    const auto& memory = Memory();
    return memory ? memory->isLow : AvailableRAM() < LowRAMThreshold();
}

int DeviceSpy::CalcRAMUsageMB() {
    return engine::SaturatingCast(CurrentRAM());
}

int DeviceSpy::CalcRAMUsageMiB() {
    return static_cast<int>(UsedBytes() >> 20);
}

float DeviceSpy::CalcRAMUsagePercent() {
    return Floats::Clamp01(static_cast<float>(CalcRAMUsageMiB()) / TotalRAM());
}

float DeviceSpy::DPI() {
    return Cached(known.dpi, SystemInfo::ScreenDpi);
}

float DeviceSpy::DiagonalInches() {
    return Cached(known.diagonalInches,
                  [] { return glm::length(Vec2(Screen::Size())) / (DPI() > 0 ? DPI() : FallbackDpi); });
}

float DeviceSpy::AspectRatio() {
    return Cached(known.aspectRatio, [] { return std::max(Screen::Aspect(), 1 / Screen::Aspect()); });
}

int DeviceSpy::ScreenRefreshHz() {
    return Cached(known.screenRefreshHz, [] { return std::max(Screen::RefreshRate(), LowestRefreshHz); });
}

float DeviceSpy::CurrentFPS() {
    const float seconds = engine::Time::UnscaledDeltaTime();
    return seconds > 0 ? 1 / seconds : 0;
}

std::string DeviceSpy::Browser() {
    return Cached(known.browser, [] { return android::QueryBrowser(OSVersion().Major()); });
}

std::string DeviceSpy::Carrier() {
    return Cached(known.carrier, android::QueryCarrier);
}

float DeviceSpy::NormalizeFPS(float fps) {
    const int target = engine::Application::TargetFrameRate();
    const int expected = target > 0 && target < ScreenRefreshHz() ? target : std::max(ScreenRefreshHz(), 1);
    return Floats::Clamp01(fps / static_cast<float>(expected));
}

float DeviceSpy::NormalizeRAM(float megabytes) {
    const float available = AvailableRAM();
    return Floats::Clamp01(megabytes / (TotalRAM() - available));
}

std::string DeviceSpy::ToJson() {
    const std::pair<const char*, std::function<Json()>> getters[] = {
        {"LowRAMThreshold", LowRAMThreshold},
        {"ABI", [] { return engine::EnumName(ABI()); }},
        {"AspectRatio", AspectRatio},
        {"AvailableRAM", AvailableRAM},
        {"Brand", Brand},
        {"Browser", Browser},
        {"Carrier", Carrier},
        {"CountryISOString", CountryISOString},
        {"CurrentRAM", CurrentRAM},
        {"CurrentFPS", CurrentFPS},
        {"DiagonalInches", DiagonalInches},
        {"DPI", DPI},
        {"FallbackID", FallbackID},
        {"IDFA", IDFA},
        {"IDFV", IDFV},
        {"Is64Bit", Is64Bit},
        {"IsBlueStacks", IsBlueStacks},
        {"IsRAMLow", IsRAMLow},
        {"IsT1Graphics", IsT1Graphics},
        {"IsTablet", IsTablet},
        {"IsTrackingLimited", IsTrackingLimited},
        {"LanguageISOString", LanguageISOString},
        {"Model", Model},
        {"OSVersion", [] { return OSVersion().ToString(); }},
        {"ScreenRefreshHz", ScreenRefreshHz},
        {"TimezoneISOString", TimezoneISOString},
        {"TimezoneOffset", [] { return TimeInterval(TimezoneOffset()).ToString(); }},
        {"TotalRAM", TotalRAM},
        {"UDID", UDID},
    };
    JsonMap facts;
    for (const auto& getter : getters) {
        Json& value = facts.Set(getter.first, nullptr);
        RunNonFatal([&] { value = getter.second(); });
    }
    return JsonAuthority::Write(facts);
}

void DeviceSpy::Reset() {
    for (const std::string_view key : {PREFKEY_UDID, PREFKEY_IDFV, PREFKEY_FBID}) Preferences::DeleteKey(key);
    GeoIP::Reset();
    known = {};
    LittleBirdie::Explode();
}

void DeviceSpy::StaticInit() {
    known = {};
    memoryReading = {};
    GeoIP::StaticInit();
    AndroidBridge::Dispose();
}

}  // namespace core
