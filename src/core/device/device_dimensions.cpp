#include "core/device/device_dimensions.h"

#include "core/device/device_spy.h"
#include "core/text/strings.h"
#include "engine/app/system_info.h"
#include "engine/base/strings.h"
#include "engine/describe/enum_names.h"

namespace core {

std::optional<DeviceDimensions::Value> DeviceDimensions::QueryValue(DeviceDimension dim) {
    using engine::SystemInfo;
    using enum DeviceDimension;
    switch (dim) {
        case OSVersion: return static_cast<float>(DeviceSpy::OSVersion().Major());
        case TotalRAM: return DeviceSpy::TotalRAM();
        case AvailRAM: return DeviceSpy::AvailableRAM();
        case PixelDensity: return DeviceSpy::DPI();
        case ProcessorNum: return static_cast<float>(SystemInfo::ProcessorCount());
        case ProcessorFreq: return static_cast<float>(SystemInfo::ProcessorFrequency());
        case Timezone: return static_cast<float>(DeviceSpy::TimezoneOffset().TotalHours());
        case Processor: return SystemInfo::ProcessorType();
        case Is64Bit: return DeviceSpy::Is64Bit();
        case DeviceBrand: return DeviceSpy::Brand();
        case DeviceModel: return DeviceSpy::Model();
        case IsTablet: return DeviceSpy::IsTablet();
        case IsT1Graphics: return DeviceSpy::IsT1Graphics();
        case GPUVendor: return SystemInfo::GraphicsDeviceVendor();
        case GPUModel: return SystemInfo::GraphicsDeviceName();
        case ReportedGeo: return DeviceSpy::CountryISOString();
        case ThresholdRAM: return DeviceSpy::LowRAMThreshold();
        case DisplayHz: return static_cast<float>(DeviceSpy::ScreenRefreshHz());
        case AspectRatio: return DeviceSpy::AspectRatio();
        case IsBlueStacks: return DeviceSpy::IsBlueStacks();
        default: return std::nullopt;
    }
}

std::string DeviceDimensions::ToText(const std::optional<Value>& value) {
    return value ? std::visit([](const auto& plain) { return Strings::ToInvariant(plain); }, *value) : "";
}

bool DeviceDimensions::TryParse(std::string_view text, DeviceDimension& dim) {
    for (const auto& [name, value] : engine::Enumerators<DeviceDimension>()) {
        dim = static_cast<DeviceDimension>(value);
        if (engine::EqualsIgnoringCase(name, engine::Trim(text))) return true;
    }
    dim = DeviceDimension::None;
    return false;
}

}  // namespace core
