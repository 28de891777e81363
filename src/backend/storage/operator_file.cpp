/*
 * Adds a log warning to the engine's bounded read for a file over its limit; the text and the
 * error code otherwise reach the caller as the engine gave them.
 */
#include "backend/storage/operator_file.h"

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace backend {

std::optional<std::string> ReadOperatorFile(const std::filesystem::path& file, std::uintmax_t maxBytes,
                                            std::error_code* error) {
    // Kept in a local, since the size check needs the reason even when the caller passes no
    // `error`.
    std::error_code why;
    std::optional<std::string> text = engine::ReadFileUpTo(file, maxBytes, &why);
    if (why == std::errc::file_too_large) {
        engine::LogWarning("{} cannot be used, as it is over {} bytes long; going on without it", file.string(),
                           maxBytes);
    }
    if (error) *error = why;
    return text;
}

}  // namespace backend
