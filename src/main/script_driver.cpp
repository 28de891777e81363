/*
 * Runs a script line by line against the engine. Run reads the lines and adds their place to any
 * error; RunCommand splits off the first word, finds it in a table and calls the matching member
 * with the rest. Commands report failure by throwing, so a script stops at its first failed line.
 * Time moves only where a command runs frames, so input sent by a command without frames waits for
 * a later one. The probes supply the values that scripts wait for, check and dump.
 */
#include "main/script_driver.h"

#include <algorithm>
#include <istream>
#include <iterator>
#include <ostream>
#include <utility>

#include <nlohmann/json.hpp>

#include "backend/local_backend.h"
#include "engine/app/application.h"
#include "engine/base/clock.h"
#include "engine/base/strings.h"
#include "engine/base/unicode.h"
#include "engine/engine.h"
#include "engine/input/simulated_input.h"
#include "engine/render/screen.h"
#include "engine/ui/inspection.h"
#include "main/probes.h"

namespace wrigglehall {
namespace {

using engine::Application;
using engine::SimulatedInput;

// Seconds of game time that "until" waits when the script gives no limit.
constexpr float DefaultPatience = 30;

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> reason, Args&&... args) {
    throw std::runtime_error(fmt::format(reason, std::forward<Args>(args)...));
}

/// Takes the first word off `text`.
std::string_view TakeWord(std::string_view& text) {
    const std::string_view word = text.substr(0, text.find_first_of(" \t"));
    text = engine::Trim(text.substr(word.size()));
    return word;
}

template <class Number>
Number ToNumber(std::string_view word) {
    const auto number = engine::ParseNumber<Number>(word);
    // The second test also turns down infinity and NaN, which would otherwise reach the input or
    // the frame count.
    if (!number || !std::isfinite(static_cast<double>(*number))) Fail("\"{}\" is not a number", word);
    return *number;
}

Vec2 ToPoint(std::string_view text) {
    const auto x = ToNumber<float>(TakeWord(text));
    return {x, ToNumber<float>(text)};
}

// Throws on an unknown name. The reference points into the static table, so it stays valid and its
// address identifies the probe.
const Probe& FindProbe(std::string_view name) {
    const auto probe = std::ranges::find(Probes(), name, &Probe::name);
    if (probe == Probes().end()) Fail("there is no probe \"{}\"", name);
    return *probe;
}

std::string ReadProbe(std::string_view name) {
    // Numbers become plain decimal text, so scripts compare as text: a score of 5 matches "5" but
    // not "05".
    return std::visit([](const auto& value) { return fmt::to_string(value); }, FindProbe(name).read());
}

void AppendJson(std::string& out, std::int64_t number) {
    const fmt::format_int digits(number);
    out.append(digits.data(), digits.size());
}

/// As the JSON library writes it, which the flows read.
void AppendJson(std::string& out, std::string_view text) {
    const std::size_t start = out.size();
    out += '"';
    std::size_t plain = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x80) {
            // A bad byte, or that character itself, which the library tells apart.
            if (engine::NextCodePoint(text, i) != engine::ReplacementCharacter) continue;
            // Drops what was written so far and lets the library write the whole text again, with
            // bad bytes replaced instead of an exception.
            out.resize(start);
            using Json = nlohmann::ordered_json;
            out += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
            return;
        }
        if (byte >= 0x20 && byte != '"' && byte != '\\') {
            ++i;
            continue;
        }
        // Flushes the stretch before this byte, then steps past it, since the byte itself goes out
        // in escaped form.
        out.append(text, plain, i - plain);
        plain = ++i;
        switch (byte) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: fmt::format_to(std::back_inserter(out), "\\u{:04x}", byte);
        }
    }
    out.append(text, plain);
    out += '"';
}

void AppendJson(std::string& out, std::span<const std::string> texts) {
    out += '[';
    for (const std::string& text : texts) {
        // Compares addresses to find the first element, which alone gets no comma before it.
        if (&text != texts.data()) out += ',';
        AppendJson(out, text);
    }
    out += ']';
}

}  // namespace

void ScriptDriver::Run(std::istream& script, std::string_view name) {
    std::string line;
    // The quit test comes before the read, so no further line is taken from the stream once the
    // game is to quit.
    for (int number = 1; !Application::IsQuitRequested() && std::getline(script, line); ++number) {
        try {
            RunCommand(line);
        } catch (const std::exception& error) {
            // Puts the place in front of the reason, as in "name:3: tap Play: reason". Lines count
            // from 1, blank lines and comments included.
            Fail("{}:{}: {}: {}", name, number, engine::Trim(line), error.what());
        }
    }
}

