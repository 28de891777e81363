#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/stored.h"

namespace platform {

struct StoredProfile {
    std::string id;
    std::string handle;
    /// Without one the game follows the system's language.
    std::optional<std::string> language;
    std::string membership = "MEMBER";
    std::vector<std::string> achievements;

    DESCRIBE(StoredProfile, (), id, handle, language, membership, achievements)
};

/// The profiles on this device and which is signed in; the first launch makes one and signs it in. Ids count up under
/// an account: `<account>-1`, `<account>-2`... The back end trusts a profile's id as the player's, so unless the
/// setting "platform.account" names one, the account is 128 random bits drawn for this device and kept apart from the
/// profiles, so that a damaged list of profiles gives the same players back. Data folders that name one account are the
/// devices of one player.
class ProfileStore {
public:
    static constexpr std::size_t MaxProfiles = 4;
    static constexpr const char* AccountSetting = "platform.account";
    static constexpr std::size_t RandomAccountBytes = 16;

    ProfileStore();

    /// These pointers and references are good until the next change.
    const std::vector<StoredProfile>& Profiles() const { return _state->profiles; }
    const StoredProfile* Find(std::string_view id) const;
    const StoredProfile* Current() const { return Find(_state->current); }
    bool IsFull() const { return Profiles().size() >= MaxProfiles; }

    /// The id of a new profile without a handle.
    std::string Add();
    /// Replaces the profile that has this one's id.
    void Update(const StoredProfile& profile);
    /// An empty id signs out.
    void SetCurrent(std::string id);

private:
    struct State {
        std::vector<StoredProfile> profiles;
        std::string current;

        DESCRIBE(State, (), profiles, current)
    };

    struct DeviceAccount {
        std::string id;

        DESCRIBE(DeviceAccount, (), id)
    };

    std::string NewId();
    std::string Account();

    Stored<State> _state{"profiles.json"};
    Stored<DeviceAccount> _account{"account.json"};
};

}  // namespace platform
