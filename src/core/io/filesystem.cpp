/*
 * Reads, writes, deletes and lists files, turning the exceptions of that work into a flag and a
 * recorded outcome. The Try operations that read or change files hand their steps to Attempt,
 * which stores the result in a ring that the last-result queries read later. The helpers beneath
 * throw instead, so a chain such as TryWriteJson, WriteMarked, WriteBytes stops at its first error
 * and records once. The ring and the two last paths are plain globals without a lock.
 */
#include "core/io/filesystem.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "core/io/paths.h"
#include "core/json/json_library_authority.h"
#include "core/logging/konsole.h"
#include "engine/app/application.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"

namespace core {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view Utf16Mark = "\xFF\xFE";
constexpr std::size_t EXCEPTION_RING_SZ = 4;

/// The latest outcomes; a success is null.
std::array<std::exception_ptr, EXCEPTION_RING_SZ> outcomes;
std::size_t outcomeCount = 0;
std::string lastReadPath;
std::string lastModifiedPath;

// The newest outcome has age 0. After five outcomes it is in slot 5 % 4 = 1, and age 3 is slot 2.
// The age must not exceed outcomeCount, as the subtraction is unsigned.
std::exception_ptr& Outcome(std::size_t age = 0) {
    return outcomes[(outcomeCount - age) % EXCEPTION_RING_SZ];
}

/// Runs an operation and records how it went. A failure of an unexpected type is wrapped.
bool Attempt(const std::function<void()>& operation) {
    std::exception_ptr failure;
    try {
        operation();
    } catch (const std::exception&) {
        failure = std::current_exception();
        // UnanticipatedException is listed so that one thrown by TryParseFile is not wrapped
        // again. A std::invalid_argument does get wrapped, and InterpretIOFailure finds it through
        // the wrapper's cause.
        const bool isExpected = Exceptions::As<IOException>(failure) ||
                                Exceptions::As<UnauthorizedAccessException>(failure) ||
                                Exceptions::As<JsonError>(failure) || Exceptions::As<UnanticipatedException>(failure);
        if (!isExpected) failure = std::make_exception_ptr(UnanticipatedException(failure));
    }
    // The count goes up first, so that Outcome() names the new slot and, once the ring is full,
    // overwrites the oldest entry.
    ++outcomeCount;
    Outcome() = failure;
    return !failure;
}

/// The system would cut a path at a NUL and so name another file: such a path names nothing.
fs::file_status StatusOf(const fs::path& path) {
    std::error_code ignored;
    return Paths::IsValidPath(path.native()) ? fs::status(path, ignored) : fs::file_status(fs::file_type::not_found);
}

/// Keeps half-written files out of the game's folders, where whoever lists one would take them for its own.
fs::path TemporaryFor(const fs::path& filepath) {
    // Normalised first: with a data path of "/g/Assets", "/g/Assets/a/../../x" becomes "/g/x",
    // whose relative path "../x" shows that it lies outside.
    const fs::path inside = filepath.lexically_normal().lexically_relative(engine::Application::DataPath());
    if (!engine::Application::IsPlaying() || inside.empty() || *inside.begin() == "..") return {};
    // These writes share one temporary name, so two of them must not overlap.
    const fs::path temporary = Filesystem::GetTempPath("writing.tmp");
    Filesystem::MakePathTo(temporary);
    return temporary;
}

void WriteBytes(const fs::path& filepath, std::string_view bytes) {
    Filesystem::MakePathTo(filepath);
    ThrowIfFailed(engine::WriteFile(filepath, bytes, {.temporary = TemporaryFor(filepath)}), filepath);
    // Reached only after a write without error, so a failed one leaves the previous path in place.
    lastModifiedPath = filepath;
}

void WriteMarked(const fs::path& filepath, const std::string& text, Encoding encoding) {
    // Other encodings get no mark. In UTF-8 the text "{}" becomes five bytes, EF BB BF 7B 7D.
    const std::string_view mark = encoding == Encoding::Utf8 ? Utf8Mark : encoding == Encoding::Utf16 ? Utf16Mark : "";
    WriteBytes(filepath, std::string(mark) + Strings::ToBytes(text, encoding));
}

std::string ReadBytes(const fs::path& filepath) {
    if (!Paths::IsValidPath(filepath.native()))
        throw std::invalid_argument(fmt::format("filepath: \"{}\"", filepath.string()));
    std::error_code error;
    std::optional<std::string> bytes = engine::ReadFile(filepath, &error);
    // Must come before value(), since a failed read may have no bytes to give.
    ThrowIfFailed(error, filepath);
    lastReadPath = filepath;
    return std::move(bytes).value();
}

std::string ReadText(const fs::path& filepath, Encoding encoding) {
    const std::string file = ReadBytes(filepath);
    const std::string_view bytes = file;
    // A mark in the file outranks the caller's encoding, which applies only to unmarked bytes.
    if (bytes.starts_with(Utf8Mark)) return Strings::FromBytes(bytes.substr(Utf8Mark.size()), Encoding::Utf8);
    if (bytes.starts_with(Utf16Mark)) return Strings::FromBytes(bytes.substr(Utf16Mark.size()), Encoding::Utf16);
    return Strings::FromBytes(bytes, encoding);
}

template <class Container>
bool ReadContainer(std::string_view json, Container& container) {
    Json value = JsonAuthority::Read(json);
    // Null when the top level is of another kind, such as an array where a map is wanted. The
    // container is then left alone.
    Container* found = value.If<Container>();
    if (found) container = std::move(*found);
    return found;
}

void Remove(const fs::path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    ThrowIfFailed(error, path);
    lastModifiedPath = path;
}

}  // namespace

