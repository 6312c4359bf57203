// Application chrome and full-screen windows.
#include "Commands.h"

#include "CocoaFullScreen.h"
#include "CocoaFullScreenDelegate.h"
#include "CocoaSimulation.h"
#include "CocoaUtils.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QMainWindow>

namespace {

QString fromUnits(const std::u16string &units) { return QString::fromStdU16String(units); }

const char *onOff(bool on) { return on ? "on" : "off"; }

// The machine's applications: one with an icon of its own, one without.
void installApplications()
{
    CocoaSimulation::Icon paint;
    paint.width = 64;
    paint.height = 64;
    paint.argb = 0xffd03030;
    CocoaSimulation::installApplication(u"Voskar Paint", u"/Applications/Voskar Paint.app", paint);
    CocoaSimulation::installApplication(u"Voskar Notes", u"/Applications/Voskar Notes.app", std::nullopt);
}

int writeIcon(const QStringList &arguments, QTextStream &out)
{
    if (arguments.size() != 2) {
        out << "usage: icon NAME OUT.png\n";
        return 2;
    }
    installApplications();
    const QPixmap icon = CocoaUtils::iconForAppNamed(arguments.at(0));
    if (icon.isNull()) {
        out << "no icon for \"" << arguments.at(0) << "\"\n";
        return 1;
    }
    out << "icon for \"" << arguments.at(0) << "\": " << icon.width() << " x " << icon.height() << " pixels\n";
    if (!icon.save(arguments.at(1), "PNG")) {
        out << "could not write " << arguments.at(1) << '\n';
        return 1;
    }
    out << "written to " << arguments.at(1) << '\n';
    return 0;
}

// The main menu of a typical host: the application menu with a services
// submenu, then a file menu.
void buildMainMenu()
{
    NSMenu *services = CocoaSimulation::createMenu(u"Services");
    CocoaSimulation::addMenuItem(services, u"Mail");
    CocoaSimulation::addMenuItem(services, u"Notes");
    NSMenu *application = CocoaSimulation::createMenu(u"Voskar");
    for (const char16_t *title : {u"About Voskar", u"Preferences\u2026"})
        CocoaSimulation::addMenuItem(application, title);
    CocoaSimulation::addMenuItem(application, u"Services", services);
    for (const char16_t *title : {u"Hide Voskar", u"Quit Voskar"})
        CocoaSimulation::addMenuItem(application, title);
    NSMenu *file = CocoaSimulation::createMenu(u"File");
    CocoaSimulation::addMenuItem(file, u"Open\u2026");
    NSMenu *main = CocoaSimulation::createMenu(u"Main Menu");
    CocoaSimulation::addMenuItem(main, u"Voskar", application);
    CocoaSimulation::addMenuItem(main, u"File", file);
    CocoaSimulation::setMainMenu(main);
}

void printMenu(QTextStream &out, const NSMenu *menu, int depth)
{
    const QString indent(depth * 2, QLatin1Char(' '));
    out << indent << fromUnits(CocoaSimulation::menuTitle(menu)) << " (automatic enabling "
        << onOff(CocoaSimulation::menuAutoenablesItems(menu)) << ")\n";
    for (const NSMenuItem *item : CocoaSimulation::menuItems(menu)) {
        out << indent << "  " << fromUnits(CocoaSimulation::menuItemTitle(item)).leftJustified(24)
            << (CocoaSimulation::menuItemEnabled(item) ? "enabled" : "disabled") << '\n';
        if (const NSMenu *submenu = CocoaSimulation::menuItemSubmenu(item))
            printMenu(out, submenu, depth + 2);
    }
}

int setMenu(const QStringList &arguments, QTextStream &out)
{
    const QString choice = arguments.value(0);
    if (choice != QLatin1String("enable") && choice != QLatin1String("disable")) {
        out << "usage: menu enable|disable\n";
        return 2;
    }
    buildMainMenu();
    CocoaUtils::setAppMenuEnabled(choice == QLatin1String("enable"));
    printMenu(out, CocoaSimulation::mainMenu(), 0);
    return 0;
}

int setMenuBar(const QStringList &arguments, QTextStream &out)
{
    const QString choice = arguments.value(0);
    if (choice != QLatin1String("show") && choice != QLatin1String("hide")) {
        out << "usage: menubar show|hide\n";
        return 2;
    }
    out << "menu bar before: " << (CocoaSimulation::isMenuBarVisible() ? "visible" : "hidden") << '\n';
    CocoaUtils::setMenuBarVisible(choice == QLatin1String("show"));
    out << "menu bar after:  " << (CocoaSimulation::isMenuBarVisible() ? "visible" : "hidden") << '\n';
    return 0;
}

int activate(const QStringList &arguments, QTextStream &out)
{
    const QString choice = arguments.value(0, QStringLiteral("ignore"));
    if (choice != QLatin1String("ignore") && choice != QLatin1String("polite")) {
        out << "usage: activate [ignore|polite]\n";
        return 2;
    }
    CocoaSimulation::setAnotherApplicationActive(true);
    const bool ignore = choice == QLatin1String("ignore");
    out << "another application is frontmost; activating " << (ignore ? "ignoring" : "not ignoring")
        << " other applications\n";
    CocoaUtils::activateAppIgnoringOtherApps(ignore);
    out << "application active: " << (CocoaSimulation::isApplicationActive() ? "yes" : "no") << '\n';
    return 0;
}

class PrintingDelegate : public CocoaFullScreenDelegate
{
public:
    explicit PrintingDelegate(QTextStream &out) : m_out(out) { }

    void fullScreenChanged(bool isFullScreen) override
    {
        m_out << "  delegate heard: " << (isFullScreen ? "entered" : "left") << " full screen\n";
    }

private:
    QTextStream &m_out;
};

int fullScreen(const QStringList &, QTextStream &out)
{
    QMainWindow window;
    const std::uintptr_t winId = window.winId();
    CocoaSimulation::attachView(winId);
    CocoaSimulation::presetCollectionBehavior(winId, 1); // "can join all spaces", set earlier by the host
    PrintingDelegate delegate(out);

    out << "collection behaviour before setup: " << CocoaSimulation::collectionBehavior(winId) << '\n';
    CocoaFullScreen::setupWindow(&window);
    out << "collection behaviour after setup:  " << CocoaSimulation::collectionBehavior(winId) << '\n';
    for (int toggle = 1; toggle <= 2; ++toggle) {
        out << "toggle " << toggle << ":\n";
        CocoaFullScreen::toggleFullScreen(&window);
        out << "  window in full screen: " << (CocoaSimulation::isFullScreen(winId) ? "yes" : "no") << '\n';
    }
    return 0;
}

} // namespace

void addWindowCommands(CommandTable &table)
{
    table.push_back({QStringLiteral("icon"), QStringLiteral("NAME OUT.png"),
                     QStringLiteral("an application's icon as PNG (\"Voskar Paint\", \"Voskar Notes\", any)"),
                     writeIcon});
    table.push_back({QStringLiteral("menu"), QStringLiteral("enable|disable"),
                     QStringLiteral("the application menu, then the main menu's state"), setMenu});
    table.push_back(
        {QStringLiteral("menubar"), QStringLiteral("show|hide"), QStringLiteral("the menu bar"), setMenuBar});
    table.push_back({QStringLiteral("activate"), QStringLiteral("[ignore|polite]"),
                     QStringLiteral("activation while another application is frontmost"), activate});
    table.push_back({QStringLiteral("fullscreen"), QString(),
                     QStringLiteral("a main window set up and toggled twice, with a delegate"), fullScreen});
}
