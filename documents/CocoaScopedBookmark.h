// The record of one resolved security-scoped bookmark, and what the registry
// does to its records.
#ifndef COCOASCOPEDBOOKMARK_H
#define COCOASCOPEDBOOKMARK_H

#include "CocoaTypes.h"

#include <QtCore/QMap>
#include <QtCore/QString>

struct CocoaScopedBookmark
{
    NSURL *m_url; // one reference, given back when the registry is torn down
    int m_accessCount; // granted starts not yet stopped; never below 0
};

namespace Documents {

// Ends every counted access of the record, one platform stop for each.
void stopAccess(CocoaScopedBookmark *bookmark);

// The stored text of a bookmark made for the URL, or a null string when the
// platform makes none. Needs an autorelease pool.
QString bookmarkText(NSURL *url);

// The URL a stored bookmark text resolves to (autoreleased), or null; the
// platform sets `*stale` when a flag is passed. Needs an autorelease pool.
NSURL *resolvedURL(const QString &bookmark, BOOL *stale);

// Stops, releases and frees the record of a registered key, and removes it.
void forget(QMap<QString, CocoaScopedBookmark *> &bookmarks, const QString &path);

// Stops, releases and frees every record, in ascending key order, each key
// finished before the next begins. The map is empty afterwards.
void tearDown(QMap<QString, CocoaScopedBookmark *> &bookmarks);

} // namespace Documents

#endif // COCOASCOPEDBOOKMARK_H
