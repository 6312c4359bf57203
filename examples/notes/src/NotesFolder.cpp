/*
 * Keeps one folder reachable across launches by storing its path and bookmark in QSettings. The
 * constructor and choose() both go through open(), which registers the bookmark with the shared
 * document controller and then starts access. close() stops access but leaves the record
 * registered, while forget() removes it too. m_path is set only once access is granted, so close()
 * reads it to tell whether there is anything to stop.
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
    // Refused access is not a lost folder: open() returns true and both paths stay empty.
    if (!path.isEmpty() && !bookmark.isEmpty() && !open(path, bookmark))
        m_lostPath = path;
}

NotesFolder::~NotesFolder() { close(); }

bool NotesFolder::choose(const QString &path)
{
    CocoaAutoReleasePool pool;
    // Made before close(), so a failure leaves the old folder open and stored.
    const QString bookmark = CocoaDocumentController::instance()->createAppScopedBoookmark(path);
    if (bookmark.isEmpty())
        return false;
    close();
    m_lostPath.clear();
    m_settings.setValue(kPathKey, path);
    m_settings.setValue(kBookmarkKey, bookmark);
    open(path, bookmark);
    return true;
}

void NotesFolder::forget()
{
    // The kept path, registered even when access to it was refused.
    const QString kept = m_settings.value(kPathKey).toString();
    if (!kept.isEmpty()) {
        CocoaAutoReleasePool pool;
        CocoaDocumentController::instance()->forgetSecurityScopedResource(kept);
    }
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
    // A path already registered reports no staleness, so its stored bookmark stays.
    if (stale && !renewed.isEmpty())
        m_settings.setValue(kBookmarkKey, renewed);
    if (documents->startAccessingSecurityScopedResource(path))
        m_path = path;
    return true;
}

void NotesFolder::close()
{
    if (m_path.isEmpty())
        return;
    CocoaAutoReleasePool pool;
    CocoaDocumentController::instance()->stopAccessingSecurityScopedResource(m_path);
    m_path.clear();
}
