#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {
class Object;
}

namespace core {

/// Logging with a prefix, ignore filters and a line that names the object concerned. All that is set in the
/// KonsoleAsset, without which nothing is written. Callable from any thread.
class Konsole {
public:
    /// The object that a message is about. A Ref converts to it, and a destroyed one counts as none.
    using Context = const engine::Object*;

    static constexpr std::string_view DefaultPrefix = "<color=\"orange\">[Konsole]</color>";
    static constexpr std::string_view DefaultReachedMessage = "<b>Reached!</b>";

    static void Log(std::string_view msg, Context ctx = nullptr);
    static void Warn(std::string_view msg, Context ctx = nullptr);
    static void Error(std::string_view msg, Context ctx = nullptr);
    /// Marks that a point in the code was reached.
    static void Reached(std::string_view msg = "", Context ctx = nullptr);

    static void Log(Context ctx) { Log("", ctx); }
    static void Warn(Context ctx) { Warn("", ctx); }
    static void Error(Context ctx) { Error("", ctx); }
    static void Reached(Context ctx) { Reached("", ctx); }

    // These put the type's name, in brackets, before the message.
    static void Log(const std::type_info& type, std::string_view msg);
    static void Warn(const std::type_info& type, std::string_view msg);
    static void Error(const std::type_info& type, std::string_view msg);
    static void Reached(const std::type_info& type, std::string_view msg = DefaultReachedMessage);

    template <class T>
    static void Log(std::string_view msg) {
        Log(typeid(T), msg);
    }
    template <class T>
    static void Warn(std::string_view msg) {
        Warn(typeid(T), msg);
    }
    template <class T>
    static void Error(std::string_view msg) {
        Error(typeid(T), msg);
    }
    template <class T>
    static void Reached(std::string_view msg = DefaultReachedMessage) {
        Reached(typeid(T), msg);
    }

    static void LogOnce(std::string_view msg, Context ctx = nullptr);
    static void WarnOnce(std::string_view msg, Context ctx = nullptr);
    static void ErrorOnce(std::string_view msg, Context ctx = nullptr);
    static void ReachedOnce(Context ctx = nullptr);
    /// Whether this pair was seen before; records it. The memory is bounded, and forgets everything when it is full.
    static bool AlreadyLogged(std::string_view msg, Context ctx = nullptr);

    /// Reports a non-fatal exception. A FauxException is never written.
    static void NFE(const std::exception& ex, Context ctx = nullptr);
    static void NFE(const std::exception_ptr& ex, Context ctx = nullptr);

    /// Throws AssertionException while RaiseExceptions() holds, and logs otherwise.
    static void FailAssertion(std::string_view msg, Context ctx = nullptr);
    static void FailAssertionNoThrow(std::string_view msg, Context ctx = nullptr);

    /// Reports and aborts. With no asset loaded it throws UnanticipatedException instead.
    [[noreturn]] static void Panic(std::string_view msg, Context ctx = nullptr);
    [[noreturn]] static void Panic(Context ctx) { Panic("", ctx); }
    [[noreturn]] static void Panic(const std::type_info& type);
    template <class T>
    [[noreturn]] static void Panic() {
        Panic(typeid(T));
    }

    // The two setters are for the main thread.
    static std::string Prefix();
    static void SetPrefix(std::string prefix);
    static bool RaiseExceptions();
    static void SetRaiseExceptions(bool raise);

    /// The message with the object's type before it, and its scene path or asset name on a second line.
    static std::string AppendContext(std::string_view msg, const engine::Object& ctx);
};

}  // namespace core
