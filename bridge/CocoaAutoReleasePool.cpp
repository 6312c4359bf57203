/*
 * Opens an autorelease pool when constructed and releases it when destroyed, so scope bounds it.
 */
#include "CocoaAutoReleasePool.h"

#include "CocoaRuntime.h"

CocoaAutoReleasePool::CocoaAutoReleasePool()
{
    NSApplicationLoad();
    m_pool = objc::init(objc::NSAutoreleasePool_alloc());
}

CocoaAutoReleasePool::~CocoaAutoReleasePool() { objc::release(static_cast<NSAutoreleasePool *>(m_pool)); }
