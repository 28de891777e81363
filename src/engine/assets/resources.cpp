/*
 * Presents mounted folders and zip files as one tree, using PhysicsFS. The methods that use the
 * tree call Start themselves, or reach it through TryRead, so callers need no set-up. FindShipped
 * stands apart: it searches the disk directly and returns a folder that can then be mounted.
 */
#include "engine/assets/resources.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>
#include <physfs.h>

namespace engine {
namespace {

/// A zip entry may claim any size.
constexpr PHYSFS_sint64 LargestFile = 64 << 20;

/// Starts PhysicsFS on first use; it stays up until the process ends.
void Start() {
    // The initializer of a static local runs once, even when several threads arrive together.
    [[maybe_unused]] static const bool started = PHYSFS_init(nullptr);
}

}  // namespace

std::filesystem::path Resources::FindShipped() {
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    // For /opt/game/bin/run it tries /opt/game/bin, /opt/game and /opt, and stops at the root,
    // which has no relative part.
    for (auto folder = program.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (std::filesystem::exists(folder / "assets/project.xml")) return folder / "assets";
    }
    throw LoadError(fmt::format("assets/project.xml: not found beside or above {}", program.string()));
}

bool Resources::Mount(const std::filesystem::path& source, const std::string& mountPoint) {
    Start();
    // A zero puts the new source ahead of the earlier ones, so its files win where paths coincide.
    return PHYSFS_mount(source.c_str(), mountPoint.c_str(), /*appendToPath=*/0);
}

void Resources::Unmount(const std::filesystem::path& source) {
    Start();
    PHYSFS_unmount(source.c_str());
}

void Resources::UnmountAll() {
    Start();
    // The list is a copy, so sources can be unmounted while walking it; it has to be freed
    // afterwards.
    char** sources = PHYSFS_getSearchPath();
    for (char** source = sources; source && *source; ++source) PHYSFS_unmount(*source);
    PHYSFS_freeList(sources);
}

bool Resources::Exists(const std::string& path) {
    Start();
    return PHYSFS_exists(path.c_str());
}

bool Resources::IsFolder(const std::string& path) {
    Start();
    PHYSFS_Stat facts;
    return PHYSFS_stat(path.c_str(), &facts) && facts.filetype == PHYSFS_FILETYPE_DIRECTORY;
}

std::filesystem::path Resources::Locate(const std::string& path) {
    Start();
    const char* source = path.empty() ? nullptr : PHYSFS_getRealDir(path.c_str());
    if (!source) throw LoadError(fmt::format("{}: no such asset", path));
    // Without relative_path a leading "/" would make the right side absolute and discard `source`.
    return source / std::filesystem::path(path).relative_path();
}

std::optional<std::string> Resources::TryRead(const std::string& path) {
    Start();
    const std::unique_ptr<PHYSFS_File, decltype(&PHYSFS_close)> file(PHYSFS_openRead(path.c_str()), PHYSFS_close);
    const PHYSFS_sint64 size = file ? PHYSFS_fileLength(file.get()) : -1;
    // Tested before the buffer is made, so a false size cannot claim the memory. -1 stands for a
    // file that did not open or whose length is unknown.
    if (size < 0 || size > LargestFile) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (PHYSFS_readBytes(file.get(), bytes.data(), bytes.size()) != size) return std::nullopt;
    return bytes;
}

std::string Resources::Read(const std::string& path) {
    std::optional<std::string> bytes = TryRead(path);
    if (!bytes) throw LoadError(fmt::format("{}: {}", path, Exists(path) ? "cannot be read" : "no such asset"));
    return std::move(*bytes);
}

std::vector<std::string> Resources::List(const std::string& folder) {
    Start();
    std::vector<std::string> names;
    char** found = PHYSFS_enumerateFiles(folder.c_str());
    for (char** name = found; name && *name; ++name) names.emplace_back(*name);
    PHYSFS_freeList(found);
    std::ranges::sort(names);
    return names;
}

}  // namespace engine
