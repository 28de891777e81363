/*
 * Turns a zip file or a folder into a set of assets that can be looked up by kind and short name.
 * ListFiles reads and checks the paths without touching shared state, so OpenOnWorker can run it
 * on a worker. Open then works on the main thread: it compares the list with Resources, mounts the
 * file, classifies each path and notes the bundle in openBundles. The Find methods go through
 * Take, which hands an entry's address to the loader of its kind. Destroying the bundle undoes the
 * mount and the note, unless ForgetAll has cut it loose before.
 */
#include "engine/assets/asset_bundle.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/strings.h"
#include "engine/base/threads.h"
#include "engine/render/sprite.h"
#include "engine/scene/asset_object.h"
#include "engine/scene/templates.h"

namespace engine {
namespace {

constexpr std::uint32_t DirectorySignature = 0x02014b50;
constexpr std::uint32_t EndSignature = 0x06054b50;
constexpr std::size_t EndRecordBytes = 22;
constexpr std::size_t DirectoryRecordBytes = 46;
/// The end record may be followed by a comment of up to this many bytes.
constexpr std::size_t LongestComment = 0xffff;

/// Never destroyed, since a static may hold a bundle to the very end.
auto& openBundles = *new std::map<std::filesystem::path, std::weak_ptr<AssetBundle>>();

// Starts at the highest byte and shifts each lower one in, so the bytes 50 4b 01 02 give
// 0x02014b50. The caller must know that `at + count` lies within `bytes`; nothing here checks it.
std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// A short read gives an empty string and not a partial one, so a directory that cannot be read
// whole fails the bounds check of its first record.
std::string ReadRange(std::ifstream& stream, std::uint64_t from, std::size_t count) {
    std::string bytes(count, '\0');
    stream.seekg(static_cast<std::streamoff>(from));
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(count))) bytes.clear();
    return bytes;
}

/// Every entry of the central directory, files and folders, checked against the bounds as it goes.
std::vector<std::string> ZipEntries(const std::filesystem::path& file) {
    const auto damaged = [&](std::string_view why) { return LoadError(fmt::format("{}: {}", file.string(), why)); };
    std::ifstream stream(file, std::ios::binary);
    std::error_code error;
    const std::uint64_t size = std::filesystem::file_size(file, error);
    if (!stream || error || size < EndRecordBytes) throw damaged("not a readable bundle");

    // At most 22 + 65535 = 65557 bytes, the farthest from the end of the file that the end record
    // can begin. A smaller file is read whole.
    const std::size_t tailBytes = std::min<std::uint64_t>(size, EndRecordBytes + LongestComment);
    const std::string tail = ReadRange(stream, size - tailBytes, tailBytes);
    std::size_t end = std::string::npos;
    // Searches backwards from the last place where a whole end record fits, so the fields read
    // below stay inside the tail. With a tail of 100 bytes the first place tried is 78, and 0 is
    // the last.
    for (std::size_t at = tail.size() - EndRecordBytes + 1; at-- > 0 && end == std::string::npos;) {
        if (LittleEndian(tail, at, 4) == EndSignature) end = at;
    }
    if (end == std::string::npos) throw damaged("not a readable bundle");

    const std::size_t count = LittleEndian(tail, end + 10, 2);
    const std::uint64_t directoryBytes = LittleEndian(tail, end + 12, 4);
    const std::uint64_t directoryStart = LittleEndian(tail, end + 16, 4);
    if (count > AssetBundle::MaxEntries) throw damaged(fmt::format("more than {} entries", AssetBundle::MaxEntries));
    // Both numbers have 32 bits but are added in 64, so the sum cannot wrap around. Passing this
    // also limits the buffer for the directory to the size of the file.
    if (directoryStart + directoryBytes > size) throw damaged("not a readable bundle");
    const std::string directory = ReadRange(stream, directoryStart, directoryBytes);

    std::vector<std::string> entries;
    // The record count decides when to stop, not the end of the directory, and each turn proves
    // that a whole fixed part is there before it reads from it.
    for (std::size_t at = 0; entries.size() < count;) {
        if (at + DirectoryRecordBytes > directory.size() || LittleEndian(directory, at, 4) != DirectorySignature) {
            throw damaged("not a readable bundle");
        }
        const std::size_t nameBytes = LittleEndian(directory, at + 28, 2);
        // The extra field and the comment of a record follow its name. With a name of 10 bytes, an
        // extra field of 4 and no comment, the next record begins 46 + 10 + 4 = 60 bytes on.
        const std::size_t skipped = LittleEndian(directory, at + 30, 2) + LittleEndian(directory, at + 32, 2);
        if (at + DirectoryRecordBytes + nameBytes > directory.size()) throw damaged("not a readable bundle");
        entries.push_back(directory.substr(at + DirectoryRecordBytes, nameBytes));
        at += DirectoryRecordBytes + nameBytes + skipped;
    }
    return entries;
}

