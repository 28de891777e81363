/*
 * Reads and writes whole files through POSIX descriptors and hands failures back as error codes. A
 * write waits for the lock of its temporary path, checks and makes the folders, fills and flushes
 * the temporary file, then renames it over the target. Its failures pass through NoteWriteError
 * into one atomic value, which callers can ask for later. The remaining functions move damaged
 * files aside and test or escape single file names.
 */
#include "engine/base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <limits>
#include <mutex>

#include "engine/app/application.h"
#include "engine/base/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Must run before another call can change errno. A returned error is built before OpenFile's
// destructor closes the descriptor, so the close cannot disturb it.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags, mode_t mode = 0)
        : _descriptor(open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (*this) close(_descriptor);
    }

    explicit operator bool() const { return _descriptor >= 0; }
    int Descriptor() const { return _descriptor; }

private:
    int _descriptor;
};

// Unrelated paths may share one of the sixteen locks and then merely wait for each other.
// Spellings such as "a/./b" and "a/b" normalise to the same path and so to the same lock.
std::mutex& TurnFor(const fs::path& path) {
    static std::array<std::mutex, 16> turns;
    return turns[fs::hash_value(path.lexically_normal()) % turns.size()];
}

std::error_code WriteAndFlush(const fs::path& path, std::string_view bytes, bool ownerOnly) {
    unlink(path.c_str());  // a leftover would keep its permissions
    // O_EXCL makes the open fail if something, even a link, has taken the name since the unlink.
    const OpenFile file(path, O_WRONLY | O_CREAT | O_EXCL, ownerOnly ? 0600 : 0666);
    if (!file) return LastError();
    // One write may accept only part: of 10000 bytes it may take 4096, and the next pass offers
    // the other 5904. An interrupted call is repeated with nothing removed.
    while (!bytes.empty()) {
        const ssize_t written = write(file.Descriptor(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return fsync(file.Descriptor()) == 0 ? std::error_code() : LastError();
}

std::atomic<WriteTrouble> latestWriteTrouble = WriteTrouble::None;

}  // namespace

std::error_code LinkInDataFolder(const fs::path& path, bool andTheFile) {
    const fs::path& root = Application::DataPath();
    if (root.empty()) return {};
    std::error_code error;
    // The comparison is on text alone. With the data folder at "/data/", "/data/saves/a.txt" gives
    // "saves/a.txt", while "/other/a.txt" gives "../other/a.txt" and counts as outside.
    fs::path folder = fs::absolute(root, error).lexically_normal();
    if (!folder.has_filename()) folder = folder.parent_path();
    const fs::path inside = fs::absolute(path, error).lexically_normal().lexically_relative(folder);
    if (error || inside.empty() || *inside.begin() == "..") return {};

    const fs::path last = andTheFile ? inside : inside.parent_path();
    fs::path walked;
    for (const fs::path& part : last) {
        if (part.empty() || part == ".") continue;
        walked /= part;
        // A part that does not exist yet is no link and passes, so the check can run before
        // folders are made.
        if (fs::is_symlink(fs::symlink_status(folder / walked, error))) {
            return std::make_error_code(std::errc::too_many_symbolic_link_levels);
        }
    }
    return {};
}

WriteTrouble LatestWriteTrouble() {
    return latestWriteTrouble;
}

// Errors of other kinds leave the last trouble standing, and so does a later write that succeeds.
void NoteWriteError(const std::error_code& error) {
    if (error == std::errc::no_space_on_device || error.value() == EDQUOT) {
        latestWriteTrouble = WriteTrouble::NoRoom;
    } else if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
               error == std::errc::read_only_file_system) {
        latestWriteTrouble = WriteTrouble::NotAllowed;
    }
}

void ForgetWriteErrors() {
    latestWriteTrouble = WriteTrouble::None;
}

std::optional<std::string> ReadFile(const fs::path& path, std::error_code* error) {
    return ReadFileUpTo(path, std::numeric_limits<std::uintmax_t>::max(), error);
}

std::optional<std::string> ReadFileUpTo(const fs::path& path, std::uintmax_t maxBytes, std::error_code* error) {
    const auto fail = [error](std::error_code why) {
        if (error) *error = why;
        return std::nullopt;
    };
    if (error) error->clear();
    const OpenFile file(path, O_RDONLY);
    if (!file) return fail(LastError());

    std::string bytes;
    std::array<char, 16384> block;
    while (const ssize_t count = read(file.Descriptor(), block.data(), block.size())) {
        if (count < 0 && errno != EINTR) return fail(LastError());
        if (count < 0) continue;
        // Tested before appending, so the result stays within the bound: with 20000, a first block
        // of 16384 fits and 3617 more are refused.
        if (bytes.size() + static_cast<std::size_t>(count) > maxBytes) {
            return fail(std::make_error_code(std::errc::file_too_large));
        }
        bytes.append(block.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

std::error_code WriteFile(const fs::path& path, std::string_view bytes, const WriteOptions& options) {
    const fs::path temporary = options.temporary.empty() ? fs::path(path) += ".tmp" : options.temporary;
    const std::lock_guard turn(TurnFor(temporary));

    std::error_code error;
    for (const fs::path& folder : {path.parent_path(), temporary.parent_path()}) {
        // The check precedes create_directories, which would follow a link and make folders at its
        // far end.
        if (!folder.empty()) error = LinkInDataFolder(folder, true);
        if (!error && !folder.empty()) fs::create_directories(folder, error);
        if (error) {
            NoteWriteError(error);
            return error;
        }
    }
    error = WriteAndFlush(temporary, bytes, options.ownerOnly);
    // The content is flushed by now. Renaming earlier could leave the final name on incomplete
    // content after a power cut.
    if (!error) fs::rename(temporary, path, error);
    if (error) {
        unlink(temporary.c_str());
        NoteWriteError(error);
        return error;
    }
    // The new name outlasts a power cut only once its folder is on the disk too.
    if (const OpenFile folder(path.parent_path(), O_RDONLY | O_DIRECTORY); folder) fsync(folder.Descriptor());
    return {};
}

void SetAside(const fs::path& path) {
    std::error_code error;
    fs::path aside = fs::path(path) += ".damaged";
    // Tries ".damaged", then ".damaged2", ".damaged3" and so on.
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = fs::path(path) += fmt::format(".damaged{}", number);
    fs::rename(path, aside, error);
    if (error) {
        LogError("{} is damaged and could not be set aside: {}", path.string(), error.message());
    } else {
        LogWarning("{} is damaged and was set aside as {}", path.string(), aside.filename().string());
    }
}

bool IsPlainFileName(std::string_view name) {
    // The length 3 is explicit because the NUL would otherwise end the set of characters.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == name.npos;
}

// "a/b" becomes "a%2Fb", ".." becomes "%2E%2E" and "50%" becomes "50%25". As a literal percent
// sign is escaped too, the bare "%" for an empty name cannot come from another name.
std::string EscapeFileName(std::string_view name) {
    if (name.empty()) return "%";
    const bool isDots = name == "." || name == "..";
    std::string escaped;
    for (const char c : name) {
        if (isDots || c == '/' || c == '\\' || c == '\0' || c == '%') {
            escaped += fmt::format("%{:02X}", static_cast<int>(c));
        } else {
            escaped += c;
        }
    }
    return escaped;
}

}  // namespace engine
