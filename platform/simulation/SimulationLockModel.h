// The one lock of the simulated platform's runtime, shared by its objects,
// its pools and its journal, which each keep their own state under it.
#ifndef SIMULATION_LOCK_MODEL_H
#define SIMULATION_LOCK_MODEL_H

#include <atomic>
#include <mutex>
#include <thread>

namespace sim {

// The framework calls from one thread, so the lock is all but never
// contended: one atomic word, taken again freely by the thread that holds it
// (a destructor run under it may release).
#if defined(__ELF__)
[[gnu::tls_model("initial-exec")]]
#endif
inline thread_local char t_threadToken; // its address tells the threads apart

class RecursiveSpinLock
{
public:
    constexpr RecursiveSpinLock() = default;

    void lock()
    {
        const void *self = &t_threadToken;
        if (m_owner.load(std::memory_order_relaxed) == self) {
            ++m_depth;
            return;
        }
        const void *expected = nullptr;
        while (!m_owner.compare_exchange_weak(expected, self, std::memory_order_acquire, std::memory_order_relaxed)) {
            expected = nullptr;
            std::this_thread::yield();
        }
        m_depth = 1;
    }

    void unlock()
    {
        if (--m_depth == 0)
            m_owner.store(nullptr, std::memory_order_release);
    }

private:
    std::atomic<const void *> m_owner{nullptr};
    int m_depth = 0;
};

// Constant-initialised, so that it is there before any static constructor calls in.
inline RecursiveSpinLock g_lock;

typedef std::lock_guard<RecursiveSpinLock> Locked;

} // namespace sim

#endif // SIMULATION_LOCK_MODEL_H
