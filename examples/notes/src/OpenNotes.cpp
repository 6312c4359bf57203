/*
 * Keeps the open notes in the order they were opened and an index to the current one, which stays
 * valid because no method removes a note. Paths are matched as plain strings, so callers have to
 * pass one spelling per file. A note is unsaved while its text differs from the text last loaded
 * or written, so an edit taken back no longer counts.
 */
#include "OpenNotes.h"

#include <QtCore/QSaveFile>
#include <QtCore/QStringList>

void OpenNotes::open(const QString &path, const QString &text)
{
    m_current = indexOf(path);
    if (m_current >= 0)
        return;
    m_notes.append(Note{path, text, text});
    m_current = m_notes.size() - 1;
}

QString OpenNotes::currentPath() const { return m_current >= 0 ? m_notes[m_current].path : QString(); }

QString OpenNotes::currentText() const { return m_current >= 0 ? m_notes[m_current].text : QString(); }

void OpenNotes::setCurrentText(const QString &text)
{
    if (m_current >= 0)
        m_notes[m_current].text = text;
}

int OpenNotes::unsavedCount() const { return unsavedPaths().size(); }

QStringList OpenNotes::unsavedPaths() const
{
    QStringList paths;
    for (const Note &note : m_notes) {
        if (note.isUnsaved())
            paths << note.path;
    }
    return paths;
}

bool OpenNotes::save(const QString &path)
{
    const int index = indexOf(path);
    if (index < 0)
        return false;
    Note &note = m_notes[index];
    // Written whole or not at all: a failed save leaves the old file.
    QSaveFile file(note.path);
    if (!file.open(QIODevice::WriteOnly) || file.write(note.text.toUtf8()) < 0 || !file.commit())
        return false;
    // Set after commit() has succeeded; an earlier return leaves the note counted as unsaved.
    note.savedText = note.text;
    return true;
}

int OpenNotes::indexOf(const QString &path) const
{
    for (int index = 0; index < m_notes.size(); ++index) {
        if (m_notes[index].path == path)
            return index;
    }
    return -1;
}
