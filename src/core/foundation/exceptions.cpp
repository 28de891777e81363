#include "core/foundation/exceptions.h"

#include "core/foundation/type_members.h"

namespace core {

namespace {

template <class T>
bool IsExactly(const std::exception* error) {
    return error && typeid(*error) == typeid(T);
}

std::string PartOfMessage(const std::exception_ptr& ex) {
    const std::exception* error = Exceptions::As(ex);
    if (!error) return "null";
    return IsExactly<MultiException>(error) ? error->what() : Exceptions::Describe(*error);
}

}  // namespace

UnanticipatedException::UnanticipatedException() : UnanticipatedException("??? (no details provided; ping Tobin?)") {}

UnanticipatedException::UnanticipatedException(std::exception_ptr inner)
    : NotImplementedException("Unanticipated exception case!", std::move(inner)) {}

const std::exception_ptr& FauxException::Default() {
    static const std::exception_ptr shared = std::make_exception_ptr(FauxException());
    return shared;
}

std::exception_ptr FauxException::Silence(const std::exception_ptr& other) {
    if (!other) return Default();
    return IsExactly<FauxException>(Exceptions::As(other)) ? other : std::make_exception_ptr(FauxException(other));
}

std::string MultiException::MakeMessage(const std::exception_ptr& inner, const std::exception_ptr& outer) {
    return PartOfMessage(inner) + "\n" + PartOfMessage(outer);
}

std::exception_ptr MultiException::Create(const std::exception_ptr& top, const std::exception_ptr& next,
                                          std::span<const std::exception_ptr> rest) {
    const std::exception_ptr others = rest.empty() ? next : Create(next, rest.front(), rest.subspan(1));
    return std::make_exception_ptr(MultiException(others, top));
}

std::string Exceptions::Message(const std::exception_ptr& ex) {
    const std::exception* error = Unwrap(ex);
    return error ? error->what() : "";
}

std::string Exceptions::Describe(const std::exception& ex) {
    return TypeMembers::NiceName(typeid(ex)) + ": " + ex.what();
}

const std::exception* Exceptions::Unwrap(const std::exception_ptr& ex) {
    if (!ex) return nullptr;
    try {
        // This throws the very object that the pointer holds, so its address outlives the handler.
        std::rethrow_exception(ex);
    } catch (const std::exception& error) {
        return &error;
    } catch (...) {
        return nullptr;
    }
}

}  // namespace core
