/*
 * Keeps an entry only for keys with outstanding loads: removing from 2 stores 1, and removing from
 * 1 erases the entry and gives 0.
 */
#include "app/scene/asset_references.h"

namespace app {

int OneTimeResourcesRefCounts::GetRefCount(const std::string& key) {
    const auto found = REFERENCES.find(key);
    return found == REFERENCES.end() ? 0 : found->second;
}

int OneTimeResourcesRefCounts::RemoveRefCount(const std::string& key) {
    const int left = GetRefCount(key) - 1;
    if (left > 0) {
        REFERENCES[key] = left;
    } else {
        REFERENCES.erase(key);
    }
    return left;
}

}  // namespace app
