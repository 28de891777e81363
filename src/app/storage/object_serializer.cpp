#include "app/storage/object_serializer.h"

#include "app/storage/paths.h"
#include "core/foundation/exceptions.h"
#include "engine/base/files.h"
#include "engine/scene/registry.h"

namespace app {
namespace {

namespace fs = std::filesystem;

/// Numbers the writes in the order they were asked for, so that a slow worker cannot put older content back.
class WriteOrder {
public:
    std::uint64_t NextTicket() { return ++_lastTicket; }

    template <class Write>
    bool UnlessOvertaken(const fs::path& path, std::uint64_t ticket, Write write) {
        File& file = FileAt(path);
        const std::lock_guard lock(file.mutex);
        if (file.writtenTicket > ticket) return true;
        if (!write()) return false;
        file.writtenTicket = ticket;
        return true;
    }

private:
    struct File {
        std::mutex mutex;
        std::uint64_t writtenTicket = 0;
    };

    File& FileAt(const fs::path& path) {
        const std::lock_guard lock(_mutex);
        return _files[path];
    }

    std::atomic<std::uint64_t> _lastTicket = 0;
    std::mutex _mutex;
    std::map<fs::path, File> _files;
};

WriteOrder writeOrder;

void RemoveEmptyFolder(const fs::path& path) {
    std::error_code ignored;
    if (FileUtils::IsDirectoryExist(path)) fs::remove(path, ignored);
}

bool Write(const fs::path& path, std::string_view text, std::uint64_t ticket) {
    return writeOrder.UnlessOvertaken(path, ticket, [&] {
        const fs::path temporary = path.string() + ".ovs";
        RemoveEmptyFolder(path);
        RemoveEmptyFolder(temporary);
        return !engine::WriteFile(path, text, {.temporary = temporary});
    });
}

}  // namespace

bool ObjectSerializer::WriteText(const Path& path, std::string_view text) {
    return Write(path, text, writeOrder.NextTicket());
}

Future<bool> ObjectSerializer::WriteTextAsync(const Path& path, std::string text) {
    return Future<bool>().Process(
        [path, text = std::move(text), ticket = writeOrder.NextTicket()] { return Write(path, text, ticket); });
}

void ObjectSerializer::CreateBackup(const Path& path) {
    if (const auto content = engine::ReadFile(path)) WriteText(path.string() + ".bak", *content);
}

void ObjectSerializer::WriteAllLines(const Path& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    if (!WriteText(path, text)) throw std::runtime_error("Cannot write " + path.string());
}

std::string ObjectDeserializer::ReadFile(const Path& path) {
    return engine::ReadFile(path).value_or("");
}

std::optional<std::vector<std::string>> ObjectDeserializer::ReadAllLines(const Path& path) {
    const std::optional<std::string> text = engine::ReadFile(path);
    if (!text) return std::nullopt;
    std::vector<std::string_view> lines = engine::Split(*text, '\n');
    if (lines.back().empty()) lines.pop_back();
    return std::vector<std::string>(lines.begin(), lines.end());
}

void ObjectDeserializer::DeserializeAssetObjectFromJson(std::string_view json, engine::Object& asset) {
    const engine::RegisteredClass* registered = engine::Registry::Find(asset);
    if (!registered) throw std::logic_error("Only a registered class can be filled from JSON");
    std::string error;
    if (!engine::ReadJson(json, *registered->type, dynamic_cast<void*>(&asset), &error)) {
        throw core::FormatException(error);
    }
}

bool ObjectDeserializer::DeserializeAssetObject(const Path& path, engine::Object& asset) {
    const std::string json = ReadFile(path);
    if (json.empty()) return false;
    DeserializeAssetObjectFromJson(json, asset);
    return true;
}

Future<Ref<engine::Object>> ObjectDeserializer::DeserializeAssetObjectAsync(const Path& path, engine::Object& asset) {
    const Future<Ref<engine::Object>> filled;
    const auto fill = [filled, target = Ref<engine::Object>(&asset)](const Future<std::string>& json) {
        try {
            if (!json.Value().empty()) DeserializeAssetObjectFromJson(json.Value(), *target);
        } catch (const std::exception& error) {
            return filled.Fail(error);
        }
        filled.Assign(target);
    };
    Future<std::string>().Process([path] { return ReadFile(path); }).OnComplete(fill);
    return filled;
}

}  // namespace app
