#include "engine/app/memory_pressure.h"

#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/scene/frame.h"

namespace engine {
namespace {

/// The C library serves blocks up to this size from its heap, and keeps what is freed there for the next: the blocks
/// that the driver takes for each picture's vertices then come back at once (Sprites/scene in bench/sprites_bench.cpp
/// takes as long with this bound as with one of 4 MB). Larger ones come from the system and go back to it: the atlas's
/// pages, a large sprite's pixels while they are made, and the driver's copy of a kept picture read back, 3.7 MB in a
/// window of 1280x720. Served from the heap, such passing blocks left holes that smaller lasting ones then held open,
/// and the heap grew by about 3 MB a minute of `tests/flows/soak.py --window`. Left to itself, the library would also
/// raise the bound to the largest block given back so far.
constexpr int HeapBlocks = 1024 * 1024;
/// Fixing the bound fixes how much free memory at the top of the heap is kept too. This much is more than the blocks
/// that a picture takes and gives back: with less, the heap shrank after a picture and grew again for the next, a few
/// hundred times a second in a window.
constexpr int KeptHeapTop = 8 * 1024 * 1024;
/// What the library starts with, and has again once the engine is gone. Only its raising of the first bound as large
/// blocks come back stays off, as no setting turns that on again.
constexpr int LibraryHeapBlocks = 128 * 1024;
constexpr int LibraryKeptHeapTop = 128 * 1024;

MemoryPressure* current = nullptr;

}  // namespace

MemoryPressure::MemoryPressure() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, HeapBlocks);
    mallopt(M_TRIM_THRESHOLD, KeptHeapTop);
#endif
    current = this;
}

MemoryPressure::~MemoryPressure() {
    OnFrame(FramePhase::Draw).RemoveAll(this);
    if (current != this) return;
    current = nullptr;
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, LibraryHeapBlocks);
    mallopt(M_TRIM_THRESHOLD, LibraryKeptHeapTop);
#endif
}

void MemoryPressure::AfterWarning() {
    GiveBackFreeMemory();
    if (!current) return;
    // After the frame's drawing, as the engine adds its own listeners first.
    if (current->_framesUntilGiveBack == 0) OnFrame(FramePhase::Draw).Add(current, &MemoryPressure::CountDown);
    current->_framesUntilGiveBack = FramesUntilLateGiveBack;
}

void MemoryPressure::GiveBackFreeMemory() {
#ifdef __GLIBC__
    // What was let go would otherwise stay in the C library's heap, kept for the next allocation: the system is short
    // of memory, not the game.
    malloc_trim(0);
#endif
}

void MemoryPressure::CountDown() {
    if (--_framesUntilGiveBack > 0) return;
    OnFrame(FramePhase::Draw).Remove(this, &MemoryPressure::CountDown);
    GiveBackFreeMemory();
}

}  // namespace engine
