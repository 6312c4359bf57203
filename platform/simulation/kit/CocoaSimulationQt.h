/// \file
/// The simulation's control interface with Qt's text types, for a host's
/// tests: include this instead of CocoaSimulation.h.
///
/// Every control that takes text as std::u16string also takes a QString (or
/// anything that converts to one, such as a string literal), and a list of
/// them as a QStringList; what comes back as std::u16string converts with
/// toQString().
///
/// \ingroup testkit
#ifndef COCOASIMULATIONQT_H
#define COCOASIMULATIONQT_H

#include "CocoaSimulation.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace CocoaSimulation {

/// The UTF-16 code units of a text.
inline std::u16string toUnits(const QString &text)
{
    return std::u16string(reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size()));
}

/// The UTF-16 code units of each text, in order.
inline std::vector<std::u16string> toUnits(const QStringList &texts)
{
    std::vector<std::u16string> units;
    units.reserve(std::size_t(texts.size()));
    for (const QString &text : texts)
        units.push_back(toUnits(text));
    return units;
}

/// A text of UTF-16 code units.
inline QString toQString(const std::u16string &units)
{
    return QString(reinterpret_cast<const QChar *>(units.data()), int(units.size()));
}

/// A text of each list of UTF-16 code units, in order.
inline QStringList toQStringList(const std::vector<std::u16string> &units)
{
    QStringList texts;
    for (const std::u16string &text : units)
        texts << toQString(text);
    return texts;
}

/// Takes part in overload resolution only for arguments that become a QString
/// and not a std::u16string, so that u"..." literals still choose the
/// std::u16string controls.
template<typename T>
using IfQtText = std::enable_if_t<
    std::is_convertible<const T &, QString>::value && !std::is_convertible<const T &, std::u16string>::value, int>;
/// Takes part only for arguments that become a QStringList and not a vector of
/// std::u16string, so that braced lists still choose the std::u16string
/// controls.
template<typename T>
using IfQtTextList = std::enable_if_t<std::is_convertible<const T &, QStringList>::value
                                          && !std::is_convertible<const T &, std::vector<std::u16string>>::value,
                                      int>;

// Text and data.
/// createString() with a Qt text.
template<typename T, IfQtText<T> = 0>
CFStringRef createString(const T &text, Storage storage = Storage::Direct)
{
    return createString(toUnits(QString(text)), storage);
}

// System facts.
/// setAppleLanguages() with a QStringList.
template<typename T, IfQtTextList<T> = 0>
void setAppleLanguages(const T &languages)
{
    setAppleLanguages(toUnits(QStringList(languages)));
}

// The application and the workspace.
/// createMenu() with a Qt text.
template<typename T, IfQtText<T> = 0>
NSMenu *createMenu(const T &title)
{
    return createMenu(toUnits(QString(title)));
}

/// addMenuItem() with a Qt text.
template<typename T, IfQtText<T> = 0>
NSMenuItem *addMenuItem(NSMenu *menu, const T &title, NSMenu *submenu = nullptr)
{
    return addMenuItem(menu, toUnits(QString(title)), submenu);
}

/// installApplication() with Qt texts.
template<typename T, typename U, IfQtText<T> = 0, IfQtText<U> = 0>
void installApplication(const T &name, const U &path, std::optional<Icon> icon)
{
    installApplication(toUnits(QString(name)), toUnits(QString(path)), icon);
}

/// setFileIcon() with a Qt text.
template<typename T, IfQtText<T> = 0>
void setFileIcon(const T &path, std::optional<Icon> icon)
{
    setFileIcon(toUnits(QString(path)), icon);
}

// The file manager.
/// setFileDisplayName() with Qt texts.
template<typename T, typename U, IfQtText<T> = 0, IfQtText<U> = 0>
void setFileDisplayName(const T &path, const U &name)
{
    setFileDisplayName(toUnits(QString(path)), toUnits(QString(name)));
}

// Recent documents and bookmarks.
/// The paths of recentDocumentList(), newest first.
inline QStringList recentDocumentPaths()
{
    QStringList paths;
    for (const RecentDocument &entry : recentDocumentList())
        paths << toQString(entry.path);
    return paths;
}

