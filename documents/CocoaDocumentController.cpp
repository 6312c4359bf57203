// CocoaDocumentController: the registration, the native controller that
// reports the maximum to the platform, and the platform's recent-documents list.
#include "CocoaDocumentController.h"

#include "CocoaDocuments.h"
#include "CocoaRuntime.h"
#include "CocoaScopedBookmark.h"
#include "CocoaString.h"
#include "CocoaURL.h"
#include "OSXDocumentController.h"

CocoaDocumentController *CocoaDocumentController::s_instance = nullptr;

CocoaDocumentController *CocoaDocumentController::instance()
{
    if (!s_instance)
        registerInstance(new CocoaDocumentController);
    return s_instance;
}

void CocoaDocumentController::registerInstance(CocoaDocumentController *controller)
{
    if (s_instance && s_instance != controller)
        delete s_instance;
    s_instance = controller;
}

CocoaDocumentController::CocoaDocumentController() : m_maximumRecentDocumentCount(10)
{
    // The count is set first: the native controller may be asked for it from
    // the moment it exists.
    OSXDocumentController *native = objc::initWithParent(objc::OSXDocumentController_alloc(), this);
    // The platform keeps the first document controller made as its shared one
    // and consults no other, so any later one would only be left to leak.
    if (native && native != objc::NSDocumentController_sharedDocumentController())
        objc::release(native);
}

CocoaDocumentController::~CocoaDocumentController()
{
    // The native controller outlives this one: it must not read a destroyed count.
    objc::OSXDocumentController_forgetParent(this);
    Documents::tearDown(m_bookmarks);
}

int CocoaDocumentController::maximumRecentDocumentCount() const { return m_maximumRecentDocumentCount; }

void CocoaDocumentController::setMaximumRecentDocumentCount(int count) { m_maximumRecentDocumentCount = count; }

void CocoaDocumentController::noteNewRecentDocument(const QString &path)
{
    CFStringRef nativePath = CocoaString::toCFStringRef(path);
    if (!nativePath)
        return;
    // Files too are noted with the directory flag set.
    NSURL *url = objc::NSURL_fileURLWithPath_isDirectory(objc::bridge(nativePath), YES);
    objc::noteNewRecentDocumentURL(objc::NSDocumentController_sharedDocumentController(), url);
    CFRelease(nativePath);
}

QStringList CocoaDocumentController::recentDocuments() const
{
    NSArray *urls = objc::recentDocumentURLs(objc::NSDocumentController_sharedDocumentController());
    QStringList paths;
    for (NSUInteger i = 0; i < objc::count(urls); ++i)
        paths << CocoaString::toQString(objc::bridge(objc::path(static_cast<NSURL *>(objc::objectAtIndex(urls, i)))));
    return paths;
}

void CocoaDocumentController::clearRecentDocuments()
{
    objc::clearRecentDocuments(objc::NSDocumentController_sharedDocumentController(), nullptr);
}
