#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/describe/describe.h"

namespace engine {

/// The numbers are stored and sent, so they never change.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown
};
DESCRIBE_ENUM(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
              English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian,
              Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian,
              SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
              ChineseSimplified, ChineseTraditional, Unknown)

/// What the machine says about itself, in the terms of a handheld device. Callable from any thread, except ScreenDpi.
class SystemInfo {
public:
    /// Stands for whatever cannot or must not be told.
    static constexpr std::string_view Unsupported = "n/a";

    /// The maker, a blank and the product.
    static std::string DeviceModel();
    /// Never the machine's own id, which is not the game's to hand out.
    static std::string DeviceUniqueIdentifier() { return std::string(Unsupported); }
    /// Such as "Linux 6.8.0".
    static std::string OperatingSystem();

    /// On ARM it begins with "ARM64" or "ARMv7".
    static std::string ProcessorType();
    static int ProcessorCount();
    /// In MHz; 0 when unknown.
    static int ProcessorFrequency();

    /// In megabytes. The setting "device.memory" takes its place, to try the game as on a small device.
    static int SystemMemorySize();
    /// This process's resident memory and its heap (with what else it maps as data), in bytes.
    static std::int64_t UsedMemory();
    static std::int64_t HeapMemory();

    static std::string GraphicsDeviceVendor();
    static std::string GraphicsDeviceName();
    /// The density at which the game's screen would be a phone's, or with the setting "device.tablet" a tablet's. A
    /// monitor's true density would make every window a tablet.
    static float ScreenDpi();

    // From the setting "device.locale", such as "pt_BR", or else from the environment.
    static SystemLanguage Language();
    /// Lower case; "en" when there is no locale.
    static std::string LanguageCode();
    /// Two capitals; "US" when the locale names no region.
    static std::string Region();
};

}  // namespace engine
