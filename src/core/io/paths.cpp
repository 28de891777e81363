/*
 * Takes paths apart and compares them as text. The extractors build on LastComponent and
 * WithoutTrailingSeparators, which rely on npos + 1 being 0 when a search finds nothing. Only
 * ProjectRoot and FullPath ask the system for something, namely the working directory.
 */
#include "core/io/paths.h"

#include <filesystem>

#include "engine/base/strings.h"
#include "engine/base/unicode.h"

namespace core {

namespace {

constexpr auto None = std::string_view::npos;

bool IsSeparator(char c) {
    return Paths::DirectorySeparators.find(c) != None;
}

std::string_view WithoutTrailingSeparators(std::string_view path) {
    // For a path of separators alone the search gives npos, and the length 0 leaves it empty.
    return path.substr(0, path.find_last_not_of(Paths::DirectorySeparators) + 1);
}

std::string_view LastComponent(std::string_view path) {
    path = WithoutTrailingSeparators(path);
    return path.substr(path.find_last_of(Paths::DirectorySeparators) + 1);
}

std::string WithForwardSlashes(std::string_view path) {
    return engine::ReplaceAll(path, "\\", "/");
}

std::filesystem::path FullPath(std::string_view path) {
    // Uses the working directory of the moment, where ProjectRoot keeps its first one. Symbolic
    // links are not resolved.
    return std::filesystem::absolute(WithForwardSlashes(path)).lexically_normal();
}

}  // namespace

const std::string& Paths::ProjectRoot() {
    static const std::string root = WithForwardSlashes(std::filesystem::current_path().string());
    return root;
}

bool Paths::IsValidPath(std::string_view path) {
    return !path.empty() && path.find_first_of(InvalidPathChars) == None;
}

bool Paths::IsValidFileName(std::string_view filename) {
    const std::string_view name = LastComponent(filename);
    return !name.empty() && name.find_first_of(InvalidFileNameChars) == None;
}

bool Paths::ExtractBasePath(std::string_view filepath, std::string& basepath) {
    basepath = LastComponent(filepath);
    return !basepath.empty();
}

bool Paths::ExtractExtension(std::string_view filepath, std::string& extension, bool includeDot) {
    const std::string_view name = LastComponent(filepath);
    const std::size_t dot = name.rfind('.');
    // "a.tar.gz" gives ".gz", ".git" is all extension, and "a." has none.
    extension = dot == None || name.ends_with('.') ? "" : name.substr(includeDot ? dot : dot + 1);
    return !extension.empty();
}

bool Paths::ExtractDirectoryPath(std::string_view filepath, std::string& dirpath, bool trailingSlash) {
    if (filepath.empty()) {
        dirpath.clear();
        return false;
    }
    const std::string_view path = WithoutTrailingSeparators(filepath);
    // "a/b/c/" gives "a/b". A path of separators alone takes position 0 and so gives an empty
    // directory, not ".".
    const std::size_t separator = path.empty() ? 0 : path.find_last_of(DirectorySeparators);
    dirpath = separator == None ? "." : path.substr(0, separator);
    // This makes "/a" give "/" and true, where without the slash it gives an empty text and false.
    if (trailingSlash) dirpath += DirectorySeparator;
    return !dirpath.empty();
}

bool Paths::Decompose(std::string_view filepath, std::string& dirpath, std::string& basepath, bool trailingSlash) {
    // Copied because `filepath` may view the string behind `dirpath`, which is overwritten before
    // the base name is read.
    const std::string path(filepath);
    const bool hasDirectory = ExtractDirectoryPath(path, dirpath, trailingSlash);
    // ExtractBasePath stands first so that `basepath` is filled even when there is no directory.
    return ExtractBasePath(path, basepath) && hasDirectory;
}

bool Paths::ContainsComponent(std::string_view path, std::string_view name) {
    name = WithoutTrailingSeparators(name);
    if (name.empty()) return false;
    // The name is not empty after the trim, so it holds a character other than a separator and the
    // search succeeds.
    const std::string sought = engine::ToUpper(name.substr(name.find_first_not_of(DirectorySeparators)));
    const std::string text = engine::ToUpper(path);
    const std::size_t begin = text.find(sought);
    if (begin == None) return false;
    const std::size_t end = begin + sought.size();
    // "foo" in "Assets/Foo" spans 7 to 10, between a slash and the end, and counts; in "a/foobar"
    // a letter follows and it does not.
    return (begin == 0 || IsSeparator(text[begin - 1])) && (end == text.size() || IsSeparator(text[end]));
}

bool Paths::AreEquivalent(std::string_view path1, std::string_view path2) {
    // Equal texts match even when empty. Otherwise "a\b" equals "a/b", and "a/../b" equals "b".
    return path1 == path2 || (IsValidPath(path1) && IsValidPath(path2) && FullPath(path1) == FullPath(path2));
}

std::string Paths::DetectAssetPathAssumptions(std::string_view path) {
    if (path.empty()) return {};
    std::string extension;
    const bool hasRoot = path.starts_with("Assets/") || path.starts_with("Packages/");
    // Any extension will do: "v1.2" ends in ".2" and becomes "Assets/v1.2".
    return fmt::format("{}{}{}", hasRoot ? "" : "Assets/", path, ExtractExtension(path, extension) ? "" : ".asset");
}

std::string Paths::MakeRelativeToProject(std::string_view path) {
    const std::string slashed = WithForwardSlashes(path);
    if (slashed == ProjectRoot()) return {};
    // The closing separator keeps a root of "/home/game" from matching "/home/game2/x".
    const std::string root = std::string(WithoutTrailingSeparators(ProjectRoot())) + DirectorySeparator;
    return slashed.starts_with(root) ? slashed.substr(root.size()) : slashed;
}

}  // namespace core
