// The access broker of CocoaDocumentController: resolving with the platform's
// stale flag and renewing a stale bookmark, where a registered bookmark's
// item is now, listing the registry and forgetting one of its paths before
// teardown.
#include "CocoaDocumentController.h"

#include "CocoaDocuments.h"
#include "CocoaRuntime.h"
#include "CocoaScopedBookmark.h"
#include "CocoaString.h"
#include "CocoaURL.h"

namespace {

// The platform makes a bookmark for a security-scoped URL only while access
// to it is open, so the renewal opens one just for itself.
QString renewedText(NSURL *url)
{
    if (!objc::startAccessingSecurityScopedResource(url))
        return QString();
    const QString text = Documents::bookmarkText(url);
    objc::stopAccessingSecurityScopedResource(url);
    return text;
}

} // namespace

bool CocoaDocumentController::resolveBookmarkWithRenewal(const QString &path, const QString &bookmark, bool *stale,
                                                         QString *renewedBookmark)
{
    if (stale)
        *stale = false;
    if (renewedBookmark)
        *renewedBookmark = QString();
    if (m_bookmarks.contains(path))
        return true;
    BOOL isStale = NO;
    NSURL *url = Documents::resolvedURL(bookmark, &isStale);
    if (!url)
        return false;
    m_bookmarks.insert(path, new CocoaScopedBookmark{objc::retain(url), 0});
    if (stale)
        *stale = isStale != NO;
    if (isStale && renewedBookmark)
        *renewedBookmark = renewedText(url);
    return true;
}

QString CocoaDocumentController::resolvedSecurityScopedPath(const QString &path) const
{
    const CocoaScopedBookmark *bookmark = m_bookmarks.value(path);
    if (!bookmark)
        return QString();
    return CocoaString::toQString(objc::bridge(objc::path(bookmark->m_url)));
}

QStringList CocoaDocumentController::securityScopedPaths() const { return m_bookmarks.keys(); }

bool CocoaDocumentController::forgetSecurityScopedResource(const QString &path)
{
    if (!m_bookmarks.contains(path))
        return false;
    Documents::forget(m_bookmarks, path);
    return true;
}
