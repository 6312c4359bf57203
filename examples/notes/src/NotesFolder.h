// The notes folder the user chose, kept across launches in QSettings as its
// path and a security-scoped bookmark, and open for access while it is set.
// A bookmark the platform finds stale is replaced by the renewed one it gives,
// and a folder the user has moved is followed to where it is now.
#ifndef NOTESFOLDER_H
#define NOTESFOLDER_H

#include <QtCore/QString>

QT_BEGIN_NAMESPACE
class QSettings;
QT_END_NAMESPACE

class NotesFolder
{
public:
    // Reopens the folder an earlier launch kept, when its bookmark still
    // resolves and access to it is granted.
    explicit NotesFolder(QSettings &settings);
    ~NotesFolder();

    NotesFolder(const NotesFolder &) = delete;
    NotesFolder &operator=(const NotesFolder &) = delete;

    // Where the folder is now; empty when there is none.
    QString path() const { return m_path; }
    // The folder an earlier launch kept whose bookmark no longer resolves,
    // to be asked for again; empty otherwise.
    QString lostPath() const { return m_lostPath; }
    // Keeps a new folder, for this launch and the next; false, keeping the
    // old one, when the platform makes no bookmark for it.
    bool choose(const QString &path);
    // Ends the folder's access, as the platform no longer needs to keep it,
    // and drops it from the settings.
    void forget();

private:
    bool open(const QString &path, const QString &bookmark);
    void close();

    QSettings &m_settings;
    QString m_registeredPath; // the key of this launch's access, where the folder was
    QString m_path;
    QString m_lostPath;
};

#endif // NOTESFOLDER_H