// Gives the same form as ZipEntries: paths relative to the folder, with "/" between names and at
// the end of a folder's own path. ListFiles relies on that last "/" to drop folders, which still
// count towards MaxEntries.
std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
    std::vector<std::string> entries;
    for (auto entry = std::filesystem::recursive_directory_iterator(folder);
         entry != std::filesystem::recursive_directory_iterator(); ++entry) {
        if (entries.size() == AssetBundle::MaxEntries) {
            throw LoadError(fmt::format("{}: more than {} entries", folder.string(), AssetBundle::MaxEntries));
        }
        const std::string path = entry->path().lexically_relative(folder).generic_string();
        entries.push_back(entry->is_directory() ? path + "/" : path);
    }
    return entries;
}

/// Reads the bundle's list on a worker and opens it on the main thread, where `operation` ends.
void OpenOnWorker(const std::shared_ptr<ContentOperation>& operation, std::function<std::filesystem::path()> where) {
    // Filled by the worker and read by the main-thread step after it; both share it by pointer.
    struct Listing {
        std::filesystem::path file;
        std::vector<std::string> files;
        std::string error;
    };
    const auto listing = std::make_shared<Listing>();
    const auto list = [listing, where = std::move(where)] {
        try {
            listing->file = where();
            listing->files = AssetBundle::ListFiles(listing->file);
        } catch (const std::exception& failure) {
            // Kept as text and thrown again inside Finish, so a failure on the worker ends as the
            // operation's error.
            listing->error = failure.what();
        }
    };
    ThreadPool::Run(list, [operation, listing] {
        operation->Finish([&] {
            if (!listing->error.empty()) throw LoadError(listing->error);
            operation->bundles.push_back(AssetBundle::Open(listing->file, listing->files));
        });
    });
}

}  // namespace

std::vector<std::string> AssetBundle::ListFiles(const std::filesystem::path& file) {
    std::vector<std::string> entries = std::filesystem::is_directory(file) ? FolderEntries(file) : ZipEntries(file);
    std::erase_if(entries, [](const std::string& path) { return path.empty() || path.ends_with('/'); });
    for (const std::string& path : entries) {
        // Splitting shows empty names too, so "/x.svg" and "art//x.svg" are refused like
        // "art/../x.svg".
        const std::vector<std::string_view> names = Split(path, '/');
        if (std::ranges::any_of(names,
                                [](std::string_view name) { return name.empty() || name == "." || name == ".."; })) {
            throw LoadError(fmt::format("{}: {} is no path inside it", file.string(), path));
        }
        // The number of slashes is the number of folders: a path with 16 passes, one with 17
        // throws.
        if (std::ranges::count(path, '/') > MaxFolderDepth) {
            throw LoadError(fmt::format("{}: {} lies deeper than {} folders", file.string(), path, MaxFolderDepth));
        }
    }
    return entries;
}

std::shared_ptr<AssetBundle> AssetBundle::Open(const std::filesystem::path& file) {
    // The map holds weak pointers, but the destructor removes its own entry, so a bundle found
    // here still has an owner.
    if (const auto open = openBundles.find(file); open != openBundles.end()) return open->second.lock();
    return Open(file, ListFiles(file));
}

std::shared_ptr<AssetBundle> AssetBundle::Open(const std::filesystem::path& file,
                                               const std::vector<std::string>& files) {
    // Asked again because another operation may have opened the file while a worker was listing
    // it. It must come before the clash check, where an open bundle would clash with its own
    // mounted files.
    if (const auto open = openBundles.find(file); open != openBundles.end()) return open->second.lock();
    // Has to run before Mount, after which every path of the bundle would exist.
    if (const auto clash = std::ranges::find_if(files, Resources::Exists); clash != files.end()) {
        throw LoadError(fmt::format("{}: the bundle would hide {}", file.string(), *clash));
    }
    if (files.empty() || !Resources::Mount(file)) throw LoadError(file.string() + ": not a readable bundle");

    // From here on the destructor takes care of unmounting, should a later step throw.
    const std::shared_ptr<AssetBundle> bundle(new AssetBundle(file));
    for (const std::string& path : files) bundle->_entries.push_back(Classify(path));
    openBundles[file] = bundle;
    return bundle;
}

