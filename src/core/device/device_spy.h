#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/json/json.h"
#include "core/text/serial_version.h"
#include "core/time/time_span.h"
#include "engine/base/event.h"
#include "engine/describe/describe.h"

namespace core {

enum class ABI { ARMv7, ARM64, x86, x86_64, ARM = ARMv7, ARM32 = ARMv7, ARMv8 = ARM64 };
DESCRIBE_ENUM(ABI, ARMv7, ARM64, x86, x86_64, ARM, ARM32, ARMv8)

/// Facts about the device, for the main thread. Each is worked out on first use and then kept, except those that
/// change while the game runs. What cannot be found out is an empty text. Memory is in millions of bytes.
class DeviceSpy {
public:
    /// Overrides facts and tells of it.
    class LittleBirdie;
    /// Learns the country from the back end; see geo_ip.h.
    class GeoIP;

    static constexpr std::string_view PREFKEY_UDID = "VENDOR_UDID";
    static constexpr std::string_view PREFKEY_FBID = "VENDOR_FBID";
    static constexpr std::string_view PREFKEY_IDFV = "VENDOR_IDFV";
    /// An identifier with fewer than two digits for each of these counts as absent.
    static constexpr std::size_t MIN_UUID_BYTES = 8;

    /// Names this installation, and is stored with it.
    static std::string UDID();
    /// A stored random identifier, which serves as UDID where the engine has none.
    static std::string FallbackID();
    /// The advertising id; empty while tracking is limited.
    static std::string IDFA();
    static std::string IDFV();
    static bool IsTrackingLimited();

    static std::string Brand();
    static std::string Model();
    static core::ABI ABI();
    static bool Is64Bit();
    static SerialVersion OSVersion();
    static bool IsTablet();
    /// Whether this is that emulator.
    static bool IsBlueStacks();
    /// Whether graphics are of the lowest tier.
    static bool IsT1Graphics();

    /// In capitals.
    static std::string LanguageISOString();
    /// What GeoIP last learned, or else the system's region.
    static std::string CountryISOString();
    static TimeSpan TimezoneOffset();
    /// Such as "+0530".
    static std::string TimezoneISOString();

    static float TotalRAM();
    static float AvailableRAM();
    /// What the game is using.
    static float CurrentRAM();
    static float LowRAMThreshold();
    static bool IsRAMLow();
    static int CalcRAMUsageMB();
    static int CalcRAMUsageMiB();
    static float CalcRAMUsagePercent();

    static float DPI();
    static float DiagonalInches();
    /// The long side over the short one.
    static float AspectRatio();
    /// At least 30.
    static int ScreenRefreshHz();
    static float CurrentFPS();

    static std::string Browser();
    static std::string Carrier();

    /// From 0 to 1: the share of the expected frame rate, and of the memory that the whole system uses.
    static float NormalizeFPS(float fps);
    static float NormalizeRAM(float megabytes);

    /// Every fact, by name.
    static std::string ToJson();
    /// Forgets every fact, the stored identifiers and country too, and announces that.
    static void Reset();
    /// Forgets what an earlier engine of this process left behind, but nothing that is stored.
    static void StaticInit();
};

class DeviceSpy::LittleBirdie : public DeviceSpy {
public:
    /// The name of a fact whose override changed it, and the new value; null after Explode. An offset comes as its
    /// ticks, and a version or an ABI as its text. Working a fact out is not announced.
    static inline engine::Event<std::string_view, const Json&> OnCheepCheep;

    static void SetABI(core::ABI value);
    static void SetAspectRatio(float value);
    static void SetBrand(std::string value);
    static void SetBrowser(std::string value);
    static void SetCarrier(std::string value);
    static void SetCountryISOString(std::string value);
    static void SetDPI(float value);
    static void SetIDFA(std::string value);
    static void SetIsBlueStacks(bool value);
    static void SetIsT1Graphics(bool value);
    static void SetIsTablet(bool value);
    static void SetIsTrackingLimited(bool value);
    static void SetLanguageISOString(std::string value);
    static void SetLowRAMThreshold(float value);
    static void SetModel(std::string value);
    static void SetOSVersion(SerialVersion value);
    static void SetScreenRefreshHz(int value);
    static void SetTimezoneOffset(TimeSpan value);
    static void SetTotalRAM(float value);

    // An empty value also deletes the stored one.
    static void SetFallbackID(std::string value);
    static void SetIDFV(std::string value);
    static void SetUDID(std::string value);

    /// Tells the listeners that every fact may have changed.
    static void Explode();
};

}  // namespace core
