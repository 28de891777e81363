#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

namespace ui {

enum class LaunchScreenState { None, Halvane, Orvane, Loading };

/// Shows the publisher's logo and the maker's, asks who is playing, and goes on to the next scene once somebody has
/// been let in. Returning players can tap the second logo away.
class LaunchScreenController : public engine::Component {
public:
    /// Stored once a launch has got past this scene.
    static constexpr std::string_view FirstLaunchFlag = "first_launch_screen_flag";

    /// How long the first logo stays, and then how long it fades.
    static constexpr float GetHalvaneScreenDelay() { return 1.2f; }

    void PlayLaunchScreen(LaunchScreenState state);
    void OrvaneLaunchScreenEnd();
    void LoadNextScene();
    void OnLaunchScreenButtonPressed();

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override { StartRoutine(BeginNextFrame()); }
    void OnDisable() override;

    Routine BeginNextFrame();

    Ref<engine::Image> _halvaneImage;
    Ref<engine::SceneObject> OrvanePanel;
    Ref<engine::AudioSource> OrvaneSound;
    Ref<engine::SceneObject> _loadingScreen;
    LaunchScreenState _currentState = LaunchScreenState::None;
    bool _isPressed = false;
    bool _isLeaving = false;

    DESCRIBE(LaunchScreenController, (engine::Component), _halvaneImage, OrvanePanel, OrvaneSound, _loadingScreen,
             OnLaunchScreenButtonPressed)
};

/// Hears the end of the maker's animation.
class LaunchScreenAnimationListener : public engine::Component {
public:
    void OnAnimationEnded() { _launchScreenController->OrvaneLaunchScreenEnd(); }

private:
    Ref<LaunchScreenController> _launchScreenController;

    DESCRIBE(LaunchScreenAnimationListener, (engine::Component), _launchScreenController, OnAnimationEnded)
};

}  // namespace ui
