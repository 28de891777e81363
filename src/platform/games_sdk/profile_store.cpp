/*
 * Loads the stored profiles, makes sure at least one exists, and saves each change as it is made.
 */
#include "platform/games_sdk/profile_store.h"

#include "engine/app/settings.h"
#include "engine/base/digest.h"
#include "engine/base/strings.h"

namespace platform {

ProfileStore::ProfileStore() {
    // An empty id means signed out, so a profile with one would be found by Current() when nobody
    // is signed in.
    std::erase_if(_state->profiles, [](const StoredProfile& profile) { return engine::Trim(profile.id).empty(); });
    if (!Profiles().empty()) return;
    _state->current = Add();
    _state.Save();
}

const StoredProfile* ProfileStore::Find(std::string_view id) const {
    const auto found = std::ranges::find(Profiles(), id, &StoredProfile::id);
    return found == Profiles().end() ? nullptr : &*found;
}

std::string ProfileStore::NewId() {
    const std::string account = Account();
    // Takes the lowest free number: with <account>-1 and <account>-3 stored, the new one is
    // <account>-2.
    for (int number = 1;; ++number) {
        std::string id = fmt::format("{}-{}", account, number);
        if (!Find(id)) return id;
    }
}

std::string ProfileStore::Account() {
    if (std::string account = engine::Settings::Get(AccountSetting); !account.empty()) return account;
    // 16 bytes make 32 hex digits; a stored id of another length is replaced by a new one.
    if (_account->id.size() != 2 * RandomAccountBytes) {
        _account->id = engine::ToHex(engine::RandomBytes(RandomAccountBytes));
        _account.Save();
    }
    return _account->id;
}

std::string ProfileStore::Add() {
    _state->profiles.push_back({.id = NewId()});
    _state.Save();
    return Profiles().back().id;
}

void ProfileStore::Update(const StoredProfile& profile) {
    for (StoredProfile& stored : _state->profiles) {
        if (stored.id == profile.id) stored = profile;
    }
    _state.Save();
}

void ProfileStore::SetCurrent(std::string id) {
    _state->current = std::move(id);
    _state.Save();
}

}  // namespace platform
