/*
 * Signs request fields with an MD5 hash over their values in sorted order. OnEnable reads both
 * keys from the settings; GetHashedQueryItems then picks the keyed or the seeded form, sorts,
 * joins the values and appends the hash.
 */
#include "app/net/hash_calculator.h"

#include "app/util/string_extensions.h"
#include "engine/app/settings.h"
#include "engine/base/strings.h"

namespace app {

void HashCalculator::OnEnable() {
    PublicKey = engine::Settings::Get(_publicKeySetting);
    PrivateKey = engine::Settings::Get(_privateKeySetting);
}

std::vector<QueryItem> HashCalculator::GetHashedQueryItems(std::string_view key,
                                                           std::vector<QueryItem> queryItems) const {
    std::string signedText;
    if (HasPublicAndPrivateKeys()) {
        queryItems.emplace_back("publicKey", PublicKey);
    } else {
        // The name must match exactly here, although the sorting ignores case.
        const auto seed = std::ranges::find(queryItems, key, &QueryItem::Name);
        if (seed == queryItems.end()) throw std::invalid_argument(fmt::format("No field {} to sign with", key));
        signedText = MD5Hash(seed->Text());
    }

    std::vector<QueryItem> sorted = SortQueryItems(std::move(queryItems));
    // For b=2 and a=1 with public key P and private key S, the signed text is "12PS". Without
    // keys, and with `key` naming b, it is "212": the seed, then all values.
    for (const QueryItem& item : sorted) signedText += item.Text();
    if (HasPublicAndPrivateKeys()) signedText += PrivateKey;
    // Added after the sorting and joining, so the hash is not part of what it signs.
    sorted.emplace_back("hash", MD5Hash(signedText));
    return sorted;
}

std::vector<QueryItem> HashCalculator::SortQueryItems(std::vector<QueryItem> queryItems) {
    // The order decides the hash, so fields with equal names must not change places; hence the
    // stable sort.
    std::ranges::stable_sort(queryItems, {}, [](const QueryItem& item) { return engine::AsciiLower(item.Name); });
    return queryItems;
}

std::string HashCalculator::MD5Hash(std::string_view input) {
    return StringExtensions::ToMD5(input);
}

}  // namespace app
