#pragma once

#include "engine/base/object.h"
#include "engine/scene/routine.h"

namespace app {

class PlayerSettingsData;

/// Something that runs routines for code that is not a component.
class IRoutineContext {
public:
    virtual ~IRoutineContext() = default;

    virtual engine::RoutineHandle StartRoutine(Routine routine) = 0;
    virtual void StopRoutine(const engine::RoutineHandle& routine) = 0;
    virtual void StopAllRoutines() = 0;
};

/// What a feature is given when it starts.
class IContext : public IRoutineContext {
public:
    virtual PlayerSettingsData* PlayerSettings() const = 0;
};

/// The app-wide host of routines. It is null before the application context wakes, once the game is quitting, and when
/// the context has been destroyed.
class GlobalContext {
public:
    static IContext* Get() { return _context; }
    static void Set(IContext* context) { _context = context; }

private:
    static inline Ref<IContext> _context;
};

}  // namespace app
