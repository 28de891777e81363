/*
 * Translates in two directions: system error codes become exceptions, and exceptions become the
 * IOResult that callers see. ThrowIfFailed puts a fixed prefix before some messages, and
 * InterpretIOFailure passes the lowercased text to InterpretMessage, which tells a full disk from
 * a file in use by that prefix. The wording on both sides must change together.
 */
#include "core/io/io_result.h"

#include "engine/base/strings.h"

namespace core {

namespace {

IOResult InterpretMessage(const std::string& message) {
    if (message.starts_with("disk full")) return IOResult::DiskFull;
    if (message.starts_with("sharing violation") || message.starts_with("win32 io returned 997.")) {
        return IOResult::FileAlreadyInUse;
    }
    if (message.starts_with("invalid handle") || message.find(" permi") != message.npos) return IOResult::NotPermitted;
    return IOResult::UnknownFailure;
}

}  // namespace

void ThrowIfFailed(std::error_code error, const std::filesystem::path& path) {
    using enum std::errc;
    if (!error) return;
    const std::string message = fmt::format("{}: \"{}\"", error.message(), path.string());
    const auto isAny = [&](auto... codes) { return ((error == codes) || ...); };
    // std::errc has no name for an exceeded quota, so the code is built in the error's own
    // category, without which the two would not compare equal.
    const std::error_code quotaExceeded(EDQUOT, error.category());
    if (isAny(no_such_file_or_directory, not_a_directory, no_such_device)) throw FileNotFoundException(message);
    if (isAny(filename_too_long)) throw PathTooLongException(message);
    if (isAny(invalid_argument)) throw std::invalid_argument(message);
    if (isAny(permission_denied, operation_not_permitted, read_only_file_system, is_a_directory)) {
        throw UnauthorizedAccessException(message);
    }
    // The prefix arrives in InterpretMessage as "disk full. " and yields DiskFull.
    if (isAny(no_space_on_device, quotaExceeded)) throw IOException("Disk full. " + message);
    if (isAny(device_or_resource_busy, text_file_busy)) throw IOException("Sharing violation. " + message);
    throw IOException(message);
}

IOResult InterpretIOFailure(const std::exception_ptr& failure) {
    if (!failure) return IOResult::Success;
    // PathTooLongException and FileNotFoundException derive from IOException, so both must be
    // tested before it.
    if (Exceptions::As<std::invalid_argument>(failure) || Exceptions::As<PathTooLongException>(failure)) {
        return IOResult::PathNotValid;
    }
    if (Exceptions::As<FileNotFoundException>(failure)) return IOResult::PathNotFound;
    if (const auto* io = Exceptions::As<IOException>(failure)) return InterpretMessage(engine::AsciiLower(io->what()));
    if (Exceptions::As<UnauthorizedAccessException>(failure)) return IOResult::NotPermitted;
    if (Exceptions::As<UnanticipatedException>(failure) || Exceptions::As<FauxException>(failure)) {
        const std::exception_ptr& cause = Exceptions::As<Exception>(failure)->Inner();
        // A wrapper without a cause falls through to UnknownFailure.
        if (cause) return InterpretIOFailure(cause);
    }
    return IOResult::UnknownFailure;
}

}  // namespace core
