/*
 * Tells the engine which classes this module has and what to run at launch. RegisterClasses fills
 * the class registry, while AddStartupHooks only stores function pointers, each under the phase in
 * which the engine is to call it. ResetStatics is one of those hooks and clears state that lives
 * in statics.
 */
#include "app/module.h"

#include "app/animation/tween.h"
#include "app/auth/access_token.h"
#include "app/auth/authentication_manager.h"
#include "app/auth/user_identity.h"
#include "app/config/module.h"
#include "app/context/application_context.h"
#include "app/context/snake_bootstrap.h"
#include "app/device/display.h"
#include "app/errors/error_log_feature.h"
#include "app/features/database.h"
#include "app/features/features.h"
#include "app/flights/flights_feature.h"
#include "app/flights/game_controller.h"
#include "app/flights/local_config_feature.h"
#include "app/input/back_button_service.h"
#include "app/input/multi_touch_handler.h"
#include "app/net/network_availability_manager.h"
#include "app/scene/small_components.h"
#include "app/scene/spinner_with_timeout.h"
#include "app/time/game_time.h"
#include "app/time/server_time_feature.h"
#include "app/time/timer.h"
#include "engine/app/application.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"

namespace app {

// A new component, feature or asset class of this module is added to one of these lists. They are
// grouped by subject: context and features, events and variables, services, flights, then input
// and scene helpers.
void RegisterClasses() {
    using engine::Registry;
    // The configuration classes are listed in their own module, so they do not appear below.
    RegisterConfigClasses();
    Registry::Add<ApplicationContext, GameContext, PlayerSettingsData, FeatureList, GameFeature, FeatureController,
                  DatabaseRegistry>();
    Registry::Add<GameEvent, GameEventListener, Int32Variable, FloatVariable, StringVariable, ObjectVariable,
                  SpriteVariable, TilemapVariable>();
    Registry::Add<Service, HashCalculator, AuthenticationManager, NetworkAvailabilityManager, ServerTimeFeature,
                  ErrorLogFeature>();
    Registry::Add<GameControllerFeature, GameController, LocalConfigFeature, OVAppUpdatesLocalConfigFeature,
                  FlightsFeature, OVAppUpdateFlightsFeature>();
    Registry::Add<BackButtonService, OnActiveBackButtonBehaviour, MultiTouchHandler, AnimationController, Timer,
                  DailyChallengeLoading, QualitySettingsHandler, CameraStretch, PreloadSceneManager,
                  ParticleSystemVisualEffect, OutlinedText>();
}

void AddStartupHooks() {
    using engine::Application;
    using engine::StartupPhase;
    // The reset is added ahead of the other hooks of its phase, because a launch has to begin with
    // it. Whatever a later hook stores in these statics would be lost if the reset ran after it.
    Application::AddStartupHook(StartupPhase::SubsystemRegistration, &ResetStatics);
    Application::AddStartupHook(StartupPhase::SubsystemRegistration, &GameTime::OnSubsystemRegistration);
    Application::AddStartupHook(StartupPhase::SubsystemRegistration, &SnakeBootstrap::OnSubsystemRegistration);
    // The starter has a phase of its own, apart from the resets above, so that it does not depend
    // on the order of hooks within one phase.
    Application::AddStartupHook(StartupPhase::BeforeSceneLoad, &SnakeBootstrap::Starter);
}

// Statics last as long as the process, not the engine, so a second engine would otherwise start
// with the values of the first.
void ResetStatics() {
    Features::Clear();
    // A null token stands for nobody being logged in.
    AccessToken::SetCurrentAccessToken(nullptr);
    UserIdentity::RefreshUdid();
}

}  // namespace app
