#pragma once

#include <memory>
#include <string>

namespace sdk {

/// What the game adds to its crash reports. Callable from any thread.
class ICrashReportingApi {
public:
    virtual ~ICrashReportingApi() = default;

    virtual void LeaveBreadcrumb(const std::string& breadcrumb) = 0;
    /// Overwrites an earlier value of the key.
    virtual void AddAttribute(const std::string& key, const std::string& value) = 0;
};

class AndroidCrashReportingApi : public ICrashReportingApi {
public:
    explicit AndroidCrashReportingApi(std::shared_ptr<ICrashReportingApi> reporter)
        : crashReporter(std::move(reporter)) {}

    void LeaveBreadcrumb(const std::string& breadcrumb) override { crashReporter->LeaveBreadcrumb(breadcrumb); }
    void AddAttribute(const std::string& key, const std::string& value) override {
        crashReporter->AddAttribute(key, value);
    }

private:
    std::shared_ptr<ICrashReportingApi> crashReporter;
};

class NoOpCrashReportingApi : public ICrashReportingApi {
public:
    void LeaveBreadcrumb(const std::string& /*breadcrumb*/) override {}
    void AddAttribute(const std::string& /*key*/, const std::string& /*value*/) override {}
};

}  // namespace sdk
