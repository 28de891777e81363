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

/// The two ends of a scrambled configuration cache. It is kept twice, in the file and in "<file>.bak", so that a
/// damaged or deleted file still leaves the configuration that the player's quests and events were running on.
class LocalConfigSerializer {
public:
    /// Writes both copies and saves their hash, by way of workers. A failure costs only the cache.
    static void SerializeAsync(const LocalConfigHashKey& hashKey, const std::filesystem::path& path, std::string json);
    /// Deletes both copies.
    static void Delete(const std::filesystem::path& path);
};

class LocalConfigDeserializer {
public:
    /// False unless one of the two copies has content that its saved hash confirms; the file is tried first. Throws
    /// when neither is confirmed and one cannot be decoded. Either way the target is then unchanged.
    static bool DeserializeAssetObject(const LocalConfigHashKey& hashKey, const std::filesystem::path& path,
                                       AppConfig& target);
};

}  // namespace app
