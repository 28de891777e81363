#pragma once

#include <memory>
#include <string_view>

#include "core/json/json.h"
#include "player/profile/user.h"

namespace ui {
class LocalizedNativePopup;
}

namespace player {

class IGameSettings;

/// One way of bringing a downloaded copy together with the local data.
class IConflictResolver {
public:
    virtual ~IConflictResolver() = default;
    /// `settings` is null when the copy has none. Both parts have been checked, so this cannot stop half way.
    virtual void ResolveConflict(const core::JsonMap& globalMetric, const IGameSettings* settings) = 0;
};

class NullResolution final : public IConflictResolver {
public:
    void ResolveConflict(const core::JsonMap&, const IGameSettings*) override {}
};

class MergeResolution final : public IConflictResolver {
public:
    explicit MergeResolution(User cloudUser) : _cloudUser(std::move(cloudUser)) {}
    void ResolveConflict(const core::JsonMap& globalMetric, const IGameSettings* settings) override;

private:
    User _cloudUser;
};

/// Takes the cloud's data, and tells a player who had progress here why it is gone.
class OverrideResolution final : public IConflictResolver {
public:
    OverrideResolution(User cloudUser, Ref<ui::LocalizedNativePopup> notice)
        : _cloudUser(std::move(cloudUser)), _notice(notice) {}
    void ResolveConflict(const core::JsonMap& globalMetric, const IGameSettings* settings) override;

private:
    User _cloudUser;
    Ref<ui::LocalizedNativePopup> _notice;
};

/// Chooses among them. A reset made elsewhere wins at login, a reset made here keeps older copies out afterwards, and
/// everything else is merged.
class ConflictResolver {
public:
    static inline Ref<ui::LocalizedNativePopup> DataResetOnAnotherDevicePopup;

    /// From the copy's scrambled profile; null when that cannot be read.
    static std::unique_ptr<IConflictResolver> Create(std::string_view encryptedData);
    /// True while the app waits at login.
    static bool ShouldAllowCloudSaveToOverride();
};

}  // namespace player
