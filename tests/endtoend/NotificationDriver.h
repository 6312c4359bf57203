// Reads and clicks the panels the notification centre's stand-in shows over
// GNUstep, from Qt's event loop, as a person at the screen would click them.
#ifndef NOTIFICATIONDRIVER_H
#define NOTIFICATIONDRIVER_H

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <vector>

namespace notificationdriver {

// A notification on screen, as its panel shows it.
struct ShownNotification
{
    QString title;
    QString body;
    QStringList buttons; // its actions' buttons, left to right
    QRect frame; // on the screen, in Qt's coordinates
};

// The notifications shown now, top first.
std::vector<ShownNotification> shownNotifications();

// Clicks the button of that title on the panel of the notification of that
// title, as the window server delivers a click: the click reaches the button
// as Qt's loop serves GNUstep's events. False when no such panel or button
// shows.
bool clickButton(const QString &notificationTitle, const QString &buttonTitle);

} // namespace notificationdriver

#endif // NOTIFICATIONDRIVER_H
