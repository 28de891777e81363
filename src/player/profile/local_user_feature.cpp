#include "player/profile/local_user_feature.h"

#include "engine/app/application.h"
#include "player/profile/local_user.h"

namespace player {
namespace {

/// A match asks for no saves, and the next login takes the statistics from the file.
void SaveBeforeLeaving() {
    if (LocalUser::IsSignedInProfileLoaded()) LocalUser::Save();
    LocalUser::FlushSave();
}

}  // namespace

app::IFeature* LocalUserFeature::Init(app::IContext*) {
    InitialUser = MainUser;
    User = std::make_shared<player::User>(MainUser);
    User->Validated = this;
    LocalUser::SetUser(User);

    // No frame ends while the game is paused, and none after it has quit.
    engine::Application::PauseChanged.Add(this, [](bool isPaused) {
        if (isPaused) SaveBeforeLeaving();
    });
    engine::Application::Quitting.Add(this, &SaveBeforeLeaving);
    return this;
}

void LocalUserFeature::OnDestroy() {
    if (User) LocalUser::Unload();
}

void LocalUserFeature::OnPropertyValidated(player::User&) {
    LocalUser::SaveChanges();
}

}  // namespace player
