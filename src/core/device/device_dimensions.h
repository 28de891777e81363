#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/describe/describe.h"

namespace core {

/// A fact by which a device can be scored. The top bit marks those that are numbers.
enum class DeviceDimension : std::uint32_t {
    None = 0,
    Continuous = 0x80000000,
    OSVersion = Continuous | 0x1,
    TotalRAM = Continuous | 0x2,
    AvailRAM = Continuous | 0x4,
    TotalDisk = Continuous | 0x8,
    AvailDisk = Continuous | 0x10,
    PixelDensity = Continuous | 0x20,
    ProcessorNum = Continuous | 0x40,
    ProcessorFreq = Continuous | 0x80,
    Timezone = Continuous | 0x100,
    Processor = 0x200,
    Is64Bit = 0x400,
    DeviceBrand = 0x800,
    DeviceModel = 0x1000,
    IsTablet = 0x2000,
    IsT1Graphics = 0x4000,
    GPUVendor = 0x8000,
    GPUModel = 0x10000,
    ReportedGeo = 0x20000,
    ThresholdRAM = Continuous | 0x40000,
    DisplayHz = Continuous | 0x80000,
    AspectRatio = Continuous | 0x100000,
    IsBlueStacks = 0x200000,
};
DESCRIBE_ENUM(DeviceDimension, None, Continuous, OSVersion, TotalRAM, AvailRAM, TotalDisk, AvailDisk, PixelDensity,
              ProcessorNum, ProcessorFreq, Timezone, Processor, Is64Bit, DeviceBrand, DeviceModel, IsTablet,
              IsT1Graphics, GPUVendor, GPUModel, ReportedGeo, ThresholdRAM, DisplayHz, AspectRatio, IsBlueStacks)

/// Reads this device's value of a dimension.
class DeviceDimensions {
public:
    using Value = std::variant<float, bool, std::string>;

    static constexpr bool IsContinuous(DeviceDimension dim) { return dim >= DeviceDimension::Continuous; }

    /// Nothing for a dimension that is not measured, such as the disk's.
    static std::optional<Value> QueryValue(DeviceDimension dim);
    /// True when the value is a `T`. `fallback` is its text either way, such as "True"; empty when there is none.
    template <class T>
    static bool TryQueryValue(DeviceDimension dim, T& value, std::string& fallback) {
        const std::optional<Value> queried = QueryValue(dim);
        const T* typed = queried ? std::get_if<T>(&*queried) : nullptr;
        fallback = ToText(queried);
        value = typed ? *typed : T();
        return typed;
    }
    static std::string ToText(const std::optional<Value>& value);

    /// By its name, in any case.
    static bool TryParse(std::string_view text, DeviceDimension& dim);
};

}  // namespace core
