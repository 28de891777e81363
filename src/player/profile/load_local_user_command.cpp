/*
 * Loads the stored record or begins a fresh one, which still counts as failure for callback and
 * listeners.
 */
#include "player/profile/load_local_user_command.h"

#include "player/profile/local_user.h"

namespace player {

void LoadLocalUserCommand::Execute() {
    didSucceed = LocalUser::LoadUser();
    if (!didSucceed) LocalUser::SetUser(nullptr);
    if (const auto& callback = didSucceed ? _onSuccess : _onFailure) callback();
}

}  // namespace player
