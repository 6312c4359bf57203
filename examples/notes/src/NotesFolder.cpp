/*
 * Keeps one folder open through CocoaDocumentController, whose registry finds a bookmark by its
 * path. The constructor and choose both go through open, which registers the bookmark under that
 * path, starts access and writes the place it resolves to back to the settings. m_registeredPath
 * holds the registry key and m_path the place in use; the two differ when the folder has moved.
 */
#include "NotesFolder.h"

#include <CocoaAutoReleasePool.h>
#include <CocoaDocumentController.h>

#include <QtCore/QSettings>

namespace {

const QString kPathKey = QStringLiteral("notesFolder/path");
const QString kBookmarkKey = QStringLiteral("notesFolder/bookmark");

} // namespace

NotesFolder::NotesFolder(QSettings &settings) : m_settings(settings)
{
    const QString path = m_settings.value(kPathKey).toString();
    const QString bookmark = m_settings.value(kBookmarkKey).toString();
    // A failed open leaves both settings in place: the folder counts as lost until choose replaces
    // them or forget removes them.
    if (!path.isEmpty() && !bookmark.isEmpty() && !open(path, bookmark))
        m_lostPath = path;
}

NotesFolder::~NotesFolder() { close(); }

bool NotesFolder::choose(const QString &path)
{
    CocoaAutoReleasePool pool;
    const QString bookmark = CocoaDocumentController::instance()->createAppScopedBoookmark(path);
    if (bookmark.isEmpty())
        return false;
    // Stops the old access while m_registeredPath still holds its key; open overwrites it.
    close();
    m_lostPath.clear();
    m_settings.setValue(kPathKey, path);
    m_settings.setValue(kBookmarkKey, bookmark);
    open(path, bookmark);
    return true;
}

void NotesFolder::forget()
{
    // Registered even when access to it was refused.
    if (!m_registeredPath.isEmpty()) {
        CocoaAutoReleasePool pool;
        // Ends the access too, so once m_path is cleared close has nothing to stop.
        CocoaDocumentController::instance()->forgetSecurityScopedResource(m_registeredPath);
    }
    m_registeredPath.clear();
    m_path.clear();
    m_lostPath.clear();
    m_settings.remove(kPathKey);
    m_settings.remove(kBookmarkKey);
}

// False when the bookmark does not resolve; access may still be refused.
bool NotesFolder::open(const QString &path, const QString &bookmark)
{
    CocoaAutoReleasePool pool;
    CocoaDocumentController *documents = CocoaDocumentController::instance();
    bool stale = false;
    QString renewed;
    if (!documents->resolveBookmarkWithRenewal(path, bookmark, &stale, &renewed))
        return false;
    m_registeredPath = path;
    if (stale && !renewed.isEmpty())
        m_settings.setValue(kBookmarkKey, renewed);
    // Asked for again from there, should the bookmark be lost later.
    const QString place = documents->resolvedSecurityScopedPath(path);
    m_settings.setValue(kPathKey, place);
    // Only a granted start sets m_path, which is how close knows there is a start to stop.
    if (documents->startAccessingSecurityScopedResource(path))
        m_path = place;
    return true;
}

void NotesFolder::close()
{
    if (m_path.isEmpty())
        return;
    CocoaAutoReleasePool pool;
    CocoaDocumentController::instance()->stopAccessingSecurityScopedResource(m_registeredPath);
    m_path.clear();
}
