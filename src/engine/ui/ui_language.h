#pragma once

#include <string>

#include "engine/base/event.h"

namespace engine {

/// The language that the game's own texts are in, named as its text files are ("de", "es-419", "zh-t"), for the UI
/// that stands in for the system's, which should speak it too. Until the game says, the system's language.
class UiLanguage {
public:
    static inline Event<> Changed;

    static std::string Code();
    /// Tells `Changed` only when it is another.
    static void Set(std::string code);

private:
    friend class UiSystem;

    /// Back to the system's language, as the engine stops.
    static void Forget();

    static inline std::string _code;
};

}  // namespace engine
