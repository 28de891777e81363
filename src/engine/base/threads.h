#pragma once

#include <functional>

namespace engine {

/// A few worker threads for computing and for the disk. Work must not touch scene objects or test a Ref.
class ThreadPool {
public:
    /// An exception that leaves `work` is logged.
    static void Run(std::function<void()> work);
    /// Runs `work` on a worker and then `done` on the main thread, at the start of a later frame.
    static void Run(std::function<void()> work, std::function<void()> done);
    /// Blocks until all work, also work started meanwhile, has ended. On virtual time work runs only during this call,
    /// one piece after another, so that a run repeats exactly.
    static void WaitUntilIdle();
};

/// The way back from other threads to the one that runs the frames.
class MainThread {
public:
    static bool IsCurrent();
    /// Runs `action` at the start of the next frame, in order of posting. Callable from any thread.
    static void Post(std::function<void()> action);

    /// For the frame loop.
    static void RunPosted();
    static void DropPosted();
};

}  // namespace engine
