/*
 * Destroys an object at once or, after a wait, from a routine on the hub's runner.
 */
#include "core/runtime/engine_objects.h"

#include "core/runtime/active_scene.h"

namespace core {

namespace {

Routine DestroyLater(Ref<engine::Object> obj, float seconds) {
    co_await engine::Seconds(seconds);
    engine::Destroy(obj);
}

}  // namespace

void EngineObjects::Destroy(engine::Object* obj, float inSeconds) {
    // 0.005 seconds, for example, is under the threshold and starts no routine.
    if (!obj || inSeconds < EPSILON_SECONDS) return engine::Destroy(obj);
    ActiveScene::Routines().Run(DestroyLater(obj, inSeconds));
}

}  // namespace core
