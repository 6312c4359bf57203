/// \file
/// CocoaOpenRecentMenu: an Open Recent menu filled from the platform's
/// recent-documents list.
#ifndef COCOAOPENRECENTMENU_H
#define COCOAOPENRECENTMENU_H

#include "VoskarCocoaGlobal.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

QT_BEGIN_NAMESPACE
class QMenu;
QT_END_NAMESPACE

/// Fills a QMenu, each time it is about to show, from the platform's
/// recent-documents list, as AppKit fills the Open Recent menu of a nib: one
/// item per document, newest first, then a separator and "Clear Menu".
///
/// AppKit fills only a menu it loaded itself; a Qt application builds its
/// menus in code, so without this its Open Recent menu stays empty. Attached
/// to the host's own QMenu, the object rebuilds the menu's whole content at
/// each QMenu::aboutToShow(); the menu's former actions are removed, and
/// those it owned deleted once control returns to the event loop.
///
/// \code
/// QMenu *recent = fileMenu->addMenu(tr("Open Recent"));
/// auto *items = new CocoaOpenRecentMenu(recent); // a child of the menu
/// connect(items, &CocoaOpenRecentMenu::documentChosen, this, &NotesWindow::loadNote);
/// ...
/// CocoaDocumentController::instance()->noteNewRecentDocument(path); // listed from the next showing on
/// \endcode
///
/// Each item:
/// - its text is the file's display name as the Finder shows it
///   (-[NSFileManager displayNameAtPath:]: a localized name, an extension the
///   user hides left out); where two entries show the same name, each is told
///   apart by its folder's display name, "notes.txt — Work", where that is
///   the same too by its folder's path, "notes.txt — /Users/me/Work", and
///   where two files of one folder show alike (their extensions hidden) by
///   the file's own name, "notes.md — /Users/me/Work". An ampersand shows as
///   itself, not as a shortcut's mark;
/// - its icon is the workspace's icon for the file (-[NSWorkspace
///   iconForFile:]), through CocoaImage::toQIcon();
/// - its data (QAction::data()) and its tool tip are the file's path, as
///   CocoaDocumentController::recentDocuments() gives it;
/// - choosing it emits documentChosen() with that path.
///
/// An entry whose file is no longer on disk gets no item, as AppKit's own
/// Open Recent menu lists only the documents it finds; it stays in the
/// platform's list, and shows again once the file is back. "Clear Menu"
/// empties the platform's list (CocoaDocumentController::clearRecentDocuments())
/// and the menu with it; with nothing to show it is the menu's only item,
/// disabled, as the platform shows it. Its text goes through tr() (context
/// CocoaOpenRecentMenu), for the host's translations.
///
/// The list is read through CocoaDocumentController::instance(), which is made
/// first if the host has not made it, so that its maximum stays the one the
/// platform asks for. Over GNUstep the list is the backend's recent-documents
/// list, newest first as on macOS; on the simulated platform it is the one
/// the test kit presets (CocoaSimulation::presetRecentDocumentList()), and
/// the names and icons are the kit's (CocoaSimulation::setFileDisplayName(),
/// CocoaSimulation::setFileIcon()).
///
/// Needs no autorelease pool: each filling releases what it made. GUI thread
/// only.
///
/// \ingroup documents
class VOSKARCOCOA_EXPORT CocoaOpenRecentMenu : public QObject
{
    Q_OBJECT

public:
    /// Fills the menu at each of its showings from now on.
    ///
    /// The object is a child of the menu, which destroys it. With no menu it
    /// fills nothing.
    explicit CocoaOpenRecentMenu(QMenu *menu);
    /// Stops filling the menu, which keeps the items it shows.
    ~CocoaOpenRecentMenu() override;

    /// The menu filled, or null.
    QMenu *menu() const;

signals:
    /// The user chose the item of the document at the path.
    void documentChosen(const QString &path);

private:
    void fill();
    void clearList();

    QPointer<QMenu> m_menu;
};

#endif // COCOAOPENRECENTMENU_H
