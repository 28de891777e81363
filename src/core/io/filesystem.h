#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/io/io_result.h"
#include "core/json/json_authority.h"
#include "core/text/strings.h"

namespace core {

/// The library's file layer, for the main thread. No Try operation throws: it answers with a flag and records its
/// outcome, which the caller can ask for right afterwards. Writing makes missing folders and replaces a file whole or
/// not at all. A failed read leaves its result empty, and a leading byte-order mark is skipped.
class Filesystem {
public:
    using Path = std::filesystem::path;

    static Encoding DefaultEncoding() { return Strings::DefaultEncoding(); }
    static void SetDefaultEncoding(std::optional<Encoding> encoding) { Strings::SetDefaultEncoding(encoding); }

    // JSON files begin with a byte-order mark; text files do not.
    static bool TryWriteJson(const Path& filepath, JsonData data, bool pretty, Encoding encoding = DefaultEncoding());
    static bool TryWriteJson(const Path& filepath, JsonData data, Encoding encoding = DefaultEncoding());
    /// With the general JSON library, whatever the provider.
    static bool TryWriteJson(const Path& filepath, JsonData data, const JsonSerializerSettings& serializer,
                             Encoding encoding = DefaultEncoding());
    static bool TryWriteObject(const Path& filepath, JsonData obj, bool pretty, Encoding encoding = DefaultEncoding()) {
        return TryWriteJson(filepath, obj, pretty, encoding);
    }
    static bool TryWriteText(const Path& filepath, std::string_view text, Encoding encoding = DefaultEncoding());
    static bool TryWriteBinary(const Path& filepath, std::string_view data);

    template <class T>
    static bool TryReadJson(const Path& filepath, T& obj, Encoding encoding = DefaultEncoding()) {
        obj = T();
        return TryParseFile(filepath, encoding,
                            [&](std::string_view json) { return JsonAuthority::TryRead(json, obj); });
    }
    template <class T>
    static bool TryReadObject(const Path& filepath, T& obj, Encoding encoding = DefaultEncoding()) {
        return TryReadJson(filepath, obj, encoding);
    }
    /// With the general JSON library, whatever the provider.
    template <class T>
    static bool TryReadJson(const Path& filepath, T& obj, const JsonSerializerSettings&,
                            Encoding encoding = DefaultEncoding()) {
        const JsonAuthority::Scope scope(JsonProvider::JsonLibrary);
        return TryReadJson(filepath, obj, encoding);
    }
    static bool TryReadJsonObject(const Path& filepath, JsonMap& map, Encoding encoding = DefaultEncoding());
    static bool TryReadJsonArray(const Path& filepath, JsonList& list, Encoding encoding = DefaultEncoding());
    /// Overwrites the fields that the file names.
    static bool TryPopulateJson(const Path& filepath, JsonTarget obj, Encoding encoding = DefaultEncoding());
    static bool TryUpdateObject(const Path& filepath, JsonTarget obj, Encoding encoding = DefaultEncoding()) {
        return TryPopulateJson(filepath, obj, encoding);
    }
    static bool TryReadText(const Path& filepath, std::string& text, Encoding encoding = DefaultEncoding());
    static bool TryReadLines(const Path& filepath, std::vector<std::string>& lines,
                             Encoding encoding = DefaultEncoding());
    static bool TryReadBinary(const Path& filepath, std::string& data);

    /// Makes the folder that the file is to be in. This one throws.
    static void MakePathTo(const Path& filepath);
    static bool TryMakePathTo(const Path& filepath);
    static bool PathExists(const Path& path);
    /// A file, or a folder with all in it. True also when there is nothing.
    static bool TryDeletePath(const Path& path);
    /// Only a file. True also when there is none.
    static bool TryDelete(const Path& file);
    /// Sets the time of the last write to now; a missing file is made empty.
    static bool TryTouch(const Path& filepath);
    /// In the cache folder. A name that is invalid, or would lead elsewhere, is replaced after a warning.
    static std::string GetTempPath(std::string_view forFilename = "");
    /// The files directly in a folder, sorted by name, or the file itself.
    static std::vector<Path> GetFiles(const Path& path);
    /// False when the path, or a folder on the way to it from `root`, is a symbolic link. What is deleted or touched
    /// there could then be anywhere.
    static bool IsFreeOfLinks(const Path& root, const Path& path);

    static const std::string& LastReadPath();
    /// Written, touched or deleted.
    static const std::string& LastModifiedPath();
    static const std::string& LastWrittenPath() { return LastModifiedPath(); }
    /// True when that file still exists.
    static bool TryGetLastModified(Path& file);

    /// The newest outcome, successes included; None before the first.
    static IOResult GetLastIOResult();
    static IOResult InterpretException(const std::exception_ptr& failure) { return InterpretIOFailure(failure); }
    /// The newest outcome's failure, or with `skipNulls` the newest among the last four. Consuming silences it there.
    static bool TryGetLastException(std::exception_ptr& failure, bool consume = false, bool skipNulls = false);
    static void LogLastException(bool consume = true, bool skipNulls = false);

private:
    static bool TryParseFile(const Path& filepath, Encoding encoding,
                             const std::function<bool(std::string_view)>& parse);
};

}  // namespace core
