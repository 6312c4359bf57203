// The items of an Open Recent menu: which recent documents it shows, and
// the text and icon of each.
#ifndef RECENTMENUITEMS_H
#define RECENTMENUITEMS_H

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <QtGui/QIcon>

namespace Documents {

struct RecentMenuItem
{
    QString path;
    QString title; // as shown, before any escaping for the menu
    QIcon icon;
};

// One item for each path whose file is on disk, in the list's order, titled
// with the file's display name, or with its folder too where names collide.
// Needs an autorelease pool.
QVector<RecentMenuItem> recentMenuItems(const QStringList &paths);

} // namespace Documents

#endif // RECENTMENUITEMS_H
