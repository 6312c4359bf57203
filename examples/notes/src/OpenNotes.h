// The notes open in the window: each one's file, the text as edited and the
// text as last saved, so that the window can tell which have unsaved changes
// and write them all at once.
#ifndef OPENNOTES_H
#define OPENNOTES_H

#include <QtCore/QString>
#include <QtCore/QVector>

class OpenNotes
{
public:
    // The note of `path` becomes the current one, added with `text` as saved
    // when it is not open yet; an open one keeps its edits.
    void open(const QString &path, const QString &text);
    bool isOpen(const QString &path) const { return indexOf(path) >= 0; }

    // Empty when no note is open.
    QString currentPath() const;
    QString currentText() const;
    // The current note's text as edited; nothing when no note is open.
    void setCurrentText(const QString &text);

    int unsavedCount() const;
    // The files of the notes with unsaved changes, in the order they were opened.
    QStringList unsavedPaths() const;
    // Writes the note's edited text to its file; false, the note still
    // unsaved, when the file cannot be written.
    bool save(const QString &path);

private:
    struct Note
    {
        QString path;
        QString text;
        QString savedText;

        bool isUnsaved() const { return text != savedText; }
    };

    int indexOf(const QString &path) const;

    QVector<Note> m_notes;
    int m_current = -1;
};

#endif // OPENNOTES_H