bool Filesystem::TryWriteJson(const Path& filepath, JsonData data, bool pretty, Encoding encoding) {
    const JsonAuthority::Scope scope(pretty);
    return TryWriteJson(filepath, data, encoding);
}

bool Filesystem::TryWriteJson(const Path& filepath, JsonData data, Encoding encoding) {
    // The text is complete before WriteMarked starts, so a failure to serialise leaves the old
    // file as it was.
    return Attempt([&] { WriteMarked(filepath, JsonAuthority::Write(data), encoding); });
}

bool Filesystem::TryWriteJson(const Path& filepath, JsonData data, const JsonSerializerSettings& serializer,
                              Encoding encoding) {
    return Attempt([&] { WriteMarked(filepath, JsonLibraryAuthority::Serialize(data, &serializer), encoding); });
}

bool Filesystem::TryWriteText(const Path& filepath, std::string_view text, Encoding encoding) {
    return TryWriteBinary(filepath, Strings::ToBytes(text, encoding));
}

bool Filesystem::TryWriteBinary(const Path& filepath, std::string_view data) {
    return Attempt([&] { WriteBytes(filepath, data); });
}

bool Filesystem::TryParseFile(const Path& filepath, Encoding encoding,
                              const std::function<bool(std::string_view)>& parse) {
    return Attempt([&] {
        // A folder, or a path with a NUL, fails here too and reads as PathNotFound, whereas
        // TryReadText reports the NUL as PathNotValid.
        if (!fs::is_regular_file(StatusOf(filepath))) {
            throw FileNotFoundException(fmt::format("File does not exist! \"{}\"", filepath.string()));
        }
        // A parser that answers false without throwing must still leave a failure behind. No cause
        // is given, so GetLastIOResult answers UnknownFailure.
        if (!parse(ReadText(filepath, encoding)))
            throw UnanticipatedException("Some other squelched exception case occurred.");
    });
}

bool Filesystem::TryReadJsonObject(const Path& filepath, JsonMap& map, Encoding encoding) {
    map.Clear();
    return TryParseFile(filepath, encoding, [&](std::string_view json) { return ReadContainer(json, map); });
}

bool Filesystem::TryReadJsonArray(const Path& filepath, JsonList& list, Encoding encoding) {
    list.clear();
    return TryParseFile(filepath, encoding, [&](std::string_view json) { return ReadContainer(json, list); });
}

// Nothing is reset beforehand, unlike in the other JSON reads, and the parser runs only once the
// file is read, so an unreadable file leaves the target untouched.
bool Filesystem::TryPopulateJson(const Path& filepath, JsonTarget obj, Encoding encoding) {
    return TryParseFile(filepath, encoding,
                        [&](std::string_view json) { return JsonAuthority::TryPopulate(json, obj); });
}

bool Filesystem::TryReadText(const Path& filepath, std::string& text, Encoding encoding) {
    text.clear();
    return Attempt([&] { text = ReadText(filepath, encoding); });
}

bool Filesystem::TryReadLines(const Path& filepath, std::vector<std::string>& lines, Encoding encoding) {
    std::string text;
    const bool wasRead = TryReadText(filepath, text, encoding);
    // The pairs go first, or each "\r\n" would become two breaks. "a\r\nb\rc\n" turns into
    // "a\nb\nc\n", which splits into "a", "b", "c" and an empty piece.
    text = engine::ReplaceAll(engine::ReplaceAll(text, "\r\n", "\n"), "\r", "\n");
    const std::vector<std::string_view> pieces = engine::Split(text, '\n');
    lines.assign(pieces.begin(), pieces.end());
    // Drops just the piece after a final break, so "a\n\n" keeps one empty line. Split must return
    // at least one piece even for the empty text of a failed read, or back() is invalid.
    if (lines.back().empty()) lines.pop_back();
    return wasRead;
}

bool Filesystem::TryReadBinary(const Path& filepath, std::string& data) {
    data.clear();
    return Attempt([&] { data = ReadBytes(filepath); });
}

