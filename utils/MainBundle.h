// The running program's main bundle, as the platform tells it. It decides
// whether the platform's services of an application (notifications, login
// items) may be reached at all.
#ifndef MAINBUNDLE_H
#define MAINBUNDLE_H

#include "CocoaTypes.h" // before Qt's, which declare the native classes otherwise on Darwin

#include <QtCore/QString>

namespace MainBundle {

// Whether the program runs from an application bundle, a folder whose name
// ends in ".app"; a tool run from a shell does not. Needs an autorelease pool.
bool isApplication();
// Empty for a bundle without one. Needs an autorelease pool.
QString identifier();

} // namespace MainBundle

#endif // MAINBUNDLE_H
