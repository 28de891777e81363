#pragma once

#include <iosfwd>
#include <string_view>
#include <vector>

#include "engine/input/gamepads.h"
#include "engine/ui/canvas/display_list.h"

namespace backend {
class LocalBackend;
}
namespace engine {
class Engine;
}

namespace wrigglehall {

/// Plays the game from text commands, one a line, as docs/scripts.md describes them. Input takes the road that a
/// player's would, and no frame runs between commands.
class ScriptDriver {
public:
    /// Dumps go to `output`. Without a back end the script cannot stop and start one.
    ScriptDriver(engine::Engine& engine, std::ostream& output, backend::LocalBackend* backend = nullptr)
        : _engine(engine), _output(output), _backend(backend) {}

    /// Runs each line as it arrives, until the script ends or the game quits. A command that fails throws, with the
    /// line and the reason.
    void Run(std::istream& script, std::string_view name);
    void RunCommand(std::string_view line);

private:
    void Frames(std::string_view arguments);
    void Until(std::string_view arguments);
    void Expect(std::string_view arguments);
    void Tap(std::string_view name);
    void Press(std::string_view arguments);
    void Move(std::string_view arguments);
    void Release(std::string_view);
    void Key(std::string_view name);
    void KeyDown(std::string_view name);
    void KeyUp(std::string_view name);
    void Type(std::string_view text);
    void Pad(std::string_view arguments);
    void Event(std::string_view name);
    void Clock(std::string_view arguments);
    void Backend(std::string_view arguments);
    void Screenshot(std::string_view path);
    void Dump(std::string_view);
    void Quit(std::string_view);

    void RunFrames(int count);

    engine::Engine& _engine;
    std::ostream& _output;
    backend::LocalBackend* _backend;
    /// Connected by the script, the last one in use.
    std::vector<engine::GamepadId> _pads;
    /// Kept from one dump to the next for its memory.
    engine::DisplayList _display;
};

}  // namespace wrigglehall
