#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/app/application.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/storage/json.h"

namespace platform {

/// The most that a stand-in's file may hold. Most keep a few kilobytes; the journals and the tray hold what the game
/// and the push messages give them.
inline constexpr std::uintmax_t MaxStoredFileBytes = 16 << 20;

/// A described record that a stand-in keeps between runs, in an owner-only file in platform/ of the data folder. A
/// damaged file, or one over MaxStoredFileBytes, is set aside.
template <class Record>
class Stored {
public:
    explicit Stored(std::string_view fileName) : _file(engine::Application::DataPath() / "platform" / fileName) {
        std::error_code error;
        const auto text = engine::ReadFileUpTo(_file, MaxStoredFileBytes, &error);
        if (error == std::errc::file_too_large || (text && !engine::OverwriteFromJson(*text, _record))) {
            engine::SetAside(_file);
        }
    }

    Record* operator->() { return &_record; }
    const Record* operator->() const { return &_record; }

    /// False, with a line in the log, when the file could not be written.
    bool Save() const {
        const auto error = engine::WriteFile(_file, engine::ToJson(_record, true), {.ownerOnly = true});
        if (error) engine::LogError("Cannot write {}: {}", _file.string(), error.message());
        return !error;
    }

private:
    std::filesystem::path _file;
    Record _record;
};

}  // namespace platform
