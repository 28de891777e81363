#pragma once

#include <map>
#include <string>

namespace backend {

/// A zip file of the given files, by their paths inside it. They are stored uncompressed and undated, so the same files
/// always give the same bytes.
std::string MakeZip(const std::map<std::string, std::string>& files);

}  // namespace backend
