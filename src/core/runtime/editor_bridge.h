#pragma once

#include <string_view>
#include <vector>

#include "engine/base/object.h"

namespace core {

/// What tools ask of an asset editor. The game has none, so each answer is the one that leaves a tool's work undone
/// and harmless: nothing to show, nothing deleted, every change taken as committed.
class EditorBridge {
public:
    static constexpr bool IS_EDITOR = false;
    static constexpr bool IS_DEBUG = false;

    static void Ping(const engine::Object*) {}
    static void Ping(int) {}

    static std::vector<Ref<engine::Object>> GetSubAssets(const engine::Object*) { return {}; }
    static bool HasSubAssets(const engine::Object*) { return false; }
    static bool DeleteSubAsset(const engine::Object*, bool = true) { return false; }
    static int DeleteAllSubAssets(const engine::Object*, bool = true) { return 0; }

    static bool CommitChangedPath(std::string_view) { return true; }
    static bool CommitChangedAsset(const engine::Object*) { return true; }
    static void CommitAllChanges(bool = false) {}

    static bool IsAsset(const engine::Object*) { return false; }
    /// Whatever is still alive counts as a whole asset of its own.
    static bool IsMainAsset(const Ref<const engine::Object>& asset) { return asset.Get() != nullptr; }
    static bool IsPreloadedAsset(const engine::Object*) { return false; }
    static bool TrySetPreloadedAsset(const engine::Object*, bool) { return true; }

    static void BrowseTo(std::string_view) {}
    static void BrowseToPersistentDataPath() {}
    static void BrowseToTempPath() {}
};

}  // namespace core
