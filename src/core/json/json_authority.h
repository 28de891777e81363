#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/json/json_data.h"
#include "core/json/plinth_json.h"

namespace core {

enum class JsonProvider { None, PlinthJson, JsonLibrary, EngineJson, Default };
DESCRIBE_ENUM(JsonProvider, None, PlinthJson, JsonLibrary, EngineJson, Default)

struct JsonSerializerSettings;

/// Reads and writes JSON with whichever back end is selected, and holds the settings that all of them follow.
/// Each thread has settings of its own, so a Scope on one never shows on another.
class JsonAuthority {
public:
    /// Gives a reader an empty container with room for `capacity` entries, for example from a pool.
    using ObjMaker = std::function<JsonMap(std::size_t capacity)>;
    using ArrMaker = std::function<JsonList(std::size_t capacity)>;

    static constexpr JsonProvider DefaultProvider = JsonProvider::PlinthJson;

    /// Changes settings until it ends or is disposed. An empty maker leaves the current one.
    class [[nodiscard]] Scope {
    public:
        Scope(JsonProvider provider, bool prettyPrint, ObjMaker objMaker = {}, ArrMaker arrMaker = {});
        explicit Scope(JsonProvider provider) : Scope(provider, PrettyPrint()) {}
        template <std::same_as<bool> Bool>
        explicit Scope(Bool prettyPrint) : Scope(Provider(), prettyPrint) {}
        explicit Scope(ObjMaker objMaker, ArrMaker arrMaker = {})
            : Scope(Provider(), PrettyPrint(), std::move(objMaker), std::move(arrMaker)) {}
        Scope(const Scope&) = delete;
        ~Scope() { Dispose(); }

        void Dispose();

    private:
        bool m_Disposable = true;
        JsonProvider m_Provider;
        bool m_WasPretty;
        ObjMaker m_ObjMaker;
        ArrMaker m_ArrMaker;
    };

    static JsonProvider Provider();
    static bool TrySetProvider(JsonProvider provider);
    static bool PrettyPrint();
    static void SetPrettyPrint(bool pretty);
    static const ObjMaker& JsonObjMaker();
    static const ArrMaker& JsonArrMaker();
    static JsonMap DefaultObjMaker(std::size_t capacity);
    static JsonList DefaultArrMaker(std::size_t capacity);

    /// Only the JsonLibrary provider heeds `serializer`.
    static std::string Write(JsonData data, const JsonSerializerSettings* serializer = nullptr);
    static std::ostream& Write(JsonData data, std::ostream& writer, const JsonSerializerSettings* serializer = nullptr);

    // These let a back end's JsonError through, and so do the typed readers below.
    static Json Read(std::string_view json);
    static Json Read(std::istream& source) { return Read(ReadToEnd(source)); }
    /// Nothing when the text holds another kind of value.
    static std::optional<JsonMap> ReadDictionary(std::string_view json);
    static std::optional<JsonList> ReadArray(std::string_view json);
    /// As the library's own reader sees it, whatever the provider.
    static bool IsValidJson(std::string_view json);

    template <class T>
    static std::optional<T> Read(std::string_view json) {
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            RefuseEngineObject(engine::TypeName<T>(), "Read");
            return std::nullopt;
        } else {
            T made{};
            return ReadNew(json, made) ? std::optional<T>(std::move(made)) : std::nullopt;
        }
    }
    template <class T>
    static std::optional<T> Read(std::istream& source) {
        WarnIfUnreadable(engine::TypeOf<T>());
        return Read<T>(ReadToEnd(source));
    }

    /// Makes `obj` anew from the text.
    template <class T>
    static bool TryRead(std::string_view json, T& obj) {
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            RefuseEngineObject(engine::TypeName<T>(), "TryRead");
            return false;
        } else {
            obj = T();
            return TryReadNew(json, obj);
        }
    }
    template <class T>
    static bool TryRead(std::istream& source, T& obj) {
        return TryRead(ReadToEnd(source), obj);
    }

    /// Overwrites the fields that the text names. This is the way to fill a component or an asset.
    static bool TryPopulate(std::string_view json, JsonTarget obj);
    static bool TryPopulate(std::istream& source, JsonTarget obj) { return TryPopulate(ReadToEnd(source), obj); }

    /// Makes `obj` anew from a map.
    template <class T>
    static bool ReflectFields(const JsonMap& data, T& obj) {
        obj = T();
        return ReflectNew(data, obj);
    }

    /// The value at a path such as "players[2].name"; null when a step cannot be followed.
    static const Json* ResolvePath(const Json& objectOrArray, std::string_view path);
    template <class T>
    static bool ResolvePath(const Json& objectOrArray, std::string_view path, T& value) {
        value = T();
        const Json* found = ResolvePath(objectOrArray, path);
        return found && ConvertResolved(*found, value);
    }

    /// A header line and a line for each row, every field in double quotes. Without names, those of the first row.
    static std::string WriteCSV(std::span<const JsonMap> rows, std::span<const std::string> colNames = {});
    static void WriteCSV(std::ostream& toStream, std::span<const std::string> colNames, std::span<const JsonMap> rows);

    // The same operations under a pair of makers.
    static std::string Serialize(JsonData data, const JsonSerializerSettings* serializer = nullptr) {
        return Write(data, serializer);
    }
    static std::ostream& SerializeTo(std::ostream& writer, JsonData data,
                                     const JsonSerializerSettings* serializer = nullptr) {
        return Write(data, writer, serializer);
    }
    static Json Deserialize(std::string_view json, ObjMaker mapMaker = {}, ArrMaker listMaker = {});
    static Json DeserializeStream(std::istream& source, ObjMaker mapMaker = {}, ArrMaker listMaker = {});
    static std::optional<JsonMap> DeserializeObject(std::string_view json, ObjMaker mapMaker = {},
                                                    ArrMaker listMaker = {});
    static std::optional<JsonList> DeserializeArray(std::string_view json, ObjMaker mapMaker = {},
                                                    ArrMaker listMaker = {});
    /// `source` is a text or a stream.
    template <class T>
    static bool TryDeserialize(auto&& source, T& obj, ObjMaker mapMaker = {}, ArrMaker listMaker = {}) {
        const Scope scope(std::move(mapMaker), std::move(listMaker));
        return TryRead(source, obj);
    }
    static bool TryDeserializeOverwrite(auto&& source, JsonTarget obj, ObjMaker mapMaker = {},
                                        ArrMaker listMaker = {}) {
        const Scope scope(std::move(mapMaker), std::move(listMaker));
        return TryPopulate(source, obj);
    }

private:
    static bool ReadNew(std::string_view json, JsonTarget obj);
    static bool TryReadNew(std::string_view json, JsonTarget obj);
    static bool ReflectNew(const JsonMap& data, JsonTarget obj);
    static bool ConvertResolved(const Json& found, JsonTarget value);
    static void RefuseEngineObject(std::string_view typeName, std::string_view operation);
    static void WarnIfUnreadable(const engine::Type& type);
};

}  // namespace core
