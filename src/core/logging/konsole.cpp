/*
 * Turns calls from any thread into lines of the engine's log. A call takes the published snapshot
 * of the settings, gives up if there is none, asks the ignore filters, then composes the text and
 * writes it. The snapshot is immutable and held by a shared_ptr, so settings that are republished
 * meanwhile cannot change a line halfway. Assertions follow the same path but may end in an
 * exception, and Panic ends in an abort or a throw.
 */
#include "core/logging/konsole.h"

#include <cstdlib>
#include <mutex>

#include <fmt/format.h>

#include "core/foundation/exceptions.h"
#include "core/foundation/hashing.h"
#include "core/foundation/type_members.h"
#include "core/logging/konsole_asset.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace core {

namespace {

void WriteLine(LogType type, std::string_view text) {
    using enum engine::LogLevel;
    // Assert and Exception have no level of their own here and are written as Error.
    engine::WriteLog(type == LogType::Log ? Info : type == LogType::Warning ? Warning : Error, text);
}

void WritePlain(LogType type, std::string_view msg, Konsole::Context ctx) {
    const auto konsole = KonsoleAsset::Published();
    // Filters see the bare message, without prefix or context note, so a pattern cannot match on
    // those.
    if (!konsole || konsole->ShouldIgnore(type, msg)) return;
    WriteLine(type, fmt::format("{0} {1}", konsole->m_KonsolePrefix, konsole->FixupMessageContext(msg, ctx)));
}

void ReportAssertion(std::string_view msg, Konsole::Context ctx, bool mayThrow) {
    const auto konsole = KonsoleAsset::Published();
    if (!konsole) return;
    const LogType type = konsole->m_AssertionFailedFormat.LogType;
    // An ignored assertion is dropped before the throw, so a filter also keeps it from raising an
    // exception.
    if (konsole->ShouldIgnore(type, msg)) return;

    const std::string annotated = konsole->FixupMessageContext(msg, ctx);
    if (mayThrow && konsole->m_AssertionsRaiseExceptions) throw AssertionException(konsole->AssertMessage(), annotated);
    WriteLine(type, konsole->AssertMessage() + " " + annotated);
}

std::string Tagged(const std::type_info& type, std::string_view msg) {
    return fmt::format("[{}] {}", TypeMembers::NiceName(type), msg);
}

// Null for an object that is neither a component nor a scene object, which AppendContext then
// treats as an asset.
const engine::SceneObject* SceneObjectOf(const engine::Object& object) {
    if (const auto* component = dynamic_cast<const engine::Component*>(&object)) return &component->Owner();
    return dynamic_cast<const engine::SceneObject*>(&object);
}

}  // namespace

void Konsole::Log(std::string_view msg, Context ctx) {
    WritePlain(LogType::Log, msg, ctx);
}

void Konsole::Warn(std::string_view msg, Context ctx) {
    WritePlain(LogType::Warning, msg, ctx);
}

void Konsole::Error(std::string_view msg, Context ctx) {
    WritePlain(LogType::Error, msg, ctx);
}

void Konsole::Reached(std::string_view msg, Context ctx) {
    const auto konsole = KonsoleAsset::Published();
    if (!konsole) return;
    const LogType type = konsole->m_ReachedFormat.LogType;
    // ReachedMessage() already starts with the prefix. Unlike in WritePlain, the filters here see
    // the composed text.
    const std::string text = fmt::format("{} {}", konsole->ReachedMessage(), msg);
    if (!konsole->ShouldIgnore(type, text)) WriteLine(type, konsole->FixupMessageContext(text, ctx));
}

void Konsole::Log(const std::type_info& type, std::string_view msg) {
    Log(Tagged(type, msg));
}

void Konsole::Warn(const std::type_info& type, std::string_view msg) {
    Warn(Tagged(type, msg));
}

void Konsole::Error(const std::type_info& type, std::string_view msg) {
    Error(Tagged(type, msg));
}

void Konsole::Reached(const std::type_info& type, std::string_view msg) {
    Reached(Tagged(type, msg));
}

// The pair is recorded before the filters are asked, so an ignored message counts as seen. The
// level is not part of the key: after LogOnce, a WarnOnce with the same text and context stays
// silent.
void Konsole::LogOnce(std::string_view msg, Context ctx) {
    if (!AlreadyLogged(msg, ctx)) Log(msg, ctx);
}

void Konsole::WarnOnce(std::string_view msg, Context ctx) {
    if (!AlreadyLogged(msg, ctx)) Warn(msg, ctx);
}

void Konsole::ErrorOnce(std::string_view msg, Context ctx) {
    if (!AlreadyLogged(msg, ctx)) Error(msg, ctx);
}

void Konsole::ReachedOnce(Context ctx) {
    // The fixed text makes the context the only difference between calls, so those without one
    // share a single entry.
    if (!AlreadyLogged("ReachedOnce", ctx)) Reached(ctx);
}

