// CocoaOpenRecentMenu: the menu rebuilt from the platform's recent documents
// each time it is about to show.
#include "CocoaOpenRecentMenu.h"

#include "CocoaAutoReleasePool.h"
#include "CocoaDocumentController.h"
#include "RecentMenuItems.h"

#include <QAction>
#include <QtWidgets/QMenu>

namespace {

// Deleted later: the item being chosen may be among them.
void empty(QMenu *menu)
{
    for (QAction *action : menu->actions()) {
        menu->removeAction(action);
        if (action->parent() == menu)
            action->deleteLater();
    }
}

// A file's name is shown as it is: an ampersand marks no shortcut.
QString menuText(QString title) { return title.replace(QLatin1Char('&'), QLatin1String("&&")); }

} // namespace

CocoaOpenRecentMenu::CocoaOpenRecentMenu(QMenu *menu) : QObject(menu), m_menu(menu)
{
    if (menu)
        connect(menu, &QMenu::aboutToShow, this, &CocoaOpenRecentMenu::fill);
}

CocoaOpenRecentMenu::~CocoaOpenRecentMenu() = default;

QMenu *CocoaOpenRecentMenu::menu() const { return m_menu; }

void CocoaOpenRecentMenu::fill()
{
    if (!m_menu)
        return;
    QVector<Documents::RecentMenuItem> items;
    {
        CocoaAutoReleasePool pool;
        // The framework's controller is made first, so that the platform
        // keeps asking it for the maximum.
        items = Documents::recentMenuItems(CocoaDocumentController::instance()->recentDocuments());
    }
    empty(m_menu);
    for (const Documents::RecentMenuItem &item : items) {
        QAction *action = m_menu->addAction(item.icon, menuText(item.title));
        action->setData(item.path);
        action->setToolTip(item.path);
        const QString path = item.path;
        connect(action, &QAction::triggered, this, [this, path] { emit documentChosen(path); });
    }
    if (!items.isEmpty())
        m_menu->addSeparator();
    QAction *clear = m_menu->addAction(tr("Clear Menu"));
    clear->setEnabled(!items.isEmpty());
    connect(clear, &QAction::triggered, this, &CocoaOpenRecentMenu::clearList);
}

void CocoaOpenRecentMenu::clearList()
{
    CocoaDocumentController::instance()->clearRecentDocuments();
    fill();
}
