/*
 * Stores the game's configuration cache and checks it on the way back. SerializeAsync writes the
 * scrambled JSON twice, to the path and to a backup, and saves an MD5 of the plain JSON in the
 * preferences. DeserializeAssetObject tries the copies in turn and takes the first whose decoded
 * content matches that hash. A LocalConfigHash starts from either the JSON or a known hash, and
 * works out the text only when asked.
 */
#include "app/flights/local_config_hash.h"

#include "app/config/app_config.h"
#include "app/storage/object_serializer.h"
#include "app/storage/paths.h"
#include "app/storage/xor_encryption.h"
#include "app/util/string_extensions.h"
#include "engine/storage/preferences.h"

namespace app {
namespace {

bool IsBlank(std::string_view text) {
    return engine::Trim(text).empty();
}

std::filesystem::path BackupOf(const std::filesystem::path& path) {
    return std::filesystem::path(path) += ".bak";
}

/// Fills the target from one copy of a cache when its content is what the saved hash says. Throws for a copy that
/// cannot be decoded, or whose JSON the target refuses.
bool TryCopy(const LocalConfigHashKey& hashKey, const std::filesystem::path& copy, AppConfig& target) {
    const std::string json = XorEncryption::Default().Decode(ObjectDeserializer::ReadFile(copy));
    if (IsBlank(json)) return false;

    std::optional<LocalConfigHash> saved = LocalConfigHash::LoadLastSavedHash(hashKey);
    // Checked before Overwrite, so a copy that does not match leaves the target untouched. With no
    // saved hash there is nothing to compare, and the copy is accepted.
    if (saved && !saved->SafeEquals(LocalConfigHash::FromConfigJson(hashKey, json))) return false;
    target.Overwrite(json);
    return true;
}

}  // namespace

LocalConfigHash LocalConfigHash::FromConfigJson(LocalConfigHashKey hashKey, std::string configJson) {
    LocalConfigHash hash(std::move(hashKey));
    hash._configJson = std::move(configJson);
    return hash;
}

LocalConfigHash LocalConfigHash::FromComputedHash(LocalConfigHashKey hashKey, std::string hash) {
    LocalConfigHash known(std::move(hashKey));
    known._computedHash = std::move(hash);
    return known;
}

std::optional<LocalConfigHash> LocalConfigHash::LoadLastSavedHash(const LocalConfigHashKey& hashKey) {
    if (!engine::Preferences::HasKey(hashKey.ToString())) return std::nullopt;
    return FromComputedHash(hashKey, engine::Preferences::GetString(hashKey.ToString()));
}

void LocalConfigHash::ComputeHash() {
    if (IsBlank(_computedHash)) _computedHash = IsBlank(_configJson) ? "" : StringExtensions::ToMD5(_configJson);
}

const std::string& LocalConfigHash::ToString() {
    ComputeHash();
    return _computedHash;
}

void LocalConfigHash::SaveComputedHash() {
    engine::Preferences::SetString(_hashKey.ToString(), ToString());
    engine::Preferences::Save();
}

// Compares the texts as they stand, so a hash built from JSON must have been computed first.
// SafeEquals sees to that, on its own copy of the other object.
bool LocalConfigHash::operator==(const LocalConfigHash& other) const {
    return _hashKey == other._hashKey && _computedHash == other._computedHash;
}

bool LocalConfigHash::SafeEquals(LocalConfigHash other) {
    ComputeHash();
    other.ComputeHash();
    return *this == other;
}

// Uses the same two members as operator==, so equal objects give equal codes. The code changes
// once the hash is computed.
std::int32_t LocalConfigHash::GetHashCode() const {
    const std::hash<std::string> hash;
    return static_cast<std::int32_t>(hash(_hashKey.ToString()) * 397 ^ hash(_computedHash));
}

void LocalConfigSerializer::SerializeAsync(const LocalConfigHashKey& hashKey, const std::filesystem::path& path,
                                           std::string json) {
    const std::string scrambled = XorEncryption::Default().Encode(json);
    ObjectSerializer::WriteTextAsync(path, scrambled);
    ObjectSerializer::WriteTextAsync(BackupOf(path), scrambled);
    // The hash is of the unscrambled text, as TryCopy compares after decoding. The lambda is
    // mutable because ToString stores its result.
    Future<std::string>()
        .Process(
            [hash = LocalConfigHash::FromConfigJson(hashKey, std::move(json))]() mutable { return hash.ToString(); })
        .OnSuccess([hashKey](const Future<std::string>& hash) {
            LocalConfigHash::FromComputedHash(hashKey, hash.Value()).SaveComputedHash();
        });
}

// The saved hash is left in place, where LocalConfigFeature::Init still looks for it.
void LocalConfigSerializer::Delete(const std::filesystem::path& path) {
    FileUtils::Delete(path);
    FileUtils::Delete(BackupOf(path));
}

bool LocalConfigDeserializer::DeserializeAssetObject(const LocalConfigHashKey& hashKey,
                                                     const std::filesystem::path& path, AppConfig& target) {
    std::exception_ptr failure;
    for (const std::filesystem::path& copy : {path, BackupOf(path)}) {
        try {
            if (TryCopy(hashKey, copy, target)) return true;
        } catch (const std::exception&) {
            if (!failure) failure = std::current_exception();
        }
    }
    // Reached when neither copy was usable. The first exception wins, even if the other copy
    // merely failed the comparison.
    if (failure) std::rethrow_exception(failure);
    return false;
}

}  // namespace app
