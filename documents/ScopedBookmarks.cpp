// The registry of security-scoped bookmarks of CocoaDocumentController.
//
// The bookmark text is the platform's bookmark bytes in Base64, exactly as
// QByteArray::toBase64() writes them; the bytes are never looked into.
#include "CocoaDocumentController.h"

#include "CocoaData.h"
#include "CocoaDocuments.h"
#include "CocoaRuntime.h"
#include "CocoaScopedBookmark.h"
#include "CocoaString.h"
#include "CocoaURL.h"

// Registers nothing: the text has to be resolved into the registry before access can be started.
QString CocoaDocumentController::createAppScopedBoookmark(const QString &path) const
{
    QString bookmark;
    CFStringRef nativePath = CocoaString::toCFStringRef(path);
    if (!nativePath)
        return bookmark;
    bookmark = Documents::bookmarkText(objc::NSURL_fileURLWithPath_isDirectory(objc::bridge(nativePath), YES));
    CFRelease(nativePath);
    return bookmark;
}

QString Documents::bookmarkText(NSURL *url)
{
    NSError *error = nullptr;
    NSData *data = objc::bookmarkDataWithOptions_includingResourceValuesForKeys_relativeToURL_error(
        url, NSURLBookmarkCreationWithSecurityScope, nullptr, nullptr, &error);
    // Both failures become a null string, which a caller can test with isEmpty().
    if (error || !data)
        return QString();
    // Base64 is plain ASCII, so the Latin-1 round trip to text and back loses nothing.
    return QString::fromLatin1(CocoaData::toQByteArray(objc::bridge(data)).toBase64());
}

NSURL *Documents::resolvedURL(const QString &bookmark, BOOL *stale)
{
    // fromBase64() skips invalid characters, so damaged text is not refused at this step.
    CFDataRef data = CocoaData::toCFDataRef(QByteArray::fromBase64(bookmark.toLatin1()));
    if (!data)
        return nullptr;
    NSError *error = nullptr;
    NSURL *url = objc::NSURL_URLByResolvingBookmarkData_options_relativeToURL_bookmarkDataIsStale_error(
        objc::bridge(data), NSURLBookmarkResolutionWithSecurityScope, nullptr, stale, &error);
    CFRelease(data);
    // A reported error outweighs any URL returned with it.
    return error ? nullptr : url;
}

bool CocoaDocumentController::resolveAppScopedBoookmark(const QString &path, const QString &bookmark)
{
    // A registered path keeps its record and the new bookmark is not read; replacing the record
    // would lose its reference and its count of open accesses.
    if (m_bookmarks.contains(path))
        return true;
    // No stale flag is asked for: staleness is resolveBookmarkWithRenewal()'s.
    NSURL *url = Documents::resolvedURL(bookmark, nullptr);
    if (!url)
        return false;
    // The URL is autoreleased, so the registry retains it to outlive the pool. The count starts at
    // 0 because resolving starts no counted access.
    m_bookmarks.insert(path, new CocoaScopedBookmark{objc::retain(url), 0});
    return true;
}

bool CocoaDocumentController::startAccessingSecurityScopedResource(const QString &path)
{
    CocoaScopedBookmark *bookmark = m_bookmarks.value(path);
    // An unknown path gives a null record. Only a granted start is counted, so stops never
    // outnumber starts.
    if (!bookmark || !objc::startAccessingSecurityScopedResource(bookmark->m_url))
        return false;
    ++bookmark->m_accessCount;
    return true;
}

void CocoaDocumentController::stopAccessingSecurityScopedResource(const QString &path)
{
    // One call ends all counted starts: after three, the platform is told to stop three times. The
    // record stays registered and can be started again without resolving.
    if (CocoaScopedBookmark *bookmark = m_bookmarks.value(path))
        Documents::stopAccess(bookmark);
}

void Documents::stopAccess(CocoaScopedBookmark *bookmark)
{
    while (bookmark->m_accessCount > 0) {
        objc::stopAccessingSecurityScopedResource(bookmark->m_url);
        --bookmark->m_accessCount;
    }
}

void Documents::tearDown(QMap<QString, CocoaScopedBookmark *> &bookmarks)
{
    // The keys are copied first because forget() removes entries from the map during the loop.
    const QStringList paths = bookmarks.keys();
    for (const QString &path : paths)
        forget(bookmarks, path);
}

void Documents::forget(QMap<QString, CocoaScopedBookmark *> &bookmarks, const QString &path)
{
    // The path must be registered, as the record is used unchecked. Access ends before the
    // release, while the URL is still held.
    stopAccess(bookmarks.value(path));
    CocoaScopedBookmark *bookmark = bookmarks.take(path);
    objc::release(bookmark->m_url);
    delete bookmark;
}
