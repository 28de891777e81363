#pragma once

#include <exception>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace core {

/// The base of the library's errors: a message and perhaps the error that caused it. An error that is kept or handed
/// on travels as a std::exception_ptr.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), _inner(std::move(inner)) {}

    const std::exception_ptr& Inner() const { return _inner; }

private:
    std::exception_ptr _inner;
};

/// The object is in no state to do what was asked.
class InvalidOperationException : public Exception {
public:
    using Exception::Exception;
};

class NotSupportedException : public Exception {
public:
    using Exception::Exception;
    NotSupportedException() : Exception("The operation is not supported.") {}
};

class NotImplementedException : public Exception {
public:
    using Exception::Exception;
    NotImplementedException() : Exception("The operation is not implemented.") {}
};

/// A text does not have the form that was expected.
class FormatException : public Exception {
public:
    using Exception::Exception;
};

class InvalidCastException : public Exception {
public:
    using Exception::Exception;
};

class AssertionException : public Exception {
public:
    AssertionException(const std::string& message, std::string userMessage)
        : Exception(message + " " + userMessage), _userMessage(std::move(userMessage)) {}

    const std::string& UserMessage() const { return _userMessage; }

private:
    std::string _userMessage;
};

/// A case that nobody expected, or the wrapper of an error of a type that nobody expected.
class UnanticipatedException : public NotImplementedException {
public:
    UnanticipatedException();
    explicit UnanticipatedException(const std::string& message) : NotImplementedException(message) {}
    explicit UnanticipatedException(std::exception_ptr inner);
};

/// A failure that stays silent: Konsole::NFE never writes it.
class FauxException : public Exception {
public:
    static constexpr const char* DEFAULT_MSG = "(faux exception, please disregard)";
    static constexpr const char* DEFAULT_MASK_MSG = "(inner exception has been silenced)";

    FauxException() : Exception(DEFAULT_MSG) {}
    explicit FauxException(const std::string& msg) : Exception(msg) {}
    explicit FauxException(std::exception_ptr inner) : Exception(DEFAULT_MASK_MSG, std::move(inner)) {}

    static const std::exception_ptr& Default();
    /// Null gives Default(), a FauxException gives itself, and any other error is wrapped.
    static std::exception_ptr Silence(const std::exception_ptr& other);
};

/// Several errors as one. Its message has a line for each, the inner one first.
class MultiException : public Exception {
public:
    MultiException(const std::exception_ptr& outer, const std::exception_ptr& inner)
        : Exception(MakeMessage(inner, outer), inner) {}

    static std::string MakeMessage(const std::exception_ptr& inner, const std::exception_ptr& outer);
    /// Lists the errors in the order given; `top` is the inner error of the result.
    static std::exception_ptr Create(const std::exception_ptr& top, const std::exception_ptr& next,
                                     std::span<const std::exception_ptr> rest = {});
};

/// Looks into errors that are held by pointer.
class Exceptions {
public:
    static std::exception_ptr Silenced(const std::exception_ptr& ex) { return FauxException::Silence(ex); }

    /// Valid while `ex` is held. Null when that is null or no `T`.
    template <class T = std::exception>
    static const T* As(const std::exception_ptr& ex) {
        return dynamic_cast<const T*>(Unwrap(ex));
    }
    /// Empty for null.
    static std::string Message(const std::exception_ptr& ex);
    /// The name of its type, a colon and its message.
    static std::string Describe(const std::exception& ex);

private:
    static const std::exception* Unwrap(const std::exception_ptr& ex);
};

}  // namespace core
