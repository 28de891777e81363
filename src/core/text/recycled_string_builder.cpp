#include "core/text/recycled_string_builder.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace core {

namespace {

std::mutex poolMutex;
/// A stack: the buffer that was given back last is hired first.
std::vector<std::string> UNEMPLOYED;

/// Empties the buffer, and swaps it for a smaller one when it holds more than `capacity`.
void Trim(std::string& builder, std::size_t capacity) {
    builder.clear();
    if (builder.capacity() <= capacity) return;
    std::string smaller(capacity, '\0');
    smaller.clear();
    builder.swap(smaller);
}

}  // namespace

void RecycledStringBuilder::Dispose() {
    if (std::exchange(_isHired, false)) FireBuilder(std::move(m_Builder));
}

std::string RecycledStringBuilder::HireBuilder(std::string_view init, std::size_t initCapacity) {
    std::string builder;
    if (const std::lock_guard lock(poolMutex); !UNEMPLOYED.empty()) {
        builder = std::move(UNEMPLOYED.back());
        UNEMPLOYED.pop_back();
    }
    builder.reserve(std::max(initCapacity, DEFAULT_BOB_SIZE));
    builder += init;
    return builder;
}

void RecycledStringBuilder::FireBuilder(std::string&& builder) {
    Trim(builder, MAX_RET_BOB_SIZE);
    const std::lock_guard lock(poolMutex);
    if (UNEMPLOYED.size() < FIXED_POOL_SIZE) UNEMPLOYED.push_back(std::move(builder));
}

void RecycledStringBuilder::OnLowMemory() {
    const std::lock_guard lock(poolMutex);
    if (UNEMPLOYED.empty()) return;
    UNEMPLOYED.resize(1);
    Trim(UNEMPLOYED[0], DEFAULT_BOB_SIZE);
}

}  // namespace core
