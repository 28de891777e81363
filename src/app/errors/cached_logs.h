#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>

#include "app/context/log.h"
#include "app/net/server_reply.h"
#include "app/net/service.h"
#include "app/storage/object_serializer.h"
#include "app/storage/paths.h"

namespace app {

/// Logs that wait on the disk to be sent, one JSON file each. `V` is a described record with a `Key()`. Only the files
/// that were there when this was made are handed out, each once.
template <class V>
class CachedLogs {
public:
    std::string Name;

    CachedLogs(std::string name, std::string directoryName)
        : Name(std::move(name)), _directoryName(std::move(directoryName)) {
        LoadLogPaths();
    }

    /// Nothing when none is left, and also for a file that cannot be read.
    std::optional<V> TryGetNextLogFromFile() {
        if (_logPaths.empty()) return std::nullopt;
        const std::filesystem::path path = std::move(_logPaths.front());
        _logPaths.pop_front();
        return LoadLogFromFile(path);
    }

    void SaveLogToDisk(const V& log) const {
        if (!ObjectSerializer::Serialize(GenerateFilePath(log), log)) Log::Error(Name, "Cannot store a log");
    }
    void TryDeleteLogFromDisk(const V& log) const { FileUtils::Delete(GenerateFilePath(log)); }

    std::filesystem::path GetCacheDirectory() const { return FileUtils::GetRootDirectory() / _directoryName; }
    std::filesystem::path GenerateFilePath(const V& log) const {
        return GetCacheDirectory() / fmt::format("{}.log", log.Key());
    }

private:
    void LoadLogPaths() {
        for (std::filesystem::path& path : FileUtils::GetFiles(GetCacheDirectory())) {
            if (path.extension() == ".log") {
                _logPaths.push_back(std::move(path));
            } else if (path.extension() == ".ovs") {
                // What a write that was cut short left behind. It may be whole, but it is not the log's file, so it
                // would never be deleted and would go out again in every run.
                FileUtils::Delete(path);
            }
        }
    }

    std::optional<V> LoadLogFromFile(const std::filesystem::path& path) const {
        std::optional<V> log = ObjectDeserializer::Deserialize<V>(path);
        if (log) return log;
        // Left there, it would end the chain at the same place in every run.
        Log::Error(Name, "Cannot read " + path.string());
        FileUtils::Delete(path);
        return std::nullopt;
    }

    std::string _directoryName;
    std::deque<std::filesystem::path> _logPaths;
};

/// Sends logs to the back end and stores those that do not arrive. Each one that does pulls the next stored one along.
template <class V>
class SimpleLogSender : public engine::Object {
public:
    SimpleLogSender(Service* service, bool sendReports, std::string name, std::string directoryName)
        : _service(service), _logs(std::move(name), std::move(directoryName)), _sendReports(sendReports) {}

    /// With sending off the log is dropped.
    void LogObject(const V& log) {
        if (!_sendReports) return;
        UpdateServiceQuery(*_service, log);
        const int request = _service->Execute(WhileAlive(this, &SimpleLogSender::OnRequestComplete), log);
        if (request == Service::Refused) _logs.SaveLogToDisk(log);
    }

    void SubmitAllLogs() { SubmitNextLog(); }

protected:
    virtual void UpdateServiceQuery(Service& service, const V& logObject) = 0;

private:
    void SubmitNextLog() {
        if (const std::optional<V> log = _logs.TryGetNextLogFromFile()) LogObject(*log);
    }

    void OnRequestComplete(const Service::ServiceRequestInfo& info) {
        const V& log = std::any_cast<const V&>(info.UserInfo);
        const std::string& reply = info.ResponseString;
        if (info.Error || ServerError::Create(reply) || ServerRequestResult(reply).Error()) {
            return _logs.SaveLogToDisk(log);
        }
        _logs.TryDeleteLogFromDisk(log);
        SubmitNextLog();
    }

    Ref<Service> _service;
    CachedLogs<V> _logs;
    bool _sendReports;
};

}  // namespace app
