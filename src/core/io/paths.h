#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace core {

/// Operations on the text of paths, which touch no file. Both kinds of slash count as separators.
class Paths {
public:
    /// Declared for callers; nothing here enforces it.
    static constexpr std::size_t MaxLength = 260;
    static constexpr char DirectorySeparator = '/';
    static constexpr char LameDirectorySeparator = '\\';
    static constexpr std::string_view DirectorySeparators = "/\\";
    static constexpr std::string_view InvalidFileNameChars{"\0/", 2};
    static constexpr std::string_view InvalidPathChars{"\0", 1};
    using Comparer = std::less<>;

    /// The working directory at the first call.
    static const std::string& ProjectRoot();

    static bool IsValidPath(std::string_view path);
    /// Looks at the last component alone, so it cannot vet a name from outside: that is engine::IsPlainFileName.
    static bool IsValidFileName(std::string_view filename);

    // These are true when what they give is not empty. Trailing separators are ignored.
    static bool ExtractBasePath(std::string_view filepath, std::string& basepath);
    static bool ExtractExtension(std::string_view filepath, std::string& extension, bool includeDot = true);
    /// "." for a bare name, and empty for one directly below the root.
    static bool ExtractDirectoryPath(std::string_view filepath, std::string& dirpath, bool trailingSlash = false);
    static bool Decompose(std::string_view filepath, std::string& dirpath, std::string& basepath,
                          bool trailingSlash = false);

    /// Whether the first occurrence of `name`, in any case, is a whole component.
    static bool ContainsComponent(std::string_view path, std::string_view name);
    static bool AreEquivalent(std::string_view path1, std::string_view path2);

    /// "Configs/Main" becomes "Assets/Configs/Main.asset".
    static std::string DetectAssetPathAssumptions(std::string_view path);
    static std::string MakeRelativeToProject(std::string_view path);
};

}  // namespace core
