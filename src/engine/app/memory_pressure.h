#pragma once

namespace engine {

/// The process's memory as the engine keeps it, made first as the engine starts. While it lives, it fixes how the C
/// library serves and keeps the blocks of its heap, for every thread of the process, a back end run inside the game
/// too. After a warning of low memory, once every listener has let go, it gives the heap's free memory back to the
/// system, and again a few frames later for what is let go only then.
class MemoryPressure {
public:
    /// The driver gives a texture back only once the frames drawn with it are done, and after a warning the screen's
    /// pictures are made again, their pixels passing through the heap: what both leave there goes back to the system
    /// this many frames after the warning, a third of a second, by when both are over. In the window soak
    /// (`tests/flows/soak.py --window`, which waits longer before it measures) that gives back 2 to 5 MB more than the
    /// warning's own give-back.
    static constexpr int FramesUntilLateGiveBack = 20;

    MemoryPressure();
    ~MemoryPressure();
    MemoryPressure(const MemoryPressure&) = delete;
    MemoryPressure& operator=(const MemoryPressure&) = delete;

    /// Called by Application::SendLowMemory once the warning's listeners have run.
    static void AfterWarning();
    /// Gives the C library's free memory back to the system; for what is freed only later. On the main thread this
    /// holds up the frame: `Memory/late give-back` in bench/memory_bench.cpp times it as it runs after a warning.
    static void GiveBackFreeMemory();

private:
    void CountDown();

    int _framesUntilGiveBack = 0;
};

}  // namespace engine
