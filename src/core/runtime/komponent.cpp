/*
 * Spawns copies of templates, logs in development builds and forwards two routine helpers to
 * DelayedRoutine.
 */
#include "core/runtime/komponent.h"

#include "core/logging/konsole.h"
#include "core/runtime/kinvoke.h"
#include "engine/app/application.h"
#include "engine/scene/templates.h"

namespace core {

void Komponent::DebugLog(std::string_view message) const {
    if (engine::Application::IsDevelopmentBuild()) Konsole::Log(message, this);
}

void Komponent::SpawnLocal(const engine::SceneObject* original) const {
    // The owner's rotation is applied on top of the template's, so about a shared axis they add
    // up: a template turned 30 degrees under an owner turned 90 comes out at 120.
    if (original) engine::Instantiate(*original, Owner().Position(), Owner().Rotation() * original->Rotation());
}

void Komponent::SpawnWorld(const engine::SceneObject* original) const {
    if (original) engine::Instantiate(*original, original->Position(), original->Rotation());
}

Routine Komponent::InvokeNextFrameIf(std::function<void()> action, std::function<bool()> condition) {
    return DelayedRoutine(std::move(action), std::move(condition));
}

Routine Komponent::DelayInvoke(std::function<void()> action, const TimeInterval& interval) {
    return DelayedRoutine(std::move(action), interval);
}

}  // namespace core
