#include "CocoaAutoReleasePool.h"

#include "CocoaRuntime.h"

CocoaAutoReleasePool::CocoaAutoReleasePool()
{
    // AppKit may be initialised on the main thread only; a worker's pool
    // needs nothing of it.
    if (objc::NSThread_isMainThread())
        NSApplicationLoad();
    m_pool = objc::init(objc::NSAutoreleasePool_alloc());
}

CocoaAutoReleasePool::~CocoaAutoReleasePool() { objc::release(static_cast<NSAutoreleasePool *>(m_pool)); }
