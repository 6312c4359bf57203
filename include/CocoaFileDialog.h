// Native file dialogs: the platform's open panel for one folder, one file or
// several files, driven by the toolkit's filter strings; saving goes to the
// toolkit's own dialog.
//
// The panels run modally inside the call, on the GUI thread, after the
// toolkit's pending events have been processed.
#ifndef COCOAFILEDIALOG_H
#define COCOAFILEDIALOG_H

#include "CocoaTypes.h"
#include "VoskarCocoaGlobal.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

// The expression that takes a filter apart: capture 2 is its pattern list.
// Latin-1, NUL-terminated. A host may point it at another expression; it is
// read again for every filter. One that does not compile matches nothing, so
// every filter is then taken whole as its pattern list.
extern VOSKARCOCOA_EXPORT const char *RegEx_SplitFileFiler;

class VOSKARCOCOA_EXPORT CocoaFileDialog
{
public:
    // The parent is kept but not consulted: the native panel has no owner.
    CocoaFileDialog(const QString &caption, QWidget *parent);

    // Always null: the panel belongs to the platform and lives only inside
    // a call.
    NSWindow *nativeWindow();
    // Always -1: the native panel offers every filter's types at once and
    // reports no choice among them.
    int selectFilter() const;

    // Runs the folder panel; the chosen folder's path, or a null string.
    QString existingDirectory(const QString &directory);
    // Runs the file panel, restricted to the filter's types when they can be
    // expressed; the chosen files' paths in the panel's order, maybe none.
    QStringList openFileNames(const QString &directory, const QString &filter, bool multiple);

    // A filter string's filters: split at ";;", or at line feeds when it has
    // no ";;". Empty filters stay in the list; an empty text has none.
    QStringList createFilterList(const QString &filter);
    // One filter's patterns: its last parenthesised list when it has one,
    // else its whole text, split at spaces.
    QStringList createFileTypesList(const QString &filter);
    // The extensions the filter string allows, or null for no restriction
    // (some pattern is not a plain "*.ext", or the text is empty).
    // Ownership: the array is autoreleased; the caller does not release it,
    // and it lives until the current autorelease pool is drained.
    NSArray *allowdFileTypes(const QString &filter);

    // The panels for one call each. `selectedFilter` may be null; these never
    // change the string it points to, since the native panel reports no filter
    // choice: whatever the caller preselected in it stands.
    static QString getExistingDirectory(QWidget *parent = nullptr, const QString &caption = QString(),
                                        const QString &directory = QString());
    static QStringList getOpenFileNames(QWidget *parent = nullptr, const QString &caption = QString(),
                                        const QString &directory = QString(), const QString &filter = QString(),
                                        QString *selectedFilter = nullptr);
    // The chosen file's path, or a null string.
    static QString getOpenFileName(QWidget *parent = nullptr, const QString &caption = QString(),
                                   const QString &directory = QString(), const QString &filter = QString(),
                                   QString *selectedFilter = nullptr);
    // QFileDialog::getSaveFileName with the same arguments and no options.
    static QString getSaveFileName(QWidget *parent = nullptr, const QString &caption = QString(),
                                   const QString &directory = QString(), const QString &filter = QString(),
                                   QString *selectedFilter = nullptr);

private:
    QString m_caption;
    QWidget *m_parentWidget;
    int m_selectedFilter;
};

#endif // COCOAFILEDIALOG_H
