#include "player/profile/local_user_feature.h"

#include "engine/app/application.h"
#include "player/profile/local_user.h"

namespace player {

app::IFeature* LocalUserFeature::Init(app::IContext*) {
    InitialUser = MainUser;
    User = std::make_shared<player::User>(MainUser);
    User->Validated = this;
    LocalUser::SetUser(User);

    // No frame ends while the game is paused, and none after it has quit.
    engine::Application::PauseChanged.Add(this, [](bool) { LocalUser::FlushSave(); });
    engine::Application::Quitting.Add(this, &LocalUser::FlushSave);
    return this;
}

void LocalUserFeature::OnDestroy() {
    if (User) LocalUser::Unload();
}

void LocalUserFeature::OnPropertyValidated(player::User&) {
    LocalUser::Update(nullptr);
}

}  // namespace player
