#include "SimulationPlatformThreadModel.h"

#include "SimulationRuntimeModel.h"

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

namespace sim::platformthread {

namespace {

struct ThreadState
{
    std::mutex lock;
    std::condition_variable changed;
    std::deque<std::function<void()>> queue;
    std::thread thread;
    bool holding = false;
    bool running = false; // a callback runs now
    bool stopping = false;
};

// Never destroyed: the thread may outlive every static.
ThreadState &state()
{
    static auto *made = new ThreadState;
    return *made;
}

// The platform's threads autorelease into pools of their own making: what
// lands outside one is a leak there, and the framework's to avoid.
void checkPools()
{
    if (objectsOutsidePools() == 0)
        return;
    fault("an object was autoreleased on the platform's thread with no pool in place");
    drainEventLoopPool();
}

void run()
{
    ThreadState &s = state();
    std::unique_lock<std::mutex> locked(s.lock);
    for (;;) {
        s.changed.wait(locked, [&s] { return s.stopping || (!s.holding && !s.queue.empty()); });
        if (s.stopping)
            return;
        std::function<void()> callback = std::move(s.queue.front());
        s.queue.pop_front();
        s.running = true;
        locked.unlock();
        callback();
        callback = nullptr;
        checkPools();
        locked.lock();
        s.running = false;
        s.changed.notify_all();
    }
}

} // namespace

void post(std::function<void()> callback)
{
    ThreadState &s = state();
    std::lock_guard<std::mutex> locked(s.lock);
    if (!s.thread.joinable()) {
        // The thread ends with the process, before what its callbacks reach does.
        static const bool stoppedAtExit = std::atexit(stop) == 0;
        (void)stoppedAtExit;
        s.thread = std::thread(run);
    }
    s.queue.push_back(std::move(callback));
    s.changed.notify_all();
}

void hold()
{
    std::lock_guard<std::mutex> locked(state().lock);
    state().holding = true;
}

void release()
{
    std::lock_guard<std::mutex> locked(state().lock);
    state().holding = false;
    state().changed.notify_all();
}

int waiting()
{
    std::lock_guard<std::mutex> locked(state().lock);
    return int(state().queue.size());
}

void awaitIdle()
{
    ThreadState &s = state();
    std::unique_lock<std::mutex> locked(s.lock);
    s.changed.wait(locked, [&s] { return !s.running && (s.holding || s.queue.empty()); });
}

void stop()
{
    ThreadState &s = state();
    std::deque<std::function<void()>> dropped;
    std::thread ending;
    {
        std::lock_guard<std::mutex> locked(s.lock);
        s.stopping = true;
        dropped.swap(s.queue);
        ending.swap(s.thread);
        s.changed.notify_all();
    }
    if (ending.joinable())
        ending.join();
    // What the dropped callbacks hold goes here, as the thread is gone.
    dropped.clear();
    std::lock_guard<std::mutex> locked(s.lock);
    s.stopping = false;
    s.holding = false;
}

} // namespace sim::platformthread