void Filesystem::MakePathTo(const Path& filepath) {
    std::string directory;
    // Trailing separators are ignored, so "a/b/" makes only "a". A bare name gives ".".
    if (!Paths::IsValidPath(filepath.native()) || !Paths::ExtractDirectoryPath(filepath.native(), directory)) {
        throw std::invalid_argument(fmt::format("filepath: Invalid path string \"{}\".", filepath.string()));
    }
    std::error_code error;
    fs::create_directories(directory, error);
    ThrowIfFailed(error, directory);
    if (!fs::is_directory(StatusOf(directory)))
        throw IOException(fmt::format("Could not create directory \"{}\".", directory));
}

bool Filesystem::TryMakePathTo(const Path& filepath) {
    return Attempt([&] { MakePathTo(filepath); });
}

bool Filesystem::PathExists(const Path& path) {
    return fs::exists(StatusOf(path));
}

bool Filesystem::TryDeletePath(const Path& path) {
    return Attempt([&] {
        if (PathExists(path)) Remove(path);
        // Set even when there was nothing to delete, while TryDelete sets it only after removing a
        // file.
        lastModifiedPath = path;
    });
}

bool Filesystem::TryDelete(const Path& file) {
    return Attempt([&] {
        if (fs::is_regular_file(StatusOf(file))) Remove(fs::absolute(file));
    });
}

bool Filesystem::TryTouch(const Path& filepath) {
    return Attempt([&] {
        if (!PathExists(filepath)) WriteBytes(filepath, "");
        std::error_code error;
        fs::last_write_time(filepath, std::chrono::file_clock::from_sys(engine::WallClock::Now()), error);
        ThrowIfFailed(error, filepath);
        lastModifiedPath = filepath;
    });
}

std::string Filesystem::GetTempPath(std::string_view forFilename) {
    constexpr std::string_view replacement = "check_ur_warnings.tmp";
    // With a cache folder of "/c", the name "a\b" becomes "/c/check_ur_warnings.tmp". An empty
    // name is let through and gives "/c/".
    const bool isPlain =
        engine::IsPlainFileName(forFilename) && forFilename.find(Paths::LameDirectorySeparator) == forFilename.npos;
    if (!forFilename.empty() && !isPlain) {
        Konsole::Warn<Filesystem>(
            fmt::format("Provided filename \"{}\" contains invalid chars. Using \"{}\" until you fix this.",
                        forFilename, replacement));
        forFilename = replacement;
    }
    return fmt::format("{}/{}", engine::Application::CachePath().string(), forFilename);
}

std::vector<fs::path> Filesystem::GetFiles(const Path& path) {
    const fs::file_status status = StatusOf(path);
    if (fs::is_regular_file(status)) return {path};
    if (!fs::is_directory(status)) return {};
    std::vector<Path> files;
    std::error_code error;
    // An error ends the loop without a throw, and the files found so far are still returned.
    for (fs::directory_iterator entry(path, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        if (fs::is_regular_file(StatusOf(*entry))) files.push_back(*entry);
    }
    std::ranges::sort(files);
    return files;
}

bool Filesystem::IsFreeOfLinks(const Path& root, const Path& path) {
    const Path relative = path.lexically_relative(root);
    if (relative.empty() || *relative.begin() == "..") return false;
    // The root itself is not examined: for "/g" and "/g/a/b" the looks are at "/g/a" and "/g/a/b".
    Path step = root;
    for (const Path& part : relative) {
        if (part == ".") continue;
        step /= part;
        std::error_code ignored;
        // symlink_status describes the link itself, where status would follow it. A part that does
        // not exist counts as no link.
        if (fs::is_symlink(fs::symlink_status(step, ignored))) return false;
    }
    return true;
}

const std::string& Filesystem::LastReadPath() {
    return lastReadPath;
}

const std::string& Filesystem::LastModifiedPath() {
    return lastModifiedPath;
}

bool Filesystem::TryGetLastModified(Path& file) {
    file = lastModifiedPath;
    // The last change may have been a deletion or concerned a folder, so `file` can be set
    // although the answer is false.
    return fs::is_regular_file(StatusOf(file));
}

IOResult Filesystem::GetLastIOResult() {
    // An unused slot is null and would otherwise read as Success.
    return outcomeCount == 0 ? IOResult::None : InterpretException(Outcome());
}

bool Filesystem::TryGetLastException(std::exception_ptr& failure, bool consume, bool skipNulls) {
    failure = nullptr;
    // Keeps the search within used slots. After a failure and then a success, the plain call sees
    // one null and answers false, while skipNulls gives a reach of 2 and finds the failure at age
    // 1.
    const std::size_t reach = std::min(outcomeCount, skipNulls ? EXCEPTION_RING_SZ : 1);
    for (std::size_t age = 0; age < reach && !failure; ++age) {
        failure = Outcome(age);
        if (failure && consume) Outcome(age) = Exceptions::Silenced(failure);
    }
    return failure != nullptr;
}

void Filesystem::LogLastException(bool consume, bool skipNulls) {
    std::exception_ptr failure;
    if (TryGetLastException(failure, consume, skipNulls)) Konsole::NFE(failure);
}

}  // namespace core
