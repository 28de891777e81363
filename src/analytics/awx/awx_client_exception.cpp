/*
 * Builds the package's own exception and reports misuse with it against the current instance.
 */
#include "analytics/awx/awx_client_exception.h"

#include "analytics/awx/ashwing_cloud.h"
#include "core/foundation/type_members.h"
#include "core/logging/konsole.h"

namespace analytics::awx {

AWXClientException::AWXClientException(const std::string& message)
    : core::Exception("AshwingCloud package error: " + message) {}

// The dot is there only with a context: a type shown as `LogQueue` plus `Receive` gives
// `LogQueue.Receive`.
AWXClientException::AWXClientException(const std::type_info& type, std::string_view context)
    : AWXClientException(
          fmt::format("{}{}{}", core::TypeMembers::NiceName(type), context.empty() ? "" : ".", context)) {}

void ReportMisuse(const std::type_info& type, std::string_view context) {
    core::Konsole::NFE(AWXClientException(type, context), AshwingCloud::Current);
}

}  // namespace analytics::awx
