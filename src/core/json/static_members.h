#pragma once

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "core/json/plinth_json.h"

namespace core {

/// What to write when a class, not an object of it, is to be dumped: the static fields that its description lists as
/// written, and then what each listed static getter answers.
///
///     JsonAuthority::Write(StaticMembersOf<Tuning>());
template <class T>
JsonMap StaticMembersOf() {
    using namespace boost::describe;
    JsonMap members;
    const auto add = [&](const char* name, JsonData value) {
        members.Set(name, PlinthJson::Deserialize(PlinthJson::Serialize(value)));
    };
    boost::mp11::mp_for_each<describe_members<T, mod_public | mod_static>>(
        [&](auto field) { add(field.name, *field.pointer); });
    boost::mp11::mp_for_each<describe_members<T, mod_public | mod_static | mod_function>>([&](auto getter) {
        if constexpr (requires { JsonData(getter.pointer()); }) add(getter.name, getter.pointer());
    });
    return members;
}

}  // namespace core
