// The simulated platform's own thread: what the platform does later and
// elsewhere (completion handlers, a delegate's messages) runs there, one
// callback after another in the order posted, unless the kit holds them.
#ifndef SIMULATION_PLATFORM_THREAD_MODEL_H
#define SIMULATION_PLATFORM_THREAD_MODEL_H

#include <functional>

namespace sim::platformthread {

// Queues a callback for the platform's thread, started on first use. What
// the callback holds is destroyed on that thread after it ran, or where the
// queue is dropped.
void post(std::function<void()> callback);

// From now on callbacks wait in the queue; release() lets them run.
void hold();
void release();
// How many callbacks wait in the queue.
int waiting();

// Until no callback is running and none waits but while held.
void awaitIdle();

// For a fresh process: the callback running ends, those waiting are
// dropped, and the thread ends; holding ends too.
void stop();

} // namespace sim::platformthread

#endif // SIMULATION_PLATFORM_THREAD_MODEL_H
