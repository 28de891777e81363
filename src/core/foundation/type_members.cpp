/*
 * Turns compiler type names into short readable ones, caches them, and looks up described fields.
 * NiceName demangles a name, drops default template arguments and then applies the rewrites in
 * order, once for each type. The cache is shared by all callers and guarded by a mutex.
 */
#include "core/foundation/type_members.h"

#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include <cxxabi.h>
#include <re2/re2.h>

namespace core {

namespace {

std::string Demangled(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence the deleter. It returns null on
    // failure, and the raw name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

/// Drops the standard library's default template arguments, each up to its matching bracket.
void DropDefaultArguments(std::string& name) {
    for (const char* argument : {", std::allocator<", ", std::char_traits<", ", std::less<", ", std::hash<",
                                 ", std::equal_to<", ", std::default_delete<"}) {
        for (std::size_t begin; (begin = name.find(argument)) != name.npos;) {
            std::size_t end = name.find('<', begin) + 1;
            // Counts brackets to find the end of a nested argument. "std::vector<int,
            // std::allocator<int> >" becomes "std::vector<int >", and a later rewrite removes the
            // space.
            for (int depth = 1; depth > 0 && end < name.size(); ++end) depth += (name[end] == '<') - (name[end] == '>');
            name.erase(begin, end - begin);
        }
    }
}

/// In order. Namespaces are told from enclosing classes by having no capital letter.
constexpr std::pair<const char*, const char*> Rewrites[] = {
    {R"(\(anonymous namespace\)::|\b[a-z_][a-z0-9_]*::)", ""},
    {"::", "."},
    {R"( \[\d*\](\[\d*\])*)", "[]"},
    {", ", ","},
    {" +>", ">"},
    {"basic_string<char>", "string"},
    {R"(\blong long\b)", "long"},
    {R"(\bunsigned char\b)", "byte"},
    {R"(\bsigned char\b)", "sbyte"},
    {R"(\bunsigned )", "u"},
};

std::string ReadableName(const std::type_info& type) {
    std::string name = Demangled(type);
    // Must come before the rewrites, which strip the "std::" that this step searches for.
    DropDefaultArguments(name);
    // Later patterns rely on earlier ones: "unsigned long long" first becomes "unsigned long" and
    // then "ulong".
    for (const auto& [pattern, replacement] : Rewrites) RE2::GlobalReplace(&name, pattern, replacement);
    return name;
}

}  // namespace

const std::string& TypeMembers::NiceName(const std::type_info& type) {
    static std::mutex mutex;
    // Its entries never move, so a name can be handed out by reference.
    static std::unordered_map<std::type_index, std::string> s_TypeNameCache;

    const std::lock_guard lock(mutex);
    std::string& name = s_TypeNameCache[type];
    // An empty entry means a new type. A filled one is never changed again, so callers can read it
    // after the lock is released.
    if (name.empty()) name = ReadableName(type);
    return name;
}

bool TypeMembers::TryGetField(const engine::Type* type, std::string_view name, const engine::Field*& field) {
    field = type ? type->FindField(name) : nullptr;
    return field != nullptr;
}

bool TypeMembers::IsDeclaredByEngine(const std::type_info& type) {
    // Takes the demangled name because ReadableName removes the namespaces tested here.
    const std::string name = Demangled(type);
    return name.starts_with("engine::") || name.starts_with("glm::");
}

}  // namespace core
