#ifndef COCOADOCKTILE_H
#define COCOADOCKTILE_H

#include "VoskarCocoaGlobal.h"

#include <QtCore/QString>

/// The application's dock tile: a text badge, and a progress bar drawn over
/// the application's icon.
///
/// The badge shows any text, kept exactly as given (a rate such as
/// "1.2 MB/s", "3 new", characters beyond the Basic Multilingual Plane); an
/// empty text clears it. The progress bar shows a fraction from 0 to 1; any
/// other value (negative, NaN, past 1) hides it.
///
/// The tile is redrawn once for each change of what it shows, and not at all
/// when a call sets what is already shown, so calling these as often as the
/// host's own state changes costs nothing more. While a bar is shown the
/// framework keeps one native view of its own as the tile's content, which
/// draws the application's icon and the bar over it; hiding the bar releases
/// that view, and nothing else native is kept.
///
/// Over GNUstep, whose application has no dock tile, the framework makes one
/// and draws it into the application's icon window: the icon, the bar and the
/// badge (red, at the top right), as a Mac user sees the tile.
///
/// Every member is static; GUI thread only. Needs no autorelease pool: each
/// call opens one of its own before it reaches the platform, whose getters
/// and setters may autorelease.
///
/// \code
/// void Downloads::onProgress(qint64 received, qint64 total)
/// {
///     CocoaDockTile::setBadgeText(QStringLiteral("%1 left").arg(m_queue.size()));
///     CocoaDockTile::setProgress(total > 0 ? double(received) / double(total) : -1);
/// }
///
/// void Downloads::onFinished()
/// {
///     CocoaDockTile::setBadgeText(QString()); // clears the badge
///     CocoaDockTile::hideProgress();
/// }
/// \endcode
///
/// \ingroup system
class VOSKARCOCOA_EXPORT CocoaDockTile
{
public:
    /// Shows the text in the tile's badge; an empty text clears the badge.
    ///
    /// The text is kept exactly: any length, any character. Setting the text
    /// already shown does nothing; any other change redraws the tile once.
    static void setBadgeText(const QString &text);

    /// The text the tile's badge shows now; empty when there is no badge.
    static QString badgeText();

    /// Shows a progress bar over the application's icon, filled to the
    /// fraction (0 empty, 1 full).
    ///
    /// A negative fraction, NaN or one past 1 hides the bar, as
    /// hideProgress() does. Setting the fraction already shown does nothing;
    /// any other change redraws the tile once.
    static void setProgress(double fraction);

    /// The fraction the bar shows, or -1 when no bar is shown.
    static double progress();

    /// Hides the progress bar, as setProgress(-1) does; with no bar shown it
    /// does nothing.
    static void hideProgress();
};

#endif // COCOADOCKTILE_H
