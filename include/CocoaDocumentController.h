// The process's document controller: the maximum length of the platform's
// recent-documents list, the list itself, and the registry of
// security-scoped bookmarks through which a sandboxed application reopens
// files and folders the user granted it in an earlier launch.
//
// Ownership: no native reference crosses this interface. A controller holds
// one reference to the URL of each bookmark it has resolved and gives it back
// when it is destroyed, after stopping every access still outstanding. Each
// controller makes a native OSXDocumentController and keeps no reference to
// it: the platform keeps the first one made as its shared document controller,
// which asks that controller for the maximum for as long as it lives.
#ifndef COCOADOCUMENTCONTROLLER_H
#define COCOADOCUMENTCONTROLLER_H

#include "VoskarCocoaGlobal.h"

#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>

struct CocoaScopedBookmark;

class VOSKARCOCOA_EXPORT CocoaDocumentController
{
public:
    // The registered controller, constructed and registered on first use.
    // Never null.
    static CocoaDocumentController *instance();
    // Registers a controller, or none; the registration owns it. A controller
    // registered before, unless it is the one given, is destroyed. Destroy a
    // registered controller only this way, never directly.
    static void registerInstance(CocoaDocumentController *controller);

    CocoaDocumentController();
    virtual ~CocoaDocumentController();

    // What the platform is told the list may hold: 10 until set; any value is
    // accepted, and a negative one reaches the platform sign-extended (-1 is
    // the largest unsigned value).
    int maximumRecentDocumentCount() const;
    void setMaximumRecentDocumentCount(int count);

    // Adds an absolute path to the platform's list; its existence is not tested.
    void noteNewRecentDocument(const QString &path);
    // The platform's list as paths, in its order (newest first).
    QStringList recentDocuments() const;
    void clearRecentDocuments();

    // The text to store for a path in order to reach it again in a later
    // launch, or a null string when the platform makes no bookmark for it.
    QString createAppScopedBoookmark(const QString &path) const;
    // Registers the bookmark of a stored text under the path, exactly as
    // given. True at once for a path registered before, whatever the text;
    // false, registering nothing, when the platform cannot resolve the text.
    bool resolveAppScopedBoookmark(const QString &path, const QString &bookmark);
    // Brackets work on a registered path. A start counts only when the
    // platform grants it; a stop ends every counted start of the path at once.
    // An unregistered path gives false, or nothing.
    bool startAccessingSecurityScopedResource(const QString &path);
    void stopAccessingSecurityScopedResource(const QString &path);

private:
    Q_DISABLE_COPY(CocoaDocumentController)

    static CocoaDocumentController *s_instance;

    int m_maximumRecentDocumentCount;
    QMap<QString, CocoaScopedBookmark *> m_bookmarks;
};

#endif // COCOADOCUMENTCONTROLLER_H
