#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace core {

/// A scope that hires a text buffer from a small pool and gives it back at its end, so that building a text seldom
/// allocates. Usable from any thread.
class RecycledStringBuilder {
public:
    static constexpr std::size_t FIXED_POOL_SIZE = 4;
    static constexpr std::size_t DEFAULT_BOB_SIZE = 16;
    static constexpr std::size_t MAX_RET_BOB_SIZE = 131072;

    explicit RecycledStringBuilder(std::string_view init = "", std::size_t initCapacity = DEFAULT_BOB_SIZE)
        : m_Builder(HireBuilder(init, initCapacity)) {}
    explicit RecycledStringBuilder(std::size_t initCapacity) : RecycledStringBuilder("", initCapacity) {}
    RecycledStringBuilder(const RecycledStringBuilder&) = delete;
    RecycledStringBuilder& operator=(const RecycledStringBuilder&) = delete;
    ~RecycledStringBuilder() { Dispose(); }

    std::string& operator*() { return m_Builder; }
    std::string* operator->() { return &m_Builder; }
    /// Gives the buffer back ahead of the scope's end.
    void Dispose();

    // The same without a scope.
    static std::string Borrow() { return HireBuilder("", DEFAULT_BOB_SIZE); }
    static void Return(std::string&& builder) { FireBuilder(std::move(builder)); }
    static std::string HireBuilder(std::string_view init, std::size_t initCapacity);
    static void FireBuilder(std::string&& builder);

    /// Shrinks the pool to one small buffer.
    static void OnLowMemory();

private:
    std::string m_Builder;
    bool _isHired = true;
};

}  // namespace core
