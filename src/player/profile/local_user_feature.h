#pragma once

#include "app/features/feature.h"
#include "player/profile/user.h"

namespace player {

/// Installs the player's record at launch, and sees that it is written before the game pauses or ends.
class LocalUserFeature : public app::Feature, public IPropertyValidated {
public:
    /// Stands in until the file is loaded, which is at once.
    player::User MainUser;
    player::User InitialUser;
    std::shared_ptr<player::User> User;

    app::IFeature* Init(app::IContext* context) override;
    void OnDestroy() override;
    void OnPropertyValidated(player::User& sender) override;

private:
    DESCRIBE(LocalUserFeature, (app::Feature), MainUser)
};

}  // namespace player
