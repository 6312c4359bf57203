// createAppScopedBoookmark() keeps its spelling: hosts link against this name.
#ifndef COCOADOCUMENTCONTROLLER_H
#define COCOADOCUMENTCONTROLLER_H

#include "VoskarCocoaGlobal.h"

#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>

struct CocoaScopedBookmark;

/// The process's document controller: recent documents and security-scoped
/// bookmarks.
///
/// It sets the maximum length of the platform's recent-documents list, reads
/// and changes the list, and keeps the registry of security-scoped bookmarks
/// through which a sandboxed application reopens files and folders the user
/// granted it in an earlier launch.
///
/// A bookmark's life:
///
/// 1. After the user has chosen a path, createAppScopedBoookmark() gives the
///    text to store; the host keeps it (in QSettings, say). Making it
///    registers nothing, so a start right after it answers false: to use the
///    path in this launch too, the host resolves the text first, as a later
///    launch does, and then starts:
///    \code
///    const QString bookmark = documents->createAppScopedBoookmark(path);
///    const bool registered = documents->resolveAppScopedBoookmark(path, bookmark);
///    const bool accessible = registered && documents->startAccessingSecurityScopedResource(path);
///    \endcode
/// 2. In a later launch, resolveAppScopedBoookmark() turns the text back into
///    the platform's URL and registers it under the path.
/// 3. startAccessingSecurityScopedResource() before work on the file or
///    folder, stopAccessingSecurityScopedResource() after it, as often as
///    needed: the path stays registered.
/// 4. Replacing or clearing the registered controller (registerInstance())
///    stops whatever access is left and gives back every URL;
///    forgetSecurityScopedResource() does so for one path before then.
///
/// resolveAppScopedBoookmark() neither asks for staleness nor reports it: a
/// bookmark the platform still resolves registers like any other, and the
/// stored text is never renewed. resolveBookmarkWithRenewal() registers the
/// same way and also tells whether the platform found the bookmark stale,
/// giving then the renewed text for the host to store in place of the old.
/// A bookmark follows its item when the user moves or renames it:
/// resolvedSecurityScopedPath() tells where the item is now, which is where
/// the host reads and writes it, while access stays registered under the
/// path the host resolved it with. securityScopedPaths() lists what is
/// registered, and forgetSecurityScopedResource() gives one path up before
/// teardown:
///
/// \code
/// bool stale = false;
/// QString renewed;
/// if (documents->resolveBookmarkWithRenewal(path, settings.value("bookmark").toString(), &stale, &renewed)) {
///     if (!renewed.isNull())
///         settings.setValue("bookmark", renewed);
///     const QString folder = documents->resolvedSecurityScopedPath(path); // moved, perhaps
///     if (documents->startAccessingSecurityScopedResource(path)) // the key is the path resolved with
///         readNotes(folder);
/// }
/// ...
/// documents->forgetSecurityScopedResource(path); // the user removed the folder
/// \endcode
///
/// In a later launch:
///
/// \code
/// CocoaDocumentController *documents = CocoaDocumentController::instance();
/// if (documents->resolveAppScopedBoookmark(path, settings.value("bookmark").toString())
///     && documents->startAccessingSecurityScopedResource(path)) {
///     readNotes(path);
///     documents->stopAccessingSecurityScopedResource(path);
/// }
/// \endcode
///
/// Ownership: no native reference crosses this interface. A controller holds
/// one reference to the URL of each bookmark it has resolved and gives it back
/// when it is destroyed, after stopping every access still outstanding. Each
/// controller makes a native OSXDocumentController and keeps no reference to
/// it: the platform keeps the first one made as its shared document controller,
/// which asks that controller for the maximum for as long as it lives.
///
/// GUI thread only: nothing here is locked.
///
/// \ingroup documents
class VOSKARCOCOA_EXPORT CocoaDocumentController
{
public:
    /// The registered controller, constructed and registered on first use.
    ///
    /// Never null.
    static CocoaDocumentController *instance();
    /// Registers a controller, or none; the registration owns it.
    ///
    /// A controller registered before, unless it is the one given, is
    /// destroyed, and with it its bookmarks (see ~CocoaDocumentController()).
    /// Destroy a registered controller only this way, never directly. Nothing
    /// destroys the registered controller when the process ends.
    static void registerInstance(CocoaDocumentController *controller);

    /// A controller with a maximum of 10 and no bookmarks.
    ///
    /// The first controller made in the process, before any other document
    /// controller, is the one whose maximum the platform asks for.
    CocoaDocumentController();
    /// Ends every bookmark's access and gives its URL back.
    ///
    /// Path by path, in ascending order: all of a path's outstanding starts
    /// are stopped, then its URL is released. The registration is not
    /// changed: destroy a registered controller only through
    /// registerInstance().
    virtual ~CocoaDocumentController();