void ScriptDriver::RunCommand(std::string_view line) {
    // Whether a command must have arguments, must have none, or may have either. A row that says
    // nothing needs arguments.
    enum class Takes { Arguments, Nothing, Either };
    struct Command {
        std::string_view name;
        void (ScriptDriver::*run)(std::string_view);
        Takes takes = Takes::Arguments;
    };
    using Self = ScriptDriver;
    using enum Takes;
    static constexpr Command Commands[] = {
        {"frames", &Self::Frames},
        {"until", &Self::Until},
        {"expect", &Self::Expect},
        {"tap", &Self::Tap},
        {"press", &Self::Press},
        {"move", &Self::Move},
        {"release", &Self::Release, Nothing},
        {"key", &Self::Key},
        {"keydown", &Self::KeyDown},
        {"keyup", &Self::KeyUp},
        {"type", &Self::Type},
        {"pad", &Self::Pad},
        {"event", &Self::Event},
        {"clock", &Self::Clock},
        {"backend", &Self::Backend},
        {"screenshot", &Self::Screenshot},
        {"dump", &Self::Dump, Either},
        {"quit", &Self::Quit, Nothing},
    };

    line = engine::Trim(line);
    // Blank lines and lines that start with # do nothing.
    if (line.empty() || line.starts_with('#')) return;
    const std::string_view name = TakeWord(line);
    const auto* command = std::ranges::find(Commands, name, &Command::name);
    if (command == std::end(Commands)) Fail("there is no command \"{}\"", name);
    // Picks the one setting that the line would break. "tap" alone has nothing left and clashes
    // with Arguments; "quit now" has "now" left and clashes with Nothing. Either equals neither,
    // so "dump" passes both ways.
    if (command->takes == (line.empty() ? Arguments : Nothing))
        Fail("{} {}", name, line.empty() ? "needs arguments" : "takes no arguments");
    (this->*command->run)(line);
}

void ScriptDriver::Frames(std::string_view arguments) {
    const int count = ToNumber<int>(arguments);
    if (count < 0) Fail("the count is negative");
    RunFrames(count);
}

void ScriptDriver::Until(std::string_view arguments) {
    const std::string_view probe = TakeWord(arguments);
    // The wanted value is a single word, because the word after it is the limit in seconds. A
    // value with a space in it can be checked with "expect", which compares the whole rest of the
    // line.
    const std::string_view wanted = TakeWord(arguments);
    if (wanted.empty()) Fail("until needs a probe and a value");
    const float seconds = arguments.empty() ? DefaultPatience : ToNumber<float>(arguments);

    // Turns the limit into a number of frames, so the wait does not depend on how fast the machine
    // is. If a frame were 0.02 seconds, 30 seconds would be 1500 frames. The probe is read before
    // each frame and once more after the last, so a limit of 0 still tests it once.
    for (int left = engine::RoundToInt(seconds / engine::Engine::VirtualFrameTime); ReadProbe(probe) != wanted;
         --left) {
        if (Application::IsQuitRequested()) {
            // A stop that was asked for from outside ends the wait quietly; a game that quits by
            // itself fails the script.
            if (engine::Engine::WasAskedToStop()) return;
            Fail("the game quit while {} was {}", probe, ReadProbe(probe));
        }
        if (left <= 0) Fail("{} is still {} after {} seconds", probe, ReadProbe(probe), seconds);
        _engine.RunFrame();
    }
}

void ScriptDriver::Expect(std::string_view arguments) {
    const std::string_view probe = TakeWord(arguments);
    if (const std::string value = ReadProbe(probe); value != arguments) Fail("{} is {}", probe, value);
}

// Finds the target by name, then presses and releases with a frame after each, so the game sees
// the press held for one frame. The target's point is in screen terms and is converted to the
// window's, which "press" and "move" take directly.
void ScriptDriver::Tap(std::string_view name) {
    const engine::TapTarget target = engine::FindTapTarget(name);
    if (!target.point) Fail("{}", target.error);
    SimulatedInput::Press(engine::Screen::ToWindow(*target.point));
    RunFrames(1);
    SimulatedInput::Release();
    RunFrames(1);
}

void ScriptDriver::Press(std::string_view arguments) {
    SimulatedInput::Press(ToPoint(arguments));
}
void ScriptDriver::Move(std::string_view arguments) {
    SimulatedInput::Move(ToPoint(arguments));
}
void ScriptDriver::Release(std::string_view) {
    SimulatedInput::Release();
}

// An unknown name throws on the way down, before a frame has run.
void ScriptDriver::Key(std::string_view name) {
    KeyDown(name);
    RunFrames(1);
    KeyUp(name);
    RunFrames(1);
}

