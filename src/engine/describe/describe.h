#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

/// Lists, once, what data can reach in a class: its stored fields in order, and the member functions (not overloaded,
/// with at most one argument) that a scene may wire an event to. It stands last in the class, sees private members, and
/// takes at most 52; a longer record uses DESCRIBE_FIELDS.
///
///     DESCRIBE(RevivePopup, (Component), _title, _seconds, OnReviveButton)
///
/// Files in JSON use the names exactly. Scene files may leave out a leading underscore, and an attribute `x` that names
/// no field calls a listed `SetX`.
#define DESCRIBE(Class, Bases, ...) BOOST_DESCRIBE_CLASS(Class, Bases, (__VA_ARGS__), (), ())

/// The same for a record of any length, whose fields come from a list macro: each entry is `DESCRIBED_FIELD(Class, f)`,
/// with no comma between them.
///
///     #define MY_FIELD(Type, name, ...) DESCRIBED_FIELD(User, name)
///     DESCRIBE_FIELDS(User, (), MY_FIELDS(MY_FIELD))
#define DESCRIBE_FIELDS(Class, Bases, Fields)                                                             \
    BOOST_DESCRIBE_MAYBE_UNUSED friend BOOST_DESCRIBE_BASES_(Class BOOST_DESCRIBE_PP_UNPACK Bases)        \
        BOOST_DESCRIBE_MAYBE_UNUSED friend inline auto                                                    \
        boost_public_member_descriptor_fn(Class**) {                                                      \
        return boost::describe::detail::member_descriptor_fn_impl<boost::describe::mod_public>(0 Fields); \
    }                                                                                                     \
    BOOST_DESCRIBE_MAYBE_UNUSED friend BOOST_DESCRIBE_PROTECTED_MEMBERS_(Class)                           \
        BOOST_DESCRIBE_MAYBE_UNUSED friend BOOST_DESCRIBE_PRIVATE_MEMBERS_(Class)
#define DESCRIBED_FIELD(Class, field) BOOST_DESCRIBE_MEMBER_IMPL(Class, field)

/// The same with two bracketed lists. The fields of the second are read like any other, but the core library's JSON
/// writer leaves them out.
#define DESCRIBE_WITH_UNWRITTEN(Class, Bases, Written, Unwritten) \
    BOOST_DESCRIBE_CLASS(Class, Bases, Written, (), Unwritten)

/// Gives an enumeration's names to data and to EnumName(). It follows the enumeration, in the same namespace.
#define DESCRIBE_ENUM(Enum, ...) BOOST_DESCRIBE_ENUM(Enum, __VA_ARGS__)
/// The same inside a class.
#define DESCRIBE_NESTED_ENUM(Enum, ...) BOOST_DESCRIBE_NESTED_ENUM(Enum, __VA_ARGS__)
