// The Open Recent menu's items, named and drawn as the Finder shows their
// files. Only the names and the icon come from the platform; which entries
// show and how collisions are told apart is decided here.
// The native services before Qt's headers, as Qt 5 on macOS needs them.
#include "CocoaApplication.h"
#include "CocoaFileManager.h"
#include "CocoaRuntime.h"

#include "RecentMenuItems.h"

#include "CocoaImage.h"
#include "CocoaString.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace {

// The Finder's name for the item, or its file name where the platform has
// none. Needs an autorelease pool.
QString displayNameOf(const QString &path)
{
    QString name;
    if (CFStringRef nativePath = CocoaString::toCFStringRef(path)) {
        NSString *shown = objc::displayNameAtPath(objc::NSFileManager_defaultManager(), objc::bridge(nativePath));
        name = CocoaString::toQString(objc::bridge(shown));
        CFRelease(nativePath);
    }
    return name.isEmpty() ? QFileInfo(path).fileName() : name;
}

// Needs an autorelease pool.
QIcon iconOf(const QString &path)
{
    CFStringRef nativePath = CocoaString::toCFStringRef(path);
    if (!nativePath)
        return QIcon();
    NSImage *icon = objc::iconForFile(objc::NSWorkspace_sharedWorkspace(), objc::bridge(nativePath));
    CFRelease(nativePath);
    return CocoaImage::toQIcon(icon);
}

QString folderOf(const QString &path) { return QFileInfo(path).absolutePath(); }

QString withFolder(const QString &name, const QString &folder)
{
    return name + QLatin1Char(' ') + QChar(0x2014) + QLatin1Char(' ') + folder;
}

// Gives the items whose titles collide the title made for them, leaving the
// others alone.
template<typename Title>
void tellApart(QVector<Documents::RecentMenuItem> &items, Title title)
{
    QStringList titles;
    for (const Documents::RecentMenuItem &item : items)
        titles << item.title;
    for (int i = 0; i < items.size(); ++i) {
        if (titles.count(titles.at(i)) > 1)
            items[i].title = title(i);
    }
}

} // namespace

QVector<Documents::RecentMenuItem> Documents::recentMenuItems(const QStringList &paths)
{
    QVector<RecentMenuItem> items;
    QStringList names;
    for (const QString &path : paths) {
        // The platform's own menu leaves out what it no longer finds.
        if (!QFileInfo::exists(path))
            continue;
        names << displayNameOf(path);
        items.push_back(RecentMenuItem{path, names.last(), iconOf(path)});
    }
    // By the folder's name, then by its place; in one folder, two names the
    // Finder shows alike (their extensions hidden) by the files' own names.
    const auto folder = [&](int i) { return folderOf(items.at(i).path); };
    tellApart(items, [&](int i) { return withFolder(names.at(i), displayNameOf(folder(i))); });
    tellApart(items, [&](int i) { return withFolder(names.at(i), QDir::toNativeSeparators(folder(i))); });
    tellApart(items, [&](int i) {
        return withFolder(QFileInfo(items.at(i).path).fileName(), QDir::toNativeSeparators(folder(i)));
    });
    return items;
}
