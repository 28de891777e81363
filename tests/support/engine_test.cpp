/*
 * Runs an engine for tests on folders of their own, steps it frame by frame and puts back what it
 * changed outside. Restart builds each engine, the constructor's included, and the run helpers
 * turn game time into whole frames of virtual time.
 */
#include "support/engine_test.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/base/files.h"
#include "engine/scene/scene.h"

namespace test {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    // mkdtemp replaces the six X in place, so the string must be writable and holds the real path
    // afterwards.
    std::string pattern = fs::temp_directory_path() / "wrigglehall-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    _path = pattern;
}

TempFolder::~TempFolder() {
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

LogRecorder::LogRecorder()
    : _sink([this](engine::LogLevel level, std::string_view line) {
          // The lock lets the text be read while another thread is logging.
          const std::lock_guard lock(_mutex);
          _text.append(line) += '\n';
          if (level == engine::LogLevel::Error) _errors.emplace_back(line);
      }) {}

std::string LogRecorder::Text() const {
    const std::lock_guard lock(_mutex);
    return _text;
}

std::vector<std::string> LogRecorder::Errors() const {
    const std::lock_guard lock(_mutex);
    return _errors;
}

void UseTestAccount(const fs::path& dataPath) {
    const fs::path file = dataPath / "settings.json";
    // A missing file counts as an empty object. Malformed JSON does not throw here but gives a
    // value that is no object, and the file is then left alone.
    auto settings = nlohmann::json::parse(engine::ReadFile(file).value_or("{}"), nullptr, false);
    if (!settings.is_object() || settings.contains("platform.account")) return;
    settings["platform.account"] = "player";
    if (engine::WriteFile(file, settings.dump(2))) throw std::runtime_error("cannot write " + file.string());
}

fs::path SourcePath() {
    return engine::Resources::FindShipped().parent_path();
}

ScopedEnvironment::ScopedEnvironment(std::string name, const char* value) : _name(std::move(name)) {
    // Copied before the change, as setenv may invalidate the pointer that getenv returned.
    if (const char* before = std::getenv(_name.c_str())) _before = before;
    value ? setenv(_name.c_str(), value, 1) : unsetenv(_name.c_str());
}

ScopedEnvironment::~ScopedEnvironment() {
    _before ? setenv(_name.c_str(), _before->c_str(), 1) : unsetenv(_name.c_str());
}

// The options take the path of dataFolder, which therefore has to be declared before them.
EngineTest::EngineTest()
    : options{.assetsPath = engine::Resources::FindShipped(),
              .dataPath = dataFolder.Path(),
              .headless = true,
              .virtualTime = true,
              .seed = 1,
              .unixTime = StartTime} {
    Restart();
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) runtime->RunFrame();
}

void EngineTest::RunSeconds(float seconds) {
    RunFrames(engine::RoundToInt(seconds / engine::Engine::VirtualFrameTime));
}

bool EngineTest::RunUntil(const std::function<bool()>& holds, float seconds) {
    // The condition is tested before the first frame and once more after the last.
    for (int frames = engine::RoundToInt(seconds / engine::Engine::VirtualFrameTime); !holds(); --frames) {
        if (frames == 0) return false;
        runtime->RunFrame();
    }
    return true;
}

void EngineTest::Restart() {
    // The old engine has to be gone before the next one opens the same data folder.
    runtime.reset();
    // The engine reads the settings as it starts, so the account must be in the file by then.
    UseTestAccount(options.dataPath);
    runtime = std::make_unique<engine::Engine>(options);
    engine::Resources::Mount(assetFolder.Path());
}

void EngineTest::WriteAsset(const std::string& path, std::string_view content) {
    ASSERT_FALSE(engine::WriteFile(assetFolder / path, content));
}

void EngineTest::LoadObjects(std::string_view objects) {
    WriteAsset("scenes/test.xml", fmt::format("<scene>{}</scene>", objects));
    engine::Scenes::LoadNow("test", engine::LoadSceneMode::Additive);
}

}  // namespace test