std::shared_ptr<ContentOperation> AssetBundle::OpenAsync(std::filesystem::path file) {
    const auto operation = std::make_shared<ContentOperation>();
    OpenOnWorker(operation, [file = std::move(file)] { return file; });
    return operation;
}

std::shared_ptr<ContentOperation> AssetBundle::OpenPackagedAsync(const std::string& path) {
    const auto operation = std::make_shared<ContentOperation>();
    // Locate runs on the worker as well, so a missing asset fails the operation instead of
    // throwing at the caller.
    OpenOnWorker(operation, [path] { return Resources::Locate(path); });
    return operation;
}

AssetBundle::AssetBundle(std::filesystem::path file) : _file(std::move(file)) {}

AssetBundle::~AssetBundle() {
    // ForgetAll has cleared the path, so neither the map nor Resources is touched any more.
    if (_file.empty()) return;
    openBundles.erase(_file);
    Resources::Unmount(_file);
    Sprite::ForgetUnused();
}

// Empties the map and clears the path of each bundle still held, which turns its later destruction
// into a plain release of memory. It unmounts nothing itself.
void AssetBundle::ForgetAll() {
    for (const auto& [file, bundle] : std::exchange(openBundles, {})) bundle.lock()->_file.clear();
}

// Folder and extension must both match, so "art/notes.xml" is text. "art/ui/button.svg" becomes a
// sprite named "button" with the address "ui/button", because its loader adds folder and extension
// itself. An object's address keeps its top folder, and a text's is the whole path.
AssetBundle::Entry AssetBundle::Classify(const std::string& path) {
    const std::string name = std::filesystem::path(path).stem();
    const auto is = [&](std::string_view folder, std::string_view extension) {
        return path.starts_with(folder) && path.ends_with(extension);
    };
    const std::string bare = path.substr(0, path.rfind('.'));
    const std::string inFolder = bare.substr(bare.find('/') + 1);
    if (is("art/", ".svg")) return {Kind::Sprite, name, inFolder};
    if (is("audio/", ".ogg")) return {Kind::Clip, name, inFolder};
    if (is("objects/", ".xml")) return {Kind::Object, name, bare};
    if (is("templates/", ".xml")) return {Kind::Template, name, inFolder};
    return {Kind::Text, name, path};
}

bool AssetBundle::Contains(std::string_view name) const {
    return std::ranges::any_of(_entries, [&](const Entry& entry) { return entry.name == name; });
}

// The first entry of that kind and name wins, so of "art/a/hero.svg" and "art/b/hero.svg" only the
// one listed first can be found. The result has the loader's own type and starts out empty, which
// is what the caller gets if nothing matches or the loader throws.
template <class Load>
auto AssetBundle::Take(Kind kind, std::string_view name, Load load) const -> decltype(load(std::string())) {
    decltype(load(std::string())) asset{};
    const auto entry = std::ranges::find_if(_entries, [&](const Entry& e) { return e.kind == kind && e.name == name; });
    if (entry != _entries.end()) Guarded("a bundle", [&] { asset = load(entry->address); });
    return asset;
}

std::shared_ptr<const Sprite> AssetBundle::FindSprite(std::string_view name) const {
    return Take(Kind::Sprite, name, Sprite::Load);
}

std::shared_ptr<const AudioClip> AssetBundle::FindClip(std::string_view name) const {
    return Take(Kind::Clip, name, AudioClip::Load);
}

AssetObject* AssetBundle::FindObject(std::string_view name) const {
    return Take(Kind::Object, name, [](const std::string& address) { return &AssetObject::Load(address); });
}

SceneObject* AssetBundle::FindTemplate(std::string_view name) const {
    return Take(Kind::Template, name, [](const std::string& address) { return &LoadTemplate(address); });
}

std::optional<std::string> AssetBundle::FindText(std::string_view name) const {
    // Wrapped in an optional so that an empty file, which gives an empty string, differs from a
    // missing one.
    return Take(Kind::Text, name, [](const std::string& address) { return std::optional(Resources::Read(address)); });
}

ConditionWait ContentOperation::Finished() {
    // The condition owns a reference, so the operation lives as long as the wait does.
    return Until([self = shared_from_this()] { return self->isDone; });
}

void ContentOperation::Finish(const std::function<void()>& lastStep) {
    try {
        lastStep();
    } catch (const std::exception& failure) {
        error = failure.what();
        // A load that fails halfway lets go of the bundles it had already opened.
        bundles.clear();
    }
    isDone = true;
    // Runs after `isDone` is set, so listeners see the final state. They are swapped out first and
    // thus told once.
    std::exchange(completed, {}).InvokeGuarded("a content load's completion", *this);
}

}  // namespace engine