    /// What the platform is told the list may hold: 10 until set.
    int maximumRecentDocumentCount() const;
    /// Sets what the platform is told the list may hold.
    ///
    /// Any value is accepted, and a negative one reaches the platform
    /// sign-extended (-1 is the largest unsigned value). The platform reads it
    /// anew whenever it needs it; nothing is sent to it here.
    void setMaximumRecentDocumentCount(int count);

    /// Adds an absolute path to the platform's list.
    ///
    /// Its existence is not tested. The platform puts it first, moving it up
    /// when it was listed already, and drops the oldest entries past the
    /// maximum. Needs an autorelease pool.
    void noteNewRecentDocument(const QString &path);
    /// The platform's list as paths, in its order: newest first.
    ///
    /// The platform keeps the list between launches. Needs an autorelease
    /// pool.
    QStringList recentDocuments() const;
    /// Empties the platform's list.
    void clearRecentDocuments();

    /// The text to store for a path in order to reach it again in a later
    /// launch, or a null string when the platform makes no bookmark for it.
    ///
    /// The text is the platform's application-scoped bookmark in Base64
    /// (QByteArray::toBase64()), one line of ASCII. It can be made at any time
    /// and registers nothing. A bookmark the platform gives together with an
    /// error is no bookmark: the text is null then too. Needs an autorelease
    /// pool.
    QString createAppScopedBoookmark(const QString &path) const;
    /// Registers the bookmark of a stored text under the path, exactly as
    /// given.
    ///
    /// True at once for a path registered before, whatever the text: the
    /// registration keeps its URL and its count of starts. False, registering
    /// nothing, when the platform cannot resolve the text, a URL it gives
    /// together with an error included; the text carries no check of its
    /// own, so damaged text shows only so. The path is the key
    /// as given (a trailing slash or another letter case is another key), even
    /// when the bookmark now resolves to another place. Resolving starts no
    /// access. Needs an autorelease pool.
    bool resolveAppScopedBoookmark(const QString &path, const QString &bookmark);
    /// Starts access to a registered path, before work on it.
    ///
    /// A start counts only when the platform grants it; a refused one gives
    /// false and may be tried again. An unregistered path gives false.
    bool startAccessingSecurityScopedResource(const QString &path);
    /// Ends access to a registered path, after work on it.
    ///
    /// A stop ends every counted start of the path at once, one stop to the
    /// platform for each; the path stays registered, and a later start counts
    /// from 0 again. An unregistered path is left alone.
    void stopAccessingSecurityScopedResource(const QString &path);

    /// Registers the bookmark of a stored text under the path, as
    /// resolveAppScopedBoookmark() does, and tells whether the platform found
    /// it stale.
    ///
    /// The answer, the registry and the failure values are those of
    /// resolveAppScopedBoookmark(); `stale` and `renewedBookmark` may each be
    /// null. `*stale` is true only when the platform resolved the text and
    /// flagged it stale. Then the path is registered, and, when
    /// `renewedBookmark` is given, the renewed text (in the format of
    /// createAppScopedBoookmark()) is made from the resolved URL while access
    /// to it is started, as the platform requires: one start, the bookmark,
    /// one stop, none of them counted as the host's. The renewed
    /// text is null when the bookmark was not stale, when the start is refused
    /// or the platform makes no bookmark; the path stays registered in both
    /// failures, and the stored text still resolves as before. A path
    /// registered before answers true at once, with `*stale` false and a null
    /// renewed text: nothing is resolved. A failure gives false, `*stale`
    /// false and a null renewed text. Needs an autorelease pool.
    bool resolveBookmarkWithRenewal(const QString &path, const QString &bookmark, bool *stale = nullptr,
                                    QString *renewedBookmark = nullptr);
    /// Where the item of a registered path is now: the path of the URL its
    /// bookmark resolved to, or a null string for a path not registered.
    ///
    /// A bookmark follows its item when the user moves or renames it, so
    /// this may differ from the registered path. The host reads and writes
    /// the item here; access is still registered under the path the host
    /// resolved it with, and a start or stop of that path opens or closes
    /// access to the item where it is now. A path registered before answers
    /// what its resolution found then: the place of a later move shows once
    /// the path is forgotten and resolved again. An item that no longer
    /// exists does not resolve, and its path is not registered. Needs an
    /// autorelease pool.
    QString resolvedSecurityScopedPath(const QString &path) const;
    /// The registered paths, ascending, each exactly as it was resolved.
    QStringList securityScopedPaths() const;
    /// Gives up a registered path before teardown.
    ///
    /// Every counted start of the path is stopped, one stop to the platform
    /// for each, its URL is released and the path is no longer registered: a
    /// start then answers false until the path is resolved again. False, with
    /// nothing done, for a path that is not registered.
    bool forgetSecurityScopedResource(const QString &path);

private:
    Q_DISABLE_COPY(CocoaDocumentController)

    static CocoaDocumentController *s_instance;

    int m_maximumRecentDocumentCount;
    QMap<QString, CocoaScopedBookmark *> m_bookmarks;
};

#endif // COCOADOCUMENTCONTROLLER_H
