// RegEx_SplitFileFiler and allowdFileTypes() keep their spelling: hosts link against these names.
#ifndef COCOAFILEDIALOG_H
#define COCOAFILEDIALOG_H

#include "CocoaTypes.h"
#include "VoskarCocoaGlobal.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

/// The expression that takes a filter apart: capture 2 is its pattern list.
///
/// Latin-1, NUL-terminated, in QRegExp's syntax. A host may point it at
/// another expression; it is read again for every filter. One that does not
/// compile matches nothing, so every filter is then taken whole as its
/// pattern list; so is every filter while it is null. The standard one takes
/// a filter's last parenthesised list of pattern characters at its end.
///
/// \ingroup dialogs
extern VOSKARCOCOA_EXPORT const char *RegEx_SplitFileFiler;

/// Native file dialogs: the platform's open panel for one folder, one file or
/// several files, driven by the toolkit's filter strings; saving goes to the
/// toolkit's own dialog.
///
/// The panels run modally inside the call, on the GUI thread, after the
/// toolkit's pending events have been processed. They need an autorelease
/// pool: the panel, its URLs and the paths are the platform's autoreleased
/// objects. No native reference crosses this interface but the array of
/// allowdFileTypes().
///
/// A filter string holds filters split at ";;" (or at line feeds), each a
/// name and its patterns: "Images (*.png *.jpg);;Text (*.txt)". The panel is
/// restricted to the extensions of all its filters at once; a pattern other
/// than a plain "*.ext" lifts the restriction.
///
/// \ingroup dialogs
class VOSKARCOCOA_EXPORT CocoaFileDialog
{
public:
    /// A dialog with the caption as the panel's title.
    ///
    /// The parent is kept but not consulted: the native panel has no owner.
    CocoaFileDialog(const QString &caption, QWidget *parent);

    /// The dialog's native window: always null.
    ///
    /// The panel belongs to the platform and lives only inside a call.
    NSWindow *nativeWindow();
    /// The chosen filter's index: always -1.
    ///
    /// The native panel offers every filter's types at once and reports no
    /// choice among them.
    int selectFilter() const;

    /// Runs the folder panel, opened in `directory` when it is not empty.
    ///
    /// The chosen folder's path, or a null string when the user cancels.
    /// Needs an autorelease pool.
    QString existingDirectory(const QString &directory);
    /// Runs the file panel, restricted to the filter's types when they can be
    /// expressed.
    ///
    /// The chosen files' paths in the panel's order, maybe none; none when
    /// the user cancels. Several only when `multiple` is true. Needs an
    /// autorelease pool.
    QStringList openFileNames(const QString &directory, const QString &filter, bool multiple);

    /// A filter string's filters: split at ";;", or at line feeds when it has
    /// no ";;".
    ///
    /// Empty filters stay in the list; an empty text has none.
    QStringList createFilterList(const QString &filter);
    /// One filter's patterns: its last parenthesised list when it has one,
    /// else its whole text, split at spaces.
    ///
    /// The list is what RegEx_SplitFileFiler captures; empty patterns are
    /// dropped.
    QStringList createFileTypesList(const QString &filter);
    /// The extensions the filter string allows, or null for no restriction.
    ///
    /// No restriction when some pattern is not a plain "*.ext" or the text is
    /// empty. Otherwise an array of native strings, the extensions without
    /// their dot, in the order of the filters and their patterns, duplicates
    /// kept. Ownership: the array is autoreleased; the caller does not release
    /// it, and it lives until the current autorelease pool is drained. Needs
    /// an autorelease pool.
    NSArray *allowdFileTypes(const QString &filter);

    /// Runs the folder panel for one call; the chosen folder's path, or a null
    /// string.
    ///
    /// Needs an autorelease pool.
    static QString getExistingDirectory(QWidget *parent = nullptr, const QString &caption = QString(),
                                        const QString &directory = QString());
    /// Asks the user again for a folder the application needs: runs the
    /// folder panel for one call, opened in `directory`, with `message` shown
    /// in it.
    ///
    /// The panel is the one getExistingDirectory() runs, without a title; an
    /// empty `directory` or `message` is not given to it. The chosen folder's
    /// path, or a null string when the user cancels. The path is only the
    /// user's choice: the host makes its bookmark of it as for any chosen
    /// path (CocoaDocumentController::createAppScopedBoookmark()). The parent
    /// is not consulted. Needs an autorelease pool.
    ///
    /// \code
    /// const QString folder = CocoaFileDialog::requestDirectoryAccess(
    ///     window, lastFolder, QObject::tr("Allow access to your notes folder again."));
    /// if (!folder.isNull())
    ///     settings.setValue("bookmark", documents->createAppScopedBoookmark(folder));
    /// \endcode
    static QString requestDirectoryAccess(QWidget *parent, const QString &directory, const QString &message);
    /// Runs the file panel for one call, several files allowed; their paths,
    /// maybe none.
    ///
    /// `selectedFilter` may be null. The string it points to is never
    /// changed, since the native panel reports no filter choice: whatever the
    /// caller preselected in it stands. Needs an autorelease pool.
    static QStringList getOpenFileNames(QWidget *parent = nullptr, const QString &caption = QString(),
                                        const QString &directory = QString(), const QString &filter = QString(),
                                        QString *selectedFilter = nullptr);
    /// Runs the file panel for one call, one file allowed; its path, or a null
    /// string.
    ///
    /// `selectedFilter` as for getOpenFileNames(). Needs an autorelease pool.
    static QString getOpenFileName(QWidget *parent = nullptr, const QString &caption = QString(),
                                   const QString &directory = QString(), const QString &filter = QString(),
                                   QString *selectedFilter = nullptr);
    /// The toolkit's save dialog: QFileDialog::getSaveFileName() with the same
    /// arguments and no options.
    static QString getSaveFileName(QWidget *parent = nullptr, const QString &caption = QString(),
                                   const QString &directory = QString(), const QString &filter = QString(),
                                   QString *selectedFilter = nullptr);

private:
    QString m_caption;
    QWidget *m_parentWidget;
    int m_selectedFilter;
};

#endif // COCOAFILEDIALOG_H
