#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

class AppConfig;

/// Names the preference that holds the hash of a cached configuration.
class LocalConfigHashKey {
public:
    explicit LocalConfigHashKey(std::string key) : _key(std::move(key)) {}

    const std::string& ToString() const { return _key; }
    bool operator==(const LocalConfigHashKey&) const = default;

private:
    std::string _key;
};

struct MainFlightsLocalConfigHashKey : LocalConfigHashKey {
    MainFlightsLocalConfigHashKey() : LocalConfigHashKey("Orvane.LocalConfigHash.MainFlightsLocalConfigHashKey") {}
};

struct LiveEventFlightsLocalConfigHashKey : LocalConfigHashKey {
    LiveEventFlightsLocalConfigHashKey()
        : LocalConfigHashKey("Orvane.LocalConfigHash.LiveEventFlightsLocalConfigHashKey") {}
};

/// The fingerprint by which a damaged cache file is told from a sound one. It is computed only when asked for, so that
/// a worker can do it.
class LocalConfigHash {
public:
    static LocalConfigHash FromConfigJson(LocalConfigHashKey hashKey, std::string configJson);
    static LocalConfigHash FromComputedHash(LocalConfigHashKey hashKey, std::string hash);
    static std::optional<LocalConfigHash> LoadLastSavedHash(const LocalConfigHashKey& hashKey);

    void ComputeHash();
    /// Computes it first.
    const std::string& ToString();
    void SaveComputedHash();

    /// Compares the keys and whatever has been computed so far.
    bool operator==(const LocalConfigHash& other) const;
    /// Computes both first.
    bool SafeEquals(LocalConfigHash other);
    std::int32_t GetHashCode() const;

private:
    explicit LocalConfigHash(LocalConfigHashKey hashKey) : _hashKey(std::move(hashKey)) {}

    LocalConfigHashKey _hashKey;
    std::string _configJson;
    std::string _computedHash;
};

/// The two ends of a scrambled configuration cache.
class LocalConfigSerializer {
public:
    /// Writes the file and saves its hash, both by way of workers. A failure costs only the cache.
    static void SerializeAsync(const LocalConfigHashKey& hashKey, const std::filesystem::path& path, std::string json);
};

class LocalConfigDeserializer {
public:
    /// False unless there is a cache with content that its saved hash confirms. Throws for one that cannot be
    /// decoded. Either way the target is then unchanged.
    static bool DeserializeAssetObject(const LocalConfigHashKey& hashKey, const std::filesystem::path& path,
                                       AppConfig& target);
};

}  // namespace app
