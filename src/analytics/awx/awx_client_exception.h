#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "core/foundation/exceptions.h"

namespace analytics::awx {

class AWXClientException : public core::Exception {
public:
    explicit AWXClientException(const std::string& message);
    /// About an instance of that type, and perhaps one of its operations.
    explicit AWXClientException(const std::type_info& type, std::string_view context = "");
};

/// Reports, as non-fatal, that something about `type` went wrong in `context`.
void ReportMisuse(const std::type_info& type, std::string_view context);

}  // namespace analytics::awx
