/*
 * Tests values and hands a failure to Konsole::FailAssertion: single checks through True, lists
 * through All, guards through Fails or All. That call can throw AssertionException, so code after
 * a failed check must not count on being reached, nor on being skipped. A guard gives its caller a
 * branch for the case where the call returns.
 */
#pragma once

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

#include "core/logging/konsole.h"
#include "engine/base/object.h"

namespace core {

// Tells a list's first value from a context: what converts to Context is the context, and is not
// checked itself. Without this, the nullptr that the gated overloads pass on would bind to `first`
// exactly and select the same overload again.
template <class T>
concept NoContext = !std::convertible_to<T, Konsole::Context>;

/// Checks that report through Konsole::FailAssertion, and guards that let a caller branch on a failed one. The guards
/// work only in a build with assertions on; in the shipped one each answers false and reports nothing.
class KAssert {
public:
    using Context = Konsole::Context;

#ifdef WRIGGLEHALL_ASSERTIONS
    // The inline bodies below depend on this value, so the macro has to be set alike for all
    // sources that include the header.
    static constexpr bool Enabled = true;
#else
    static constexpr bool Enabled = false;
#endif

    static constexpr std::string_view FAIL_BOOL_T = "Value was true  (expected: false).";
    static constexpr std::string_view FAIL_BOOL_F = "Value was false  (expected: true).";
    static constexpr std::string_view FAIL_NULL_T = "Value was null  (expected: NOT null).";
    static constexpr std::string_view FAIL_EMPTY_T = "Collection was empty  (expected: NOT empty).";

    static void True(bool value, Context ctx = nullptr) {
        True(value, FAIL_BOOL_F, ctx);
    }
    static void True(bool value, std::string_view msg, Context ctx = nullptr) {
        if (!value) Konsole::FailAssertion(msg, ctx);
    }
    static void False(bool value, Context ctx = nullptr) {
        True(!value, FAIL_BOOL_T, ctx);
    }
    static void False(bool value, std::string_view msg, Context ctx = nullptr) {
        True(!value, msg, ctx);
    }

    /// A Ref to a destroyed object passes here, and fails Exists.
    static void NotNull(const auto& reference, Context ctx = nullptr) {
        NotNull(reference, FAIL_NULL_T, ctx);
    }
    // Goes by IsSet, which for a Ref looks at the stored id and not at the object.
    static void NotNull(const auto& reference, std::string_view msg, Context ctx = nullptr) {
        True(IsSet(reference), msg, ctx);
    }
    // The parameter is a plain pointer, so a Ref is converted on the call and one whose object is
    // gone arrives as null.
    static void Exists(const engine::Object* obj, Context ctx = nullptr) {
        Exists(obj, FAIL_NULL_T, ctx);
    }
    static void Exists(const engine::Object* obj, std::string_view msg, Context ctx = nullptr) {
        True(obj, msg, ctx);
    }
    static void NotEmpty(const auto& collection, Context ctx = nullptr) {
        NotEmpty(collection, FAIL_EMPTY_T, ctx);
    }
    // Accepts whatever std::empty does: containers, string views, initializer lists. A built-in
    // array never counts as empty.
    static void NotEmpty(const auto& collection, std::string_view msg, Context ctx = nullptr) {
        True(!std::empty(collection), msg, ctx);
    }

    // Each reports the first argument that fails, with its position.
    static void AllTrue(Context ctx, std::same_as<bool> auto... values) {
        All({values...}, FAIL_BOOL_F, ctx);
    }
    static void AllFalse(Context ctx, std::same_as<bool> auto... values) {
        // The values are negated first, because All looks for false: {false, true} becomes {true,
        // false} and reports parameter 2.
        All({!values...}, FAIL_BOOL_T, ctx);
    }
    static void AllNotNull(Context ctx, const auto&... references) {
        All({IsSet(references)...}, FAIL_NULL_T, ctx);
    }
    static void AllNotEmpty(Context ctx, const auto&... collections) {
        All({!std::empty(collections)...}, FAIL_EMPTY_T, ctx);
    }
    static void AllExist(const auto&... objs) {
        All({static_cast<bool>(objs)...}, FAIL_NULL_T, nullptr);
    }

    // Without a context a list is checked only while assertions are on.
    static void AllTrue(std::same_as<bool> auto... values) {
        // Only the check is skipped when assertions are off; the caller's arguments are evaluated
        // regardless. The nullptr is no bool, so it selects the overload with a context.
        if (Enabled) AllTrue(nullptr, values...);
    }
    static void AllFalse(std::same_as<bool> auto... values) {
        if (Enabled) AllFalse(nullptr, values...);
    }
    static void AllNotNull(const NoContext auto& first, const auto&... rest) {
        if (Enabled) AllNotNull(nullptr, first, rest...);
    }
    static void AllNotEmpty(const NoContext auto& first, const auto&... rest) {
        if (Enabled) AllNotEmpty(nullptr, first, rest...);
    }

    /// `index` counts from 0, the text from 1.
    static std::string ForParameter(std::string_view msg, std::size_t index, std::size_t count);

    // The guards: true tells the caller to take its failure branch.
    static bool Fails(bool assertion, Context ctx = nullptr) {
        return Fails(assertion, FAIL_BOOL_F, ctx);
    }
    // True comes back only if FailAssertion returns, which it does when exceptions are switched
    // off, a filter ignores the message or no settings are published. Otherwise the exception
    // leaves through the guard, and the caller's failure branch does not run.
    static bool Fails(bool assertion, std::string_view msg, Context ctx = nullptr) {
        if (!Enabled || assertion) return false;
        Konsole::FailAssertion(msg, ctx);
        return true;
    }
    static bool FailsNullCheck(const auto& obj, Context ctx = nullptr) {
        return FailsNullCheck(obj, FAIL_NULL_T, ctx);
    }
    static bool FailsNullCheck(const auto& obj, std::string_view msg, Context ctx = nullptr) {
        return Fails(static_cast<bool>(obj), msg, ctx);
    }
    static bool FailsNullChecks(const auto&... objs) {
        // Enabled comes first, so that All neither reports nor throws when assertions are off.
        return Enabled && !All({static_cast<bool>(objs)...}, FAIL_NULL_T, nullptr);
    }

private:
    static bool IsSet(const auto& reference) {
        return static_cast<bool>(reference);
    }
    // More specialised than the overload above, so it is chosen for a Ref. A nonzero id means that
    // the Ref was once given an object, even if that object has been destroyed.
    template <class T>
    static bool IsSet(const Ref<T>& reference) {
        return reference.InstanceId() != 0;
    }

    // True when nothing failed, as with an empty list. The braces evaluate all the tests before
    // the search starts, so a failure does not stop later ones from running.
    static bool All(std::initializer_list<bool> passes, std::string_view msg, Context ctx);
};

}  // namespace core
