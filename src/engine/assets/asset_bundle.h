#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/routine.h"

namespace engine {

class AssetObject;
class AudioClip;
class SceneObject;
class Sprite;
struct ContentOperation;

/// Extra content: a zip file, or a folder, laid out like assets/. While anybody holds it, its files are part of
/// Resources, so its objects can name its sprites; what was taken from it outlives it. It may add files but never hide
/// one.
class AssetBundle {
public:
    /// Bundles come from outside, so their size is bounded, and reading them takes time in proportion to it.
    /// What a bundle may take on the disk; a catalog that lists a larger one is not believed.
    static constexpr std::size_t MaxBytes = 256 << 20;
    static constexpr std::size_t MaxEntries = 4096;
    static constexpr int MaxFolderDepth = 16;

    /// Throws LoadError. Opening a file that is open gives the same bundle.
    static std::shared_ptr<AssetBundle> Open(const std::filesystem::path& file);
    /// The same with what ListFiles gave for it.
    static std::shared_ptr<AssetBundle> Open(const std::filesystem::path& file, const std::vector<std::string>& files);
    /// Ends in a later frame, with one bundle or an error. The bundle is read on a worker.
    static std::shared_ptr<ContentOperation> OpenAsync(std::filesystem::path file);
    /// The same for a path inside assets/.
    static std::shared_ptr<ContentOperation> OpenPackagedAsync(const std::string& path);
    /// The paths of the files in a zip file or a folder, from any thread. Throws LoadError for a damaged bundle and for
    /// one beyond the bounds above.
    static std::vector<std::string> ListFiles(const std::filesystem::path& file);

    AssetBundle(const AssetBundle&) = delete;
    ~AssetBundle();

    /// An asset's name is its file's, without folders and extension.
    bool Contains(std::string_view name) const;

    // Nothing when there is no such asset of that kind and, with an error logged, when it is damaged.
    /// From art/**.svg.
    std::shared_ptr<const Sprite> FindSprite(std::string_view name) const;
    /// From audio/**.ogg.
    std::shared_ptr<const AudioClip> FindClip(std::string_view name) const;
    /// From objects/**.xml.
    AssetObject* FindObject(std::string_view name) const;
    /// From templates/**.xml.
    SceneObject* FindTemplate(std::string_view name) const;
    /// From any other file.
    std::optional<std::string> FindText(std::string_view name) const;

private:
    friend class ContentSystem;

    enum class Kind { Sprite, Clip, Object, Template, Text };

    struct Entry {
        Kind kind;
        std::string name;
        /// What the loader of its kind knows it by.
        std::string address;
    };

    explicit AssetBundle(std::filesystem::path file);

    static Entry Classify(const std::string& path);
    static void ForgetAll();
    template <class Load>
    auto Take(Kind kind, std::string_view name, Load load) const -> decltype(load(std::string()));

    /// Empty once the engine has stopped.
    std::filesystem::path _file;
    std::vector<Entry> _entries;
};

/// Content on its way. It never ends inside the call that began it; letting go of it releases its bundles.
struct ContentOperation : std::enable_shared_from_this<ContentOperation> {
    bool isDone = false;
    /// Empty unless it failed.
    std::string error;
    /// The answer of Catalog::GetDownloadSize.
    std::int64_t downloadSize = 0;
    std::vector<std::shared_ptr<AssetBundle>> bundles;
    Event<ContentOperation&> completed;

    bool Succeeded() const { return isDone && error.empty(); }
    /// For a routine.
    ConditionWait Finished();
    /// For whoever does the work: runs its last step, which fails it by throwing, and tells the listeners.
    void Finish(const std::function<void()>& lastStep);
};

}  // namespace engine
