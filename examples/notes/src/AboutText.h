// What the About box says and shows: the application, the OS version and the
// user's language, as the framework reports them, and the application's icon
// as the platform shows it.
#ifndef ABOUTTEXT_H
#define ABOUTTEXT_H

#include <QtCore/QString>
#include <QtGui/QIcon>

QString aboutText();
// The platform's icon of the application, or `fallback` where it has none.
QIcon aboutIcon(const QIcon &fallback);

#endif // ABOUTTEXT_H
