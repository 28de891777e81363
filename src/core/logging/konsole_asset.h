#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/logging/konsole.h"
#include "core/logging/konsole_filter.h"
#include "core/runtime/asset_singleton.h"
#include "engine/base/color.h"

namespace core {

/// Whether a line asks for a stack trace. The engine's log writes none either way.
enum class LogOption { None, NoStacktrace };
DESCRIBE_ENUM(LogOption, None, NoStacktrace)

struct LogFormatDef {
    core::LogType LogType = core::LogType::Error;
    core::LogOption LogOption = core::LogOption::None;
    std::string BaseMessage;
    Color RichTextColor = Color::Clear;

    DESCRIBE(LogFormatDef, (), LogType, LogOption, BaseMessage, RichTextColor)
};

/// How Konsole writes, as data.
struct KonsoleSettings {
    static constexpr int DefaultLogOnceMemorySize = 256;

    std::string m_KonsolePrefix{Konsole::DefaultPrefix};
    bool m_IncludeContextInMessages = true;
    LogOption m_LogStackTracePolicy = LogOption::NoStacktrace;
    bool m_AssertionsRaiseExceptions = true;
    bool m_ForceAssertionsInRelease = false;
    LogFormatDef m_ReachedFormat{LogType::Warning, LogOption::None, std::string(Konsole::DefaultReachedMessage)};
    LogFormatDef m_AssertionFailedFormat{LogType::Assert, LogOption::None, "<b>Assertion failed!</b>"};
    int m_LogOnceMemorySize = DefaultLogOnceMemorySize;
    std::vector<KonsoleFilter> m_IgnoreFilters;

    DESCRIBE(KonsoleSettings, (), m_KonsolePrefix, m_IncludeContextInMessages, m_LogStackTracePolicy,
             m_AssertionsRaiseExceptions, m_ForceAssertionsInRelease, m_ReachedFormat, m_AssertionFailedFormat,
             m_LogOnceMemorySize, m_IgnoreFilters)
};

/// The preloaded asset that turns Konsole on. Lines are written from any thread, so Konsole never reads the asset
/// itself but a copy of it, which is renewed by ValidateOnReload().
class KonsoleAsset : public AssetSingleton<KonsoleAsset>, public KonsoleSettings {
public:
    /// What the lines written once have left behind: the asset's own, so that it goes with the engine that loaded it.
    struct OnceMemory {
        std::mutex mutex;
        std::unordered_set<std::uint32_t> hashes;
    };

    /// The settings as they were published, with what is worked out from them.
    struct Snapshot : KonsoleSettings {
        /// Only to be compared: the asset may be gone.
        const engine::Object* asset = nullptr;
        std::string m_FormattedReachedMessage;
        std::string m_FormattedAssertMessage;
        std::vector<KonsoleFilter> m_RtIgnoreFilters;
        /// Kept across reloads of the asset.
        std::shared_ptr<OnceMemory> onceMemory;

        const std::string& ReachedMessage() const { return m_FormattedReachedMessage; }
        const std::string& AssertMessage() const { return m_FormattedAssertMessage; }
        bool ShouldIgnore(LogType level, std::string_view msg) const;
        /// The message with its note on the context, if there is one and notes are wanted.
        std::string FixupMessageContext(std::string_view msg, Konsole::Context ctx) const;
        /// Filters without a pattern are merged into one, which is tried first.
        void RecompileFilters();
    };

    /// Null while no asset is current. Callable from any thread.
    static std::shared_ptr<const Snapshot> Published();

    /// Passes a changed prefix or switch on, and leaves the composed messages and the filters as they are.
    void Publish();

    void OnEnable() override;
    void OnDisable() override;
    void OnValidate() override;

private:
    Snapshot _snapshot;

    DESCRIBE(KonsoleAsset, (AssetSingleton, KonsoleSettings))
};

}  // namespace core
