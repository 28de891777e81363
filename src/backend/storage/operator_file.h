#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace backend {

/// Reads a file that the back end's operator may put in its data folder, which is read again at each request that
/// needs it. As engine::ReadFileUpTo, and a file over its bound is also named in the log, with the bound, as one that
/// the back end goes on without.
std::optional<std::string> ReadOperatorFile(const std::filesystem::path& file, std::uintmax_t maxBytes,
                                            std::error_code* error = nullptr);

}  // namespace backend
