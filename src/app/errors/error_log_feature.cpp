/*
 * Ties the error log to a feature's life, passing it the service and the send setting for this
 * kind of build.
 */
#include "app/errors/error_log_feature.h"

#include "app/context/application_info.h"
#include "app/errors/error_log.h"

namespace app {

bool LogFeature::SendReports() const {
    return IsEnabled() && (BuildInfo::IsDebugBuild() ? _sendReportsInDebugMode : _sendReportsInReleaseMode);
}

IFeature* LogFeature::Init(IContext* context) {
    if (IsEnabled()) Setup(context);
    return this;
}

void ErrorLogFeature::SetLoggingEnabled(bool enabled) {
    ErrorLog::SetEnabled(enabled);
}

void ErrorLogFeature::Setup(IContext*) {
    // Has to precede SubmitAllLogs, which does nothing until Init has made the logger.
    ErrorLog::Init(SubmitErrorLogServiceIOSCN, SendReports());
    if (SubmitLogsOnInitialized()) ErrorLog::SubmitAllLogs();
}

}  // namespace app
