#pragma once

#include "app/features/feature.h"
#include "app/net/service.h"

namespace app {

/// The base of a feature that reports logs to the back end.
class LogFeature : public Feature {
public:
    /// Whether this kind of build sends any.
    bool SendReports() const;
    bool SubmitLogsOnInitialized() const { return _submitLogsOnInitialized; }

    IFeature* Init(IContext* context) override;
    virtual void SetLoggingEnabled(bool /*enabled*/) {}

protected:
    /// Runs only when the feature is enabled.
    virtual void Setup(IContext* context) = 0;

private:
    bool _sendReportsInDebugMode = false;
    bool _sendReportsInReleaseMode = true;
    bool _submitLogsOnInitialized = false;

    DESCRIBE(LogFeature, (Feature), _sendReportsInDebugMode, _sendReportsInReleaseMode, _submitLogsOnInitialized)
};

/// Starts the ErrorLog. It comes first, so that the other features can report.
class ErrorLogFeature : public LogFeature {
public:
    Ref<Service> SubmitErrorLogServiceIOSCN;

    void SetLoggingEnabled(bool enabled) override;

private:
    void Setup(IContext* context) override;
    void OnDestroy() override { SetLoggingEnabled(false); }

    DESCRIBE(ErrorLogFeature, (LogFeature), SubmitErrorLogServiceIOSCN)
};

}  // namespace app
