// The simulation's control interface with Qt's text types, for a host's
// tests: include this instead of CocoaSimulation.h. Every control that takes
// text as std::u16string also takes a QString (or anything that converts to
// one, such as a string literal) and a list of them as a QStringList; what
// comes back as std::u16string converts with toQString().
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

inline std::u16string toUnits(const QString &text)
{
    return std::u16string(reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size()));
}

inline std::vector<std::u16string> toUnits(const QStringList &texts)
{
    std::vector<std::u16string> units;
    units.reserve(std::size_t(texts.size()));
    for (const QString &text : texts)
        units.push_back(toUnits(text));
    return units;
}

inline QString toQString(const std::u16string &units)
{
    return QString(reinterpret_cast<const QChar *>(units.data()), int(units.size()));
}

inline QStringList toQStringList(const std::vector<std::u16string> &units)
{
    QStringList texts;
    for (const std::u16string &text : units)
        texts << toQString(text);
    return texts;
}

// The overloads below take part only for arguments that become a QString
// (or a QStringList) and not a std::u16string (or a vector of them), so that
// u"..." literals and braced lists still choose the std::u16string controls.
template<typename T>
using IfQtText = std::enable_if_t<
    std::is_convertible<const T &, QString>::value && !std::is_convertible<const T &, std::u16string>::value, int>;
template<typename T>
using IfQtTextList = std::enable_if_t<std::is_convertible<const T &, QStringList>::value
                                          && !std::is_convertible<const T &, std::vector<std::u16string>>::value,
                                      int>;

// Text and data.
template<typename T, IfQtText<T> = 0>
CFStringRef createString(const T &text, Storage storage = Storage::Direct)
{
    return createString(toUnits(QString(text)), storage);
}

// System facts.
template<typename T, IfQtTextList<T> = 0>
void setAppleLanguages(const T &languages)
{
    setAppleLanguages(toUnits(QStringList(languages)));
}

// The application and the workspace.
template<typename T, IfQtText<T> = 0>
NSMenu *createMenu(const T &title)
{
    return createMenu(toUnits(QString(title)));
}

template<typename T, IfQtText<T> = 0>
NSMenuItem *addMenuItem(NSMenu *menu, const T &title, NSMenu *submenu = nullptr)
{
    return addMenuItem(menu, toUnits(QString(title)), submenu);
}

inline void installApplication(const QString &name, const QString &path, std::optional<Icon> icon)
{
    installApplication(toUnits(name), toUnits(path), icon);
}

// Recent documents and bookmarks.
inline QStringList recentDocumentPaths()
{
    QStringList paths;
    for (const RecentDocument &entry : recentDocumentList())
        paths << toQString(entry.path);
    return paths;
}

// Entries noted as the framework notes them, with the directory flag set.
template<typename T, IfQtTextList<T> = 0>
void presetRecentDocumentList(const T &paths)
{
    std::vector<RecentDocument> list;
    for (const QString &path : QStringList(paths))
        list.push_back(RecentDocument{toUnits(path), true});
    presetRecentDocumentList(list);
}

template<typename T, typename U, IfQtText<T> = 0, IfQtText<U> = 0>
void moveBookmarkedItem(const T &from, const U &to)
{
    moveBookmarkedItem(toUnits(QString(from)), toUnits(QString(to)));
}

template<typename T, IfQtText<T> = 0>
void setBookmarkStale(const T &path, bool stale)
{
    setBookmarkStale(toUnits(QString(path)), stale);
}

template<typename T, IfQtText<T> = 0>
void setSecurityScopedAccessRefused(const T &path, bool refused)
{
    setSecurityScopedAccessRefused(toUnits(QString(path)), refused);
}

template<typename T, IfQtText<T> = 0>
SecurityScopeCounts securityScopeCounts(const T &path)
{
    return securityScopeCounts(toUnits(QString(path)));
}

// Open panels.
template<typename T, IfQtTextList<T> = 0>
void setOpenPanelResponse(NSInteger result, const T &paths)
{
    setOpenPanelResponse(result, toUnits(QStringList(paths)));
}

template<typename T, IfQtTextList<T> = 0>
void confirmOpenPanel(const T &paths)
{
    confirmOpenPanel(toUnits(QStringList(paths)));
}

template<typename T, IfQtTextList<T> = 0>
void queueOpenPanelResponse(NSInteger result, const T &paths)
{
    queueOpenPanelResponse(result, toUnits(QStringList(paths)));
}

template<typename T, IfQtTextList<T> = 0>
void queueOpenPanelConfirmation(const T &paths)
{
    queueOpenPanelConfirmation(toUnits(QStringList(paths)));
}

} // namespace CocoaSimulation

#endif // COCOASIMULATIONQT_H
