/*
 * Answers questions about the machine from the kernel's files, system calls, the environment and
 * the settings. A fact that cannot be read arrives as an empty string or no number, and the public
 * methods put their fallbacks in its place. The language and region both come from Locale, which
 * settles where the locale is taken from and how it is spelled. The installed memory and the
 * descriptor for the memory counts are kept from their first use, while settings are asked for at
 * each call.
 */
#include "engine/app/system_info.h"

#include <fcntl.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/app/settings.h"
#include "engine/base/strings.h"
#include "engine/render/screen.h"

namespace engine {

namespace {

// Assumed screen diagonals, by which ScreenDpi divides the diagonal in pixels.
constexpr float PhoneInches = 6;
constexpr float TabletInches = 10;
constexpr const char* GraphicsDeviceFacts = "/sys/class/drm/card0/device/uevent";

/// In the order of SystemLanguage.
constexpr std::array LanguageCodes{"af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi",
                                   "fr", "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "nb", "pl",
                                   "pt", "ro", "ru", "sr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};

/// The rest of the first line that begins with `label`, without the colon or equals sign after it.
std::string ReadFact(const char* file, std::string_view label = "") {
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        // An empty label matches the first line, as suits files that hold a single value. A file
        // that cannot be opened has no lines and ends in the empty result below.
        if (!line.starts_with(label)) continue;
        // From "cpu MHz : 2400.000" this leaves "2400.000", and from "DRIVER=abc" it leaves "abc".
        const std::size_t start = line.find_first_not_of(" \t:=", label.size());
        return start == line.npos ? "" : std::string(Trim(line.substr(start)));
    }
    return {};
}

std::string Or(std::string text, std::string_view fallback) {
    return text.empty() ? std::string(fallback) : text;
}

utsname Kernel() {
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

/// Without its encoding and modifier.
std::string Locale() {
    std::string locale = Settings::Get("device.locale");
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The setting wins, then the first variable that is not empty, in this order.
        if (const char* value = std::getenv(variable); value && locale.empty()) locale = value;
    }
    // "pt-BR.UTF-8" becomes "pt_BR" and "de_DE@euro" becomes "de_DE". Cutting first also turns
    // "C.UTF-8" into "C", which the next line treats as no locale.
    locale = ReplaceAll(locale.substr(0, locale.find_first_of(".@")), "-", "_");
    return locale.empty() || locale == "C" || locale == "POSIX" ? "en" : locale;
}

/// The columns of /proc/self/statm.
enum MemoryColumn { Size, Resident, Shared, Text, Library, Data };

std::int64_t MemoryPages(MemoryColumn column) {
    // Samplers ask every frame, so the file stays open and nothing is allocated.
    static const int file = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    // pread at offset 0 gets fresh counts each time and leaves the file position alone, so threads
    // can share the descriptor. A failed read gives -1, which is raised to 0 and ends as a count
    // of 0.
    std::array<char, 128> buffer{};
    std::string_view pages(buffer.data(), std::max<ssize_t>(pread(file, buffer.data(), buffer.size(), 0), 0));
    // Each pass drops one column and the blank after it: for Resident, "5000 1200 300" becomes
    // "1200 300", which is read as 1200. Without a blank, npos + 1 wraps to 0 and nothing is
    // dropped.
    for (int skipped = 0; skipped < column; ++skipped) pages.remove_prefix(std::min(pages.find(' ') + 1, pages.size()));
    return ParseNumber<std::int64_t>(pages.substr(0, pages.find_first_of(" \n"))).value_or(0);
}

}  // namespace

std::string SystemInfo::DeviceModel() {
    return fmt::format("{} {}", Or(ReadFact("/sys/class/dmi/id/sys_vendor"), "Linux"),
                       Or(ReadFact("/sys/class/dmi/id/product_name"), "Desktop"));
}

std::string SystemInfo::OperatingSystem() {
    const utsname kernel = Kernel();
    const std::string_view release = kernel.release;
    // "6.8.0-45-generic" is cut to "6.8.0"; a release of digits and dots alone stays whole.
    return fmt::format("{} {}", kernel.sysname, release.substr(0, release.find_first_not_of(".0123456789")));
}

std::string SystemInfo::ProcessorType() {
    const std::string machine = Kernel().machine;
    if (machine == "aarch64") return "ARM64";
    return machine.starts_with("arm") ? "ARMv7" : Or(ReadFact("/proc/cpuinfo", "model name"), machine);
}

int SystemInfo::ProcessorCount() {
    // The library may answer 0 when it does not know the count.
    return static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
}

int SystemInfo::ProcessorFrequency() {
    // The kernel gives this in kHz, so 3600000 becomes 3600. Without that file, the clock speed
    // listed in /proc/cpuinfo is used.
    const auto kilohertz = ParseNumber<int>(ReadFact("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"));
    return kilohertz ? *kilohertz / 1000
                     : RoundToInt(ParseNumber<float>(ReadFact("/proc/cpuinfo", "cpu MHz")).value_or(0));
}

int SystemInfo::SystemMemorySize() {
    // The product is formed before the shift: 4194304 pages of 4096 bytes come to 16384 MB.
    static const int installed = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
    return ParseNumber<int>(Settings::Get("device.memory")).value_or(installed);
}

std::int64_t SystemInfo::UsedMemory() {
    return MemoryPages(Resident) * sysconf(_SC_PAGESIZE);
}

std::int64_t SystemInfo::HeapMemory() {
    // Asking the allocator walks every heap arena, a stall of its own; the kernel's count of the process's resident
    // pages that no file backs, which is what the heap holds, costs a read. The data column would be no good: it
    // counts the address space reserved for every thread's stack, touched or not.
    return (MemoryPages(Resident) - MemoryPages(Shared)) * sysconf(_SC_PAGESIZE);
}

std::string SystemInfo::GraphicsDeviceVendor() {
    // The id reads as vendor, colon, device in capital hexadecimal digits, so its beginning tells
    // the vendor.
    const std::string id = ReadFact(GraphicsDeviceFacts, "PCI_ID");
    if (id.starts_with("8086")) return "Intel";
    if (id.starts_with("1002")) return "AMD";
    return std::string(id.starts_with("10DE") ? "NVIDIA" : Unsupported);
}

std::string SystemInfo::GraphicsDeviceName() {
    return Or(ReadFact(GraphicsDeviceFacts, "DRIVER"), Unsupported);
}

float SystemInfo::ScreenDpi() {
    // A window of 1280x720 has a diagonal of about 1469 pixels, which gives about 245 for a phone
    // and 147 for a tablet.
    return glm::length(Vec2(Screen::Size())) / (Settings::GetBool("device.tablet") ? TabletInches : PhoneInches);
}

SystemLanguage SystemInfo::Language() {
    const std::string code = LanguageCode();
    if (code == "zh") {
        // A bare "zh" has the region "US" and therefore counts as simplified.
        const bool isTraditional = Region() == "TW" || Region() == "HK" || Region() == "MO";
        return isTraditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    // These codes share a language with "nb" or "sr" in the table, which holds one code for each
    // entry.
    if (code == "no" || code == "nn") return SystemLanguage::Norwegian;
    if (code == "hr" || code == "bs") return SystemLanguage::SerboCroatian;
    const auto found = std::ranges::find(LanguageCodes, code);
    // The position in the table is the enum's value: "de" stands at 15, as German does. An entry
    // added or moved in only one of the two would shift the answers.
    return found == LanguageCodes.end() ? SystemLanguage::Unknown
                                        : static_cast<SystemLanguage>(found - LanguageCodes.begin());
}

std::string SystemInfo::LanguageCode() {
    return AsciiLower(Split(Locale(), '_').front());
}

std::string SystemInfo::Region() {
    // The parts are views into this string, so it needs a name that outlives them.
    const std::string locale = Locale();
    const std::vector<std::string_view> parts = Split(locale, '_');
    // Taking the last part skips a script: "zh_Hant_tw" gives "TW". In "sr_Latn" the last part has
    // four letters, so the answer is "US".
    return parts.size() > 1 && parts.back().size() == 2 ? AsciiUpper(parts.back()) : "US";
}

}  // namespace engine
