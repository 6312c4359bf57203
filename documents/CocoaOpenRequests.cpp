// CocoaOpenRequests: the application's open requests, filtered from its
// events and its URL handlers, kept until the host takes them.
#include "CocoaOpenRequests.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtGui/QDesktopServices>
#include <QtGui/QFileOpenEvent>

namespace {

// The same file asked for by path or by URL, with or without "..", is one
// request.
QUrl fileRequest(const QUrl &url) { return QUrl::fromLocalFile(QFileInfo(url.toLocalFile()).absoluteFilePath()); }

} // namespace

CocoaOpenRequests::CocoaOpenRequests(const QStringList &urlSchemes, QObject *parent) : QObject(parent)
{
    for (const QString &scheme : urlSchemes)
        m_urlSchemes << scheme.toLower();
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return;
    application->installEventFilter(this);
    for (const QString &scheme : m_urlSchemes)
        QDesktopServices::setUrlHandler(scheme, this, "keepUrl");
    m_handlesUrls = true;
}

CocoaOpenRequests::~CocoaOpenRequests()
{
    // A handler outliving its receiver would be called on a dead object.
    if (m_handlesUrls) {
        for (const QString &scheme : m_urlSchemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }
}

QStringList CocoaOpenRequests::urlSchemes() const { return m_urlSchemes; }

bool CocoaOpenRequests::hasRequests() const { return !m_requests.isEmpty(); }

QList<QUrl> CocoaOpenRequests::takeRequests()
{
    QList<QUrl> taken;
    taken.swap(m_requests);
    return taken;
}

bool CocoaOpenRequests::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::FileOpen || watched != QCoreApplication::instance())
        return QObject::eventFilter(watched, event);
    const QUrl url = static_cast<QFileOpenEvent *>(event)->url();
    if (url.isLocalFile())
        keep(fileRequest(url));
    else if (m_urlSchemes.contains(url.scheme().toLower()))
        keep(url);
    else
        return false;
    return true;
}

void CocoaOpenRequests::keepUrl(const QUrl &url) { keep(url.isLocalFile() ? fileRequest(url) : url); }

void CocoaOpenRequests::keep(const QUrl &request)
{
    if (m_requests.contains(request))
        return;
    m_requests << request;
    emit requestArrived();
}
