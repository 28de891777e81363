#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/net/query.h"
#include "engine/scene/asset_object.h"

namespace app {

/// Signs the fields of a request to the back end. The keys never stand in a shipped file: the asset names the settings
/// that hold them.
class HashCalculator : public engine::AssetObject {
public:
    std::string PublicKey;
    std::string PrivateKey;

    bool HasPublicAndPrivateKeys() const { return !PublicKey.empty() && !PrivateKey.empty(); }

    /// The fields sorted by name, with "publicKey" among them and "hash" last. Without keys the value of the field
    /// `key` seeds the signature instead, and std::invalid_argument is thrown when there is no such field.
    std::vector<QueryItem> GetHashedQueryItems(std::string_view key, std::vector<QueryItem> queryItems) const;

    /// Alphabetically whatever the case; fields of one name keep their order.
    static std::vector<QueryItem> SortQueryItems(std::vector<QueryItem> queryItems);
    static std::string MD5Hash(std::string_view input);

private:
    void OnEnable() override;

    std::string _publicKeySetting;
    std::string _privateKeySetting;

    DESCRIBE(HashCalculator, (engine::AssetObject), _publicKeySetting, _privateKeySetting)
};

}  // namespace app
