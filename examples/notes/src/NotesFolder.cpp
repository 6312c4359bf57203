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
    if (!path.isEmpty() && !bookmark.isEmpty())
        open(path, bookmark);
}

NotesFolder::~NotesFolder() { close(); }

bool NotesFolder::choose(const QString &path)
{
    CocoaAutoReleasePool pool;
    const QString bookmark = CocoaDocumentController::instance()->createAppScopedBoookmark(path);
    if (bookmark.isEmpty())
        return false;
    close();
    m_settings.setValue(kPathKey, path);
    m_settings.setValue(kBookmarkKey, bookmark);
    open(path, bookmark);
    return true;
}

void NotesFolder::open(const QString &path, const QString &bookmark)
{
    CocoaAutoReleasePool pool;
    CocoaDocumentController *documents = CocoaDocumentController::instance();
    if (documents->resolveAppScopedBoookmark(path, bookmark) && documents->startAccessingSecurityScopedResource(path))
        m_path = path;
}

void NotesFolder::close()
{
    if (m_path.isEmpty())
        return;
    CocoaAutoReleasePool pool;
    CocoaDocumentController::instance()->stopAccessingSecurityScopedResource(m_path);
    m_path.clear();
}