/// presetRecentDocumentList() with paths, newest first, noted as the
/// framework notes them: with the directory flag set.
template<typename T, IfQtTextList<T> = 0>
void presetRecentDocumentList(const T &paths)
{
    std::vector<RecentDocument> list;
    for (const QString &path : QStringList(paths))
        list.push_back(RecentDocument{toUnits(path), true});
    presetRecentDocumentList(list);
}

/// moveBookmarkedItem() with Qt texts.
template<typename T, typename U, IfQtText<T> = 0, IfQtText<U> = 0>
void moveBookmarkedItem(const T &from, const U &to)
{
    moveBookmarkedItem(toUnits(QString(from)), toUnits(QString(to)));
}

/// removeBookmarkedItem() with a Qt text.
template<typename T, IfQtText<T> = 0>
void removeBookmarkedItem(const T &path)
{
    removeBookmarkedItem(toUnits(QString(path)));
}

/// setBookmarkStale() with a Qt text.
template<typename T, IfQtText<T> = 0>
void setBookmarkStale(const T &path, bool stale)
{
    setBookmarkStale(toUnits(QString(path)), stale);
}

/// setSecurityScopedAccessRefused() with a Qt text.
template<typename T, IfQtText<T> = 0>
void setSecurityScopedAccessRefused(const T &path, bool refused)
{
    setSecurityScopedAccessRefused(toUnits(QString(path)), refused);
}

/// securityScopeCounts() with a Qt text.
template<typename T, IfQtText<T> = 0>
SecurityScopeCounts securityScopeCounts(const T &path)
{
    return securityScopeCounts(toUnits(QString(path)));
}

// Open panels.
/// setOpenPanelResponse() with a QStringList.
template<typename T, IfQtTextList<T> = 0>
void setOpenPanelResponse(NSInteger result, const T &paths)
{
    setOpenPanelResponse(result, toUnits(QStringList(paths)));
}

/// confirmOpenPanel() with a QStringList.
template<typename T, IfQtTextList<T> = 0>
void confirmOpenPanel(const T &paths)
{
    confirmOpenPanel(toUnits(QStringList(paths)));
}

/// queueOpenPanelResponse() with a QStringList.
template<typename T, IfQtTextList<T> = 0>
void queueOpenPanelResponse(NSInteger result, const T &paths)
{
    queueOpenPanelResponse(result, toUnits(QStringList(paths)));
}

/// queueOpenPanelConfirmation() with a QStringList.
template<typename T, IfQtTextList<T> = 0>
void queueOpenPanelConfirmation(const T &paths)
{
    queueOpenPanelConfirmation(toUnits(QStringList(paths)));
}

// Notifications.
/// setMainBundle() with Qt texts.
template<typename T, typename U, IfQtText<T> = 0, IfQtText<U> = 0>
void setMainBundle(const T &identifier, const U &path)
{
    setMainBundle(toUnits(QString(identifier)), toUnits(QString(path)));
}

/// clickNotification() with a Qt text.
template<typename T, IfQtText<T> = 0>
bool clickNotification(const T &identifier)
{
    return clickNotification(toUnits(QString(identifier)));
}

/// chooseNotificationAction() with Qt texts.
template<typename T, typename U, IfQtText<T> = 0, IfQtText<U> = 0>
bool chooseNotificationAction(const T &identifier, const U &action)
{
    return chooseNotificationAction(toUnits(QString(identifier)), toUnits(QString(action)));
}

/// replyToNotification() with Qt texts.
template<typename T, typename U, typename V, IfQtText<T> = 0, IfQtText<U> = 0, IfQtText<V> = 0>
bool replyToNotification(const T &identifier, const U &action, const V &text)
{
    return replyToNotification(toUnits(QString(identifier)), toUnits(QString(action)), toUnits(QString(text)));
}

/// dismissNotification() with a Qt text.
template<typename T, IfQtText<T> = 0>
bool dismissNotification(const T &identifier)
{
    return dismissNotification(toUnits(QString(identifier)));
}

} // namespace CocoaSimulation

#endif // COCOASIMULATIONQT_H
