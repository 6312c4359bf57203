// What the About box says: the application, the OS version and the user's
// language, as the framework reports them.
#ifndef ABOUTTEXT_H
#define ABOUTTEXT_H

#include <QtCore/QString>

QString aboutText();

#endif // ABOUTTEXT_H
