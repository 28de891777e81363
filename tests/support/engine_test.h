#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/component.h"

namespace test {

/// A fresh folder that is removed with all in it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

/// Adds "platform.account": "player" to the folder's settings.json unless it names an account, so that new stand-in
/// profiles are player-1, player-2... as on the devices of one account, rather than random.
void UseTestAccount(const std::filesystem::path& dataPath);

/// Keeps the log lines written while it lives.
class LogRecorder {
public:
    LogRecorder();

    /// All lines so far, each ended by a line feed.
    std::string Text() const;
    std::vector<std::string> Errors() const;

private:
    mutable std::mutex _mutex;
    std::string _text;
    std::vector<std::string> _errors;
    engine::LogSink _sink;
};

/// The repository's root.
std::filesystem::path SourcePath();

/// An environment variable set, or unset for a null value, while this lives; then it is as it was, so that it changes
/// nothing for the tests that run later in the same program.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::string name, const char* value);
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment();

private:
    std::string _name;
    std::optional<std::string> _before;
};

/// A test's listener on an event that outlives the test, such as a static one, taken off again when this goes, so
/// that a later test never calls into a test that has ended.
template <class... Args>
class ScopedListener {
public:
    ScopedListener(engine::Event<Args...>& event, typename engine::Event<Args...>::Function listener)
        : _event(event), _id(event.Add(std::move(listener))) {}
    ScopedListener(const ScopedListener&) = delete;
    ~ScopedListener() { _event.Remove(_id); }

private:
    engine::Event<Args...>& _event;
    engine::ListenerId _id;
};

/// A headless engine on virtual time, with an empty scene, the shipped assets, a fixed seed and date, and a data folder
/// of its own. Nothing is launched.
class EngineTest : public testing::Test {
protected:
    static constexpr std::int64_t StartTime = 1'800'000'000;

    EngineTest();

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// False when it still does not hold after that much game time.
    bool RunUntil(const std::function<bool()>& holds, float seconds = 30);
    /// Stops the engine and starts another on the same data folder.
    void Restart();

    /// Lays a file over the shipped assets, for example "scenes/test.xml".
    void WriteAsset(const std::string& path, std::string_view content);
    /// Loads a scene from the objects given as XML, beside what is already there.
    void LoadObjects(std::string_view objects);

    /// A component on a new object of its own.
    template <class T>
    T& Spawn(std::string name = "Test") {
        return engine::SceneObject::Create(std::move(name)).AddComponent<T>();
    }

    TempFolder dataFolder;
    TempFolder assetFolder;
    LogRecorder log;
    engine::EngineOptions options;
    std::unique_ptr<engine::Engine> runtime;
};

}  // namespace test
