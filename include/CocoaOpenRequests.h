/// \file
/// CocoaOpenRequests: the files and URLs the platform asks the application to
/// open, kept until the host is ready for them.
#ifndef COCOAOPENREQUESTS_H
#define COCOAOPENREQUESTS_H

#include "VoskarCocoaGlobal.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QUrl>

/// Keeps every request to open a file or a URL from the moment it is made
/// until the host takes the requests, oldest first, and tells of each later
/// one by a signal.
///
/// On macOS a document opened from the Finder (double-clicked, dropped on the
/// application's Dock icon, named by `open`) reaches a Qt application as a
/// QFileOpenEvent sent to the application object, one event per file of the
/// request. At launch these come from the event loop's first turns, usually
/// before the host's window or its own event filter exists, and an event
/// nobody filters is lost. Made in main() right after the QApplication,
/// before exec(), this object filters the application's events and keeps
/// each file:
///
/// \code
/// int main(int argc, char **argv)
/// {
///     QApplication application(argc, argv);
///     CocoaOpenRequests requests({QStringLiteral("voskarnotes")}); // before anything can arrive
///     NotesWindow window;
///     window.show();
///     const auto open = [&] {
///         for (const QUrl &url : requests.takeRequests()) {
///             if (url.isLocalFile())
///                 window.loadNote(url.toLocalFile());
///             else
///                 window.openLink(url);
///         }
///     };
///     QObject::connect(&requests, &CocoaOpenRequests::requestArrived, &window, open);
///     open(); // what came before the window
///     return application.exec();
/// }
/// \endcode
///
/// A file is kept as its file URL (QUrl::isLocalFile()), with an absolute,
/// clean path. A URL of a scheme the host names is kept as it came, whether
/// Qt delivers it as a QFileOpenEvent or to the handler of
/// QDesktopServices::setUrlHandler(), which this object becomes for each
/// named scheme (the application's Info.plist declares the schemes, and its
/// document types, as the platform requires). Every other event, and a
/// QFileOpenEvent of a URL whose scheme is not named, goes on to the
/// application as before.
///
/// How requests meet it:
///
/// | what happens | what is kept |
/// |---|---|
/// | several files opened at once | one request per file, in the platform's order |
/// | a file or URL asked for again while it waits | nothing more: it keeps its place |
/// | the same again after takeRequests() | kept anew, and told |
/// | requests before the first takeRequests() | all of them, oldest first, each told to whoever listens yet |
/// | requests after it | kept until the next takeRequests(), each told |
/// | a request while a modal dialog runs | kept, and told at once, inside the dialog's event loop |
/// | the object made after exec() started | only later requests: what came before is lost, as without it |
/// | the object made before the QApplication | nothing: it has no application to filter |
///
/// A host that cannot open a document while a modal dialog runs takes the
/// request once QApplication::activeModalWidget() is null again.
///
/// A file given on the command line at launch is in the application's
/// arguments and not a request: Qt's platform plugin leaves out of the
/// launch's requests the files its arguments name, so the host reads both.
///
/// Pure Qt: the same on every backend. A host's tests make requests as the
/// platform plugin does, sending the application a QFileOpenEvent
/// (`QFileOpenEvent event(path); QCoreApplication::sendEvent(qApp, &event);`),
/// or through QDesktopServices::openUrl() of a named scheme.
///
/// One such object per application; GUI thread only.
///
/// \ingroup documents
class VOSKARCOCOA_EXPORT CocoaOpenRequests : public QObject
{
    Q_OBJECT

public:
    /// Starts keeping the application's requests: its files, and URLs of
    /// the schemes named (compared without regard to case).
    ///
    /// The application object must exist: without one, nothing is kept.
    explicit CocoaOpenRequests(const QStringList &urlSchemes = QStringList(), QObject *parent = nullptr);
    /// Stops filtering, and gives the named schemes back to the platform's
    /// handling (QDesktopServices::unsetUrlHandler()). Requests not taken are
    /// dropped.
    ~CocoaOpenRequests() override;

    /// The schemes whose URLs are kept, in lower case, as given.
    QStringList urlSchemes() const;
    /// Whether a request waits to be taken.
    bool hasRequests() const;
    /// The requests kept since the last take, oldest first; none are kept
    /// afterwards.
    QList<QUrl> takeRequests();

signals:
    /// A request was kept: takeRequests() gives it. Not sent for one that
    /// was waiting already.
    void requestArrived();

protected:
    /// Keeps the application's QFileOpenEvent of a file, or of a URL of a
    /// named scheme, which then goes no further.
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    // QDesktopServices' handler of each named scheme.
    void keepUrl(const QUrl &url);

private:
    void keep(const QUrl &request);

    QStringList m_urlSchemes;
    QList<QUrl> m_requests;
    bool m_handlesUrls = false;
};

#endif // COCOAOPENREQUESTS_H
