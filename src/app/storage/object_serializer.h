#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/threading/future.h"
#include "engine/storage/json.h"

namespace app {

/// Writes the app's files. Every write is all or nothing: it goes to "<path>.ovs", to the disk, and then takes the
/// file's place. Missing folders are made.
class ObjectSerializer {
public:
    using Path = std::filesystem::path;

    /// False when it failed, and then the old content is still there. Callable from any thread.
    static bool WriteText(const Path& path, std::string_view text);
    /// On a worker. Of two writes to one path, the content of the one that was asked for last is what stays.
    static Future<bool> WriteTextAsync(const Path& path, std::string text);

    template <class T>
    static bool Serialize(const Path& path, const T& anObject) {
        return WriteText(path, engine::ToJson(anObject));
    }
    template <class T>
    static Future<bool> SerializeAsync(const Path& path, const T& anObject) {
        return WriteTextAsync(path, engine::ToJson(anObject));
    }

    /// Copies the file to "<path>.bak", if it can.
    static void CreateBackup(const Path& path);
    /// Each is ended by a line feed. Throws std::runtime_error.
    static void WriteAllLines(const Path& path, const std::vector<std::string>& lines);
};

/// Reads the app's files back, and fills described values from JSON.
class ObjectDeserializer {
public:
    using Path = std::filesystem::path;

    /// Empty when there is no such file.
    static std::string ReadFile(const Path& path);
    /// Nothing when there is no such file.
    static std::optional<std::vector<std::string>> ReadAllLines(const Path& path);

    // Nothing when the text is missing or no JSON of that shape.
    template <class T>
    static std::optional<T> DeserializeObjectFromJson(std::string_view json) {
        return engine::FromJson<T>(json);
    }
    template <class T>
    static std::optional<T> Deserialize(const Path& path) {
        return engine::FromJson<T>(ReadFile(path));
    }
    template <class T>
    static Future<std::optional<T>> DeserializeAsync(const Path& path) {
        return Future<std::optional<T>>().Process([path] { return Deserialize<T>(path); });
    }

    /// Overwrites the fields that the text names, in an object of any registered class. Throws core::FormatException,
    /// with nothing changed, for text that is no JSON object.
    static void DeserializeAssetObjectFromJson(std::string_view json, engine::Object& asset);
    /// The same from a file; false when that is missing or empty.
    static bool DeserializeAssetObject(const Path& path, engine::Object& asset);
    /// The file is read on a worker, and the object filled on the main thread.
    static Future<Ref<engine::Object>> DeserializeAssetObjectAsync(const Path& path, engine::Object& asset);
};

}  // namespace app