void ScriptDriver::KeyDown(std::string_view name) {
    if (!SimulatedInput::KeyDown(name)) Fail("there is no key \"{}\"", name);
}

void ScriptDriver::KeyUp(std::string_view name) {
    if (!SimulatedInput::KeyUp(name)) Fail("there is no key \"{}\"", name);
}

void ScriptDriver::Type(std::string_view text) {
    SimulatedInput::Type(text);
    RunFrames(1);
}

void ScriptDriver::Pad(std::string_view arguments) {
    const std::string_view control = TakeWord(arguments);
    if (control == "connect") {
        // The newest pad goes to the back, and the other pad commands act on that one. After a
        // disconnect the one connected before it takes over.
        _pads.push_back(SimulatedInput::ConnectPad());
        return;
    }
    if (_pads.empty()) Fail("no pad is connected");
    if (control == "disconnect") {
        SimulatedInput::DisconnectPad(_pads.back());
        _pads.pop_back();
        return;
    }
    const auto value = ToNumber<float>(arguments);
    // Tries the control as a button first, where anything but 0 means pressed, and as an axis only
    // if there is no such button.
    if (!SimulatedInput::SetPadButton(_pads.back(), control, value != 0) &&
        !SimulatedInput::SetPadAxis(_pads.back(), control, value)) {
        Fail("a pad has no \"{}\"", control);
    }
}

void ScriptDriver::Event(std::string_view name) {
    if (name == "pause" || name == "resume") {
        Application::SendPause(name == "pause");
    } else if (name == "focus" || name == "blur") {
        Application::SendFocus(name == "focus");
    } else if (name == "online" || name == "offline") {
        using enum engine::Reachability;
        Application::SendReachability(name == "online" ? LocalNetwork : NotReachable);
    } else if (name == "lowmemory") {
        Application::SendLowMemory();
    } else {
        Fail("there is no event \"{}\"", name);
    }
}

void ScriptDriver::Clock(std::string_view arguments) {
    if (!arguments.starts_with('+')) Fail("the clock only moves forward: clock +SECONDS");
    const auto seconds = ToNumber<std::int64_t>(arguments.substr(1));
    // Catches "+-5", which passes the test for the plus sign.
    if (seconds < 0) Fail("the clock only moves forward: clock +SECONDS");
    engine::WallClock::Skip(seconds);
}

void ScriptDriver::Backend(std::string_view arguments) {
    if (arguments != "stop" && arguments != "start") Fail("backend stop, or backend start");
    if (!_backend) Fail("this game has no back end of its own to stop or start");
    if (arguments == "stop") {
        _backend->Stop();
    } else if (!_backend->Restart()) {
        Fail("the game's own back end did not run, or cannot start again");
    }
}

void ScriptDriver::Screenshot(std::string_view path) {
    // From here on a headless run draws its particles too.
    Application::SetSeen(true);
    engine::Screen::Screenshot(path);
}

void ScriptDriver::Dump(std::string_view names) {
    // All names are resolved before anything is written, so an unknown one fails without leaving
    // half a line. Naming a probe twice still prints it once, since the loop below goes over the
    // table.
    std::vector<const Probe*> named;
    while (!names.empty()) named.push_back(&FindProbe(TakeWord(names)));

    // One look at the display for both the buttons and the texts.
    _display.Collect();
    std::string line = fmt::format("{{\"frame\":{},\"probes\":{{", engine::Time::FrameCount());
    bool first = true;
    for (const Probe& probe : Probes()) {
        // Named probes alone, or without names every probe but those that walk the whole game.
        if (named.empty() ? !probe.inEveryDump : std::ranges::find(named, &probe) == named.end()) continue;
        if (!std::exchange(first, false)) line += ',';
        AppendJson(line, probe.name);
        line += ':';
        // The type held picks the overload: a number goes out bare, a text in quotes.
        std::visit([&](const auto& value) { AppendJson(line, value); }, probe.read());
    }
    line += "},\"buttons\":";
    AppendJson(line, engine::TappableNames(_display));
    line += ",\"texts\":";
    AppendJson(line, engine::VisibleTexts(_display));
    line += '}';
    // One object on one line, such as {"frame":120,"probes":{"score":40},"buttons":[],"texts":[]}.
    // endl also flushes, so a program that reads along gets the line at once.
    _output << line << std::endl;
}

void ScriptDriver::Quit(std::string_view) {
    Application::Quit();
}

void ScriptDriver::RunFrames(int count) {
    // Tests for a quit before each frame, so it may run fewer than asked, or none. Callers carry
    // on all the same: a tap still releases.
    for (int i = 0; i < count && !Application::IsQuitRequested(); ++i) _engine.RunFrame();
}

}  // namespace wrigglehall
