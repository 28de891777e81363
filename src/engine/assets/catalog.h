#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/asset_bundle.h"

namespace engine {

/// The bundles that can be downloaded, by key. The content root (the setting "content.url", or else "/content" on
/// "backend.url") serves them beside their list, catalog.json:
///
///     {"bundles": [{"file": "spring.zip", "size": 1234, "sha256": "...", "keys": ["spring"]}]}
///
/// The list is fetched once a run. It and the bundles are cached, so what was loaded once loads offline too.
class Catalog {
public:
    /// The bytes still to fetch for a key; fails for an unknown one.
    static std::shared_ptr<ContentOperation> GetDownloadSize(std::string key);
    /// Fetches what is missing, checks it against the list, and opens every bundle of the key.
    static std::shared_ptr<ContentOperation> LoadAll(std::string key);
    /// Deletes the downloads. Open bundles stay usable.
    static bool ClearCache();
    /// Deletes the downloads of the bundles listed under one key, and no others; fails for an unknown key.
    static std::shared_ptr<ContentOperation> ClearCache(std::string key);

    /// Every later request goes to the address that `hook` makes of its own.
    static void SetUrlHook(std::function<std::string(const std::string& url)> hook);
};

/// Forgets the catalogue and the open bundles when destroyed.
class ContentSystem {
public:
    ContentSystem() = default;
    ContentSystem(const ContentSystem&) = delete;
    ~ContentSystem();
};

}  // namespace engine
