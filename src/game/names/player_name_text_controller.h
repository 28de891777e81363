#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class WorldText;
}

namespace game {

/// The name above a snake's head. It stands beside the head in the hierarchy, so that it stays upright.
class playerNameTextController : public engine::Component {
public:
    static constexpr std::string_view DefaultPlayerNameColor = "#FFFFFFFF";
    static constexpr std::string_view DefaultFriendNameColor = "#E2AD2BFF";

    const std::string& NameText() const;
    /// Tags are dropped, and a blank name is ignored.
    void setName(std::string_view name);
    void setNameColor(bool isFriend);
    void setFriendNameColor() { setNameColor(true); }
    void setPlayerNameColor() { setNameColor(false); }

    /// `scale` is the snake's size, and `cachedScale` the scale last given to its parts.
    void SetSize(float scale, Vec3 cachedScale, Vec3 headScale);
    void SetSize(float scale, Vec3 cachedScale, const engine::SceneObject* head);
    /// Takes the head's position.
    void SetPosition(Vec3 position);

private:
    Ref<engine::WorldText> _nameUIText;
    Ref<engine::SceneObject> _playerNameTransform;
    Vec3 _defaultPlayerNameScale{2, 2, 0};
    /// While this is active the name moves up to clear it.
    Ref<engine::SceneObject> _crown;
    // From the middle of a head of size 1 to the name.
    float _lift = 0;
    float _liftOverCrown = 0;
    float _headSize = 1;

    DESCRIBE(playerNameTextController, (engine::Component), _nameUIText, _playerNameTransform, _defaultPlayerNameScale,
             _crown, _lift, _liftOverCrown)
};

}  // namespace game