bool Konsole::AlreadyLogged(std::string_view msg, Context ctx) {
    // Without the asset nothing is written, so there is nothing to remember.
    const auto konsole = KonsoleAsset::Published();
    if (!konsole || !konsole->onceMemory || konsole->m_LogOnceMemorySize <= 0) return false;
    // Only 32 bits are kept, so two pairs with the same hash count as one. No context counts as id
    // 0.
    const std::uint32_t key = Hashing::MakeHash(msg, ctx ? ctx->InstanceId() : 0);

    KonsoleAsset::OnceMemory& memory = *konsole->onceMemory;
    const std::lock_guard lock(memory.mutex);
    // At a limit of 256, a call that finds 256 hashes empties the set before it inserts its own.
    if (std::ssize(memory.hashes) >= konsole->m_LogOnceMemorySize) memory.hashes.clear();
    // Lookup and insertion are one step under the lock, so of two threads with the same new pair
    // only one gets false.
    return !memory.hashes.insert(key).second;
}

void Konsole::NFE(const std::exception& ex, Context ctx) {
    const auto konsole = KonsoleAsset::Published();
    if (!konsole || konsole->ShouldIgnore(LogType::Exception, ex.what())) return;
    if (dynamic_cast<const FauxException*>(&ex)) return;

    std::string text = Exceptions::Describe(ex);
    // Follows the chain of causes. For an Exception caused by an Exception caused by a
    // std::runtime_error, the first round adds the second error and the next adds the third; that
    // one is no Exception, so the walk ends.
    for (auto* outer = dynamic_cast<const Exception*>(&ex); outer; outer = Exceptions::As<Exception>(outer->Inner())) {
        // A MultiException's message lists its inner errors already.
        if (dynamic_cast<const MultiException*>(outer)) break;
        if (const auto* inner = Exceptions::As(outer->Inner())) text += "\ncaused by " + Exceptions::Describe(*inner);
    }
    // An error about the settings asset itself needs no note. The pointer is only compared with
    // the asset, never followed through it.
    if (ctx && ctx != konsole->asset) text += fmt::format("\n(in \"{}\")", ctx->Name());
    WriteLine(LogType::Exception, text);
}

void Konsole::NFE(const std::exception_ptr& ex, Context ctx) {
    if (const std::exception* error = Exceptions::As(ex)) NFE(*error, ctx);
}

void Konsole::FailAssertion(std::string_view msg, Context ctx) {
    ReportAssertion(msg, ctx, true);
}

void Konsole::FailAssertionNoThrow(std::string_view msg, Context ctx) {
    ReportAssertion(msg, ctx, false);
}

void Konsole::Panic(std::string_view msg, Context ctx) {
    const std::string text = fmt::format("PANIC! {}", msg);
    // Without a snapshot NFE would write nothing, so the text travels in the exception instead.
    if (!KonsoleAsset::Published()) {
        throw UnanticipatedException(text + "\n(Konsole was destroyed = throwing this instead of crashing)");
    }
    NFE(UnanticipatedException(text), ctx);
    // Reached even when a filter kept the line out of the log.
    std::abort();
}

void Konsole::Panic(const std::type_info& type) {
    Panic("[" + TypeMembers::NiceName(type) + "]");
}

std::string Konsole::Prefix() {
    const auto konsole = KonsoleAsset::Published();
    return konsole ? konsole->m_KonsolePrefix : std::string(DefaultPrefix);
}

void Konsole::SetPrefix(std::string prefix) {
    KonsoleAsset* asset = KonsoleAsset::Current;
    if (!asset) return;
    // The asset is changed first, because Publish copies from it. Other threads see the new prefix
    // only through that copy.
    asset->m_KonsolePrefix = std::move(prefix);
    asset->Publish();
}

bool Konsole::RaiseExceptions() {
    const auto konsole = KonsoleAsset::Published();
    // Without a snapshot the answer equals the setting's default.
    return !konsole || konsole->m_AssertionsRaiseExceptions;
}

void Konsole::SetRaiseExceptions(bool raise) {
    KonsoleAsset* asset = KonsoleAsset::Current;
    if (!asset) return;
    asset->m_AssertionsRaiseExceptions = raise;
    asset->Publish();
}

std::string Konsole::AppendContext(std::string_view msg, const engine::Object& ctx) {
    const auto konsole = KonsoleAsset::Published();
    // The asset's own messages go without a type tag.
    const std::string text = konsole && konsole->asset == &ctx ? std::string(msg) : Tagged(typeid(ctx), msg);
    const std::string name = ctx.Name().empty() ? "<no name>" : ctx.Name();

    const engine::SceneObject* object = SceneObjectOf(ctx);
    if (!object) return fmt::format("{}\n(asset name: \"{}\")", text, name);
    const engine::Scene* scene = object->GetScene();
    // The path is the scene's name and the object's own, without parents; an object in no scene
    // gives "/name".
    return fmt::format("{}\n(scene path: \"{}/{}\")", text, scene ? scene->Name() : "", name);
}

}  // namespace core
