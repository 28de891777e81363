/*
 * Runs queued work on three threads, started with the first piece of work, and brings actions back
 * to the main thread. One mutex guards the workers' queue and counters, another the posted
 * actions, and neither is held while work or an action runs. A job with a `done` part posts it
 * from the worker, where it waits for RunPosted.
 */
#include "engine/base/threads.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace engine {
namespace {

class Workers {
public:
    ~Workers() {
        {
            const std::lock_guard lock(_mutex);
            _isClosing = true;
        }
        _changed.notify_all();
        for (std::thread& thread : _threads) thread.join();
    }

    void Add(std::function<void()> work) {
        const std::lock_guard lock(_mutex);
        _queue.push_back(std::move(work));
        while (_threads.size() < ThreadCount) _threads.emplace_back([this] { Serve(); });
        // Workers and waiters share this condition, so waking a single thread could pick one that
        // cannot go on.
        _changed.notify_all();
    }

    void WaitUntilIdle() {
        std::unique_lock lock(_mutex);
        if (IsIdle()) return;
        // On virtual time this count is what lets a worker start, so the workers must be woken
        // after it rises.
        ++_waiters;
        _changed.notify_all();
        _changed.wait(lock, [this] { return IsIdle(); });
        --_waiters;
    }

private:
    static constexpr std::size_t ThreadCount = 3;

    bool IsIdle() const { return _queue.empty() && _busy == 0; }
    bool MayStart() const { return !_queue.empty() && (!Time::IsVirtual() || (_waiters > 0 && _busy == 0)); }

    void Serve() {
        std::unique_lock lock(_mutex);
        while (true) {
            _changed.wait(lock, [this] { return _isClosing || MayStart(); });
            // Tested before the queue is read, so work not yet started at closing is dropped.
            if (_isClosing) return;
            std::function<void()> work = std::move(_queue.front());
            _queue.pop_front();
            ++_busy;
            lock.unlock();
            Guarded("a worker", work);
            // Destroys the captures before `_busy` falls, so they are gone when WaitUntilIdle
            // returns, and without the lock, so that a destructor may queue work.
            work = nullptr;
            lock.lock();
            --_busy;
            _changed.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _queue;
    std::vector<std::thread> _threads;
    int _busy = 0;
    int _waiters = 0;
    bool _isClosing = false;
};

const std::thread::id mainThreadId = std::this_thread::get_id();
std::mutex postedMutex;
std::vector<std::function<void()>> posted;

Workers& Pool() {
    static Workers workers;
    return workers;
}

std::vector<std::function<void()>> TakePosted() {
    const std::lock_guard lock(postedMutex);
    return std::exchange(posted, {});
}

}  // namespace

void ThreadPool::Run(std::function<void()> work) {
    Pool().Add(std::move(work));
}

void ThreadPool::Run(std::function<void()> work, std::function<void()> done) {
    Run([work = std::move(work), done = std::move(done)]() mutable {
        // Guarded here as well, so that `done` is still posted when `work` throws.
        Guarded("a worker", work);
        MainThread::Post(std::move(done));
    });
}

void ThreadPool::WaitUntilIdle() {
    Pool().WaitUntilIdle();
}

bool MainThread::IsCurrent() {
    return std::this_thread::get_id() == mainThreadId;
}

void MainThread::Post(std::function<void()> action) {
    const std::lock_guard lock(postedMutex);
    if (action) posted.push_back(std::move(action));
}

void MainThread::RunPosted() {
    // The list is taken out first, so an action posted by one of these waits for the next call.
    for (const auto& action : TakePosted()) Guarded("a posted action", action);
}

void MainThread::DropPosted() {
    TakePosted();
}

}  // namespace engine
