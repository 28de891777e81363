#pragma once

#include <exception>
#include <filesystem>
#include <system_error>

#include "core/foundation/exceptions.h"
#include "engine/describe/describe.h"

namespace core {

enum class IOResult {
    None = -1,
    Success,
    PathNotFound,
    PathNotValid,
    FileAlreadyInUse,
    NotPermitted,
    DiskFull,
    UnknownFailure
};
DESCRIBE_ENUM(IOResult, None, Success, PathNotFound, PathNotValid, FileAlreadyInUse, NotPermitted, DiskFull,
              UnknownFailure)

class IOException : public Exception {
public:
    using Exception::Exception;
};

/// The file, or a folder on the way to it.
class FileNotFoundException : public IOException {
public:
    using IOException::IOException;
};

class PathTooLongException : public IOException {
public:
    using IOException::IOException;
};

class UnauthorizedAccessException : public Exception {
public:
    using Exception::Exception;
};

/// Throws the exception that stands for the system's error, if there is one.
void ThrowIfFailed(std::error_code error, const std::filesystem::path& path);

/// What a failure means to a caller, looking through wrappers to its cause. Null is Success.
IOResult InterpretIOFailure(const std::exception_ptr& failure);

}  // namespace core
