#pragma once

#include <cstdint>

namespace engine {

/// Asks for the first `lines` cache lines at `address` to be read in, without waiting for them. A frame walks
/// thousands of objects that lie apart on the heap, and would otherwise wait for each of them in turn. Asking costs
/// nothing where the memory is already there, and is safe at any address.
inline void Prefetch(const void* address, int lines = 1) {
    // The lines are counted on the address as a number: stepping a pointer that is null, or beyond the end of its
    // object, is undefined even where nothing is read, and the walks pass null entries.
    const auto first = reinterpret_cast<std::uintptr_t>(address);
    for (int line = 0; line < lines; ++line) {
        __builtin_prefetch(reinterpret_cast<const void*>(first + std::uintptr_t{64} * line));
    }
}

/// The same for one line that is about to be written.
inline void PrefetchForWriting(const void* address) {
    __builtin_prefetch(address, 1);
}

}  // namespace engine
