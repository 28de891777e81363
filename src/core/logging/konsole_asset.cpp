/*
 * Prepares the settings for use by other threads. OnValidate builds the private _snapshot with
 * composed messages and compiled filters, and Publish puts an immutable copy behind the mutex,
 * where Published fetches it. A reader keeps its copy alive after a newer one replaces it.
 */
#include "core/logging/konsole_asset.h"

#include <algorithm>
#include <mutex>
#include <ranges>

#include "core/foundation/bitwise.h"
#include "core/text/strings.h"

namespace core {

namespace {

std::mutex publishedMutex;
std::shared_ptr<const KonsoleAsset::Snapshot> published;

}  // namespace

bool KonsoleAsset::Snapshot::ShouldIgnore(LogType level, std::string_view msg) const {
    // Runs backwards because RecompileFilters stores backwards. Filters A (pattern), B (types
    // only), C (pattern) are stored as C, A, merged B, and tried as B, A, C.
    return std::any_of(m_RtIgnoreFilters.rbegin(), m_RtIgnoreFilters.rend(),
                       [&](const KonsoleFilter& filter) { return filter.IsMatch(level, msg); });
}

std::string KonsoleAsset::Snapshot::FixupMessageContext(std::string_view msg, Konsole::Context ctx) const {
    return ctx && m_IncludeContextInMessages ? Konsole::AppendContext(msg, *ctx) : std::string(msg);
}

void KonsoleAsset::Snapshot::RecompileFilters() {
    m_RtIgnoreFilters.clear();
    LogTypeFlags merged = LogTypeFlags::None;
    for (KonsoleFilter filter : std::views::reverse(m_IgnoreFilters)) {
        if (filter.HasRegex()) {
            m_RtIgnoreFilters.push_back(std::move(filter));
        } else {
            const int types = static_cast<int>(filter.Types);
            // An inverted filter contributes all the types that it does not name.
            Bitwise::SetFlag(merged, filter.Invert ? ~types : types);
        }
    }
    if (merged != LogTypeFlags::None) m_RtIgnoreFilters.emplace_back(merged);
}

std::shared_ptr<const KonsoleAsset::Snapshot> KonsoleAsset::Published() {
    const std::lock_guard lock(publishedMutex);
    return published;
}

void KonsoleAsset::Publish() {
    if (Current != this) return;
    // Assigns the base part only, so composed messages, compiled filters and the once memory
    // survive.
    static_cast<KonsoleSettings&>(_snapshot) = *this;
    const std::lock_guard lock(publishedMutex);
    published = std::make_shared<const Snapshot>(_snapshot);
}

void KonsoleAsset::OnEnable() {
    for (std::string* text : {&m_KonsolePrefix, &m_ReachedFormat.BaseMessage, &m_AssertionFailedFormat.BaseMessage}) {
        *text = Strings::RemoveHypertextTags(*text);
    }
    // Tags are removed before OnValidate composes the messages. The base class goes first, since
    // Publish does nothing unless Current is this asset.
    AssetSingleton::OnEnable();
    OnValidate();
}

void KonsoleAsset::OnDisable() {
    AssetSingleton::OnDisable();
    const std::lock_guard lock(publishedMutex);
    // Leaves a snapshot that another asset has published in place.
    if (published && published->asset == this) published = nullptr;
}

void KonsoleAsset::OnValidate() {
    // Taken out first, because the assignment below would drop it and lines written once would
    // appear again.
    std::shared_ptr<OnceMemory> memory = std::move(_snapshot.onceMemory);
    _snapshot = {*this, this, m_KonsolePrefix + " " + m_ReachedFormat.BaseMessage,
                 m_KonsolePrefix + " " + m_AssertionFailedFormat.BaseMessage};
    _snapshot.onceMemory = memory ? std::move(memory) : std::make_shared<OnceMemory>();
    _snapshot.RecompileFilters();
    Publish();
}

}  // namespace core
