/// \file
/// Simulation controls: the document controller, recent documents and
/// security-scoped bookmarks.
///
/// \ingroup testkit
#ifndef SIMULATIONDOCUMENTS_H
#define SIMULATIONDOCUMENTS_H

#include "SimulationKit.h"
#include "CocoaTypes.h"

#include <string>
#include <vector>

namespace CocoaSimulation {

/// One entry of the platform's recent-documents list.
struct RecentDocument
{
    std::u16string path; ///< The noted URL's path.
    bool isDirectory; ///< The flag of the URL that was noted.
};

/// The platform's recent-documents list, newest first, as macOS keeps it.
VOSKARCOCOA_EXPORT std::vector<RecentDocument> recentDocumentList();
/// Replaces the recent-documents list, newest first, as an earlier launch
/// would have left it, without a journal entry.
///
/// The list is trimmed to the maximum the next time it is read or noted, as
/// the platform does.
VOSKARCOCOA_EXPORT void presetRecentDocumentList(const std::vector<RecentDocument> &list);

/// What NSDocumentController itself answers for -maximumRecentDocumentCount.
///
/// It is the user's setting (10 after reset), used when no subclass
/// overrides it.
VOSKARCOCOA_EXPORT void setDefaultMaximumRecentDocumentCount(NSUInteger count);

/// -[NSDocumentController init] fails from now on (false after reset).
VOSKARCOCOA_EXPORT void setDocumentControllerInitFails(bool fails);

/// How the platform answers a bookmark request.
///
/// The request is creating bookmark data for a URL, or resolving bookmark
/// data to a URL; both succeed after reset. Each bookmark made has bytes of
/// its own, as the platform's have: two made for one URL differ, and a
/// renewed bookmark differs from the stale one it replaces.
enum class BookmarkOutcome {
    Succeeds, ///< The data or URL, and the error slot left alone.
    FailsWithError, ///< Nil, and the error slot set.
    GivesNothing, ///< Nil, and the error slot left alone.
    GivesResultAndError ///< The data or URL, and the error slot set as well.
};
/// How requests to create bookmark data are answered from now on.
VOSKARCOCOA_EXPORT void setBookmarkCreation(BookmarkOutcome outcome);
/// How requests to resolve bookmark data are answered from now on.
VOSKARCOCOA_EXPORT void setBookmarkResolution(BookmarkOutcome outcome);

/// The item bookmarked at `from` has moved to `to`, or been renamed so.
///
/// Its bookmarks resolve to the new place, as the platform's follow a moved
/// file; whether they are stale is setBookmarkStale()'s alone.
VOSKARCOCOA_EXPORT void moveBookmarkedItem(const std::u16string &from, const std::u16string &to);
/// The item at `path` no longer exists (false after reset, for every path).
///
/// Bookmarks of it fail to resolve with NSFileNoSuchFileError, as the
/// platform's do: those made at `path`, and those of an item that
/// moveBookmarkedItem() moved there.
VOSKARCOCOA_EXPORT void removeBookmarkedItem(const std::u16string &path);

/// Bookmark data made for the item at `path` resolves as stale while set
/// (false after reset).
///
/// `path` is where the item was when bookmarked. The platform still gives the
/// item's URL, and sets the stale flag for a caller that passed one:
/// CocoaDocumentController::resolveAppScopedBoookmark() passes none,
/// CocoaDocumentController::resolveBookmarkWithRenewal() does. The renewed
/// data names the same path, so it too resolves as stale while set: clear it
/// for a later launch, as the platform finds fresh data fresh.
VOSKARCOCOA_EXPORT void setBookmarkStale(const std::u16string &path, bool stale);

/// Starts of access to the URL with this path answer NO while refused.
VOSKARCOCOA_EXPORT void setSecurityScopedAccessRefused(const std::u16string &path, bool refused);

/// What the platform saw of access to one path since reset.
struct SecurityScopeCounts
{
    int grantedStarts = 0; ///< Starts answered YES.
    int refusedStarts = 0; ///< Starts answered NO.
    int stops = 0; ///< Stops, whether or not a start was outstanding.

    /// Granted starts not yet stopped, as the platform counts them.
    int outstanding() const { return grantedStarts - stops; }
};
/// What the platform saw of access to the URL with this path since reset.
VOSKARCOCOA_EXPORT SecurityScopeCounts securityScopeCounts(const std::u16string &path);

} // namespace CocoaSimulation

#endif // SIMULATIONDOCUMENTS_H
