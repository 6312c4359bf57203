// Application chrome and full-screen windows.
#include "Commands.h"

#include "CocoaFullScreen.h"
#include "CocoaFullScreenDelegate.h"
#include "CocoaUtils.h"
#include "Machine.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPixmap>
#include <QtWidgets/QMainWindow>

namespace {

// Keeps three states apart: no value means the state could not be read, while a value of false is
// an answer and gives the `no` text. The first test asks whether there is a value, the second what
// it is.
template<typename T>
QString known(const std::optional<T> &value, const char *yes, const char *no)
{
    return !value ? QStringLiteral("not visible from here") : QLatin1String(*value ? yes : no);
}

// Returns 1 both when there is no icon and when the file cannot be written; main() keeps 2 for
// usage errors.
int writeIcon(const Arguments &arguments, QTextStream &out)
{
    const QString name = arguments.positional(QStringLiteral("NAME"));
    const QString file = arguments.positional(QStringLiteral("OUT.png"));
    Machine::installApplications();
    const QPixmap icon = CocoaUtils::iconForAppNamed(name);
    if (icon.isNull()) {
        out << "no icon for \"" << name << "\"\n";
        return 1;
    }
    out << "icon for \"" << name << "\": " << icon.width() << " x " << icon.height() << " pixels\n";
    // The format is named, so the file is a PNG whatever its suffix.
    if (!icon.save(file, "PNG")) {
        out << "could not write " << file << '\n';
        return 1;
    }
    out << "written to " << file << '\n';
    return 0;
}

int setMenu(const Arguments &arguments, QTextStream &out)
{
    // One string serves as the argument's name and as the list of accepted words. It must match
    // the usage text given in addWindowCommands().
    const QString choices = QStringLiteral("enable|disable");
    const QString choice = Check::choice(choices, arguments.positional(choices));
    // The menu is built first, so that there is one for the setting to act on and for
    // printMainMenu() to show.
    Machine::buildMainMenu();
    CocoaUtils::setAppMenuEnabled(choice == QLatin1String("enable"));
    out << "the platform is told to " << choice << " the application menu\n";
    Machine::printMainMenu(out);
    return 0;
}

int setMenuBar(const Arguments &arguments, QTextStream &out)
{
    const QString choices = QStringLiteral("show|hide");
    const QString choice = Check::choice(choices, arguments.positional(choices));
    // Read once before and once after the call, so the output shows whether the call changed
    // anything.
    out << "menu bar before: " << known(Machine::isMenuBarVisible(), "visible", "hidden") << '\n';
    CocoaUtils::setMenuBarVisible(choice == QLatin1String("show"));
    out << "menu bar after:  " << known(Machine::isMenuBarVisible(), "visible", "hidden") << '\n';
    return 0;
}

int activate(const Arguments &arguments, QTextStream &out)
{
    const QString choices = QStringLiteral("ignore|polite");
    // The argument is optional, and "ignore" stands in when it is left out. The brackets of the
    // usage text are not part of the name looked up here.
    const QString choice = Check::choice(choices, arguments.positional(choices, QStringLiteral("ignore")));
    // The choice matters only while another application is active: a polite activation does not
    // take the front from it, one that ignores others does.
    Machine::makeAnotherApplicationFrontmost();
    const bool ignore = choice == QLatin1String("ignore");
    out << "another application is frontmost; activating " << (ignore ? "ignoring" : "not ignoring")
        << " other applications\n";
    CocoaUtils::activateAppIgnoringOtherApps(ignore);
    out << "application active: " << known(Machine::isApplicationActive(), "yes", "no") << '\n';
    return 0;
}

// Subscribes through the base class for as long as it lives. It keeps only a reference to the
// stream, which must outlive it.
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

// Prints the raw bit mask in decimal. Zero is a value like others and prints as 0, unlike a mask
// that could not be read.
QString behaviourText(const std::optional<NSUInteger> &behaviour)
{
    return behaviour ? QString::number(*behaviour) : QStringLiteral("not visible from here");
}

int fullScreen(const Arguments &, QTextStream &out)
{
    QMainWindow window;
    // The window is never shown here; asking for its id makes Qt create the native window.
    // CocoaFullScreen finds its native view through the same id.
    const std::uintptr_t winId = window.winId();
    Machine::attachWindow(winId);
    // Made before the first toggle so that it hears both changes, and declared after the window so
    // that it is destroyed, and unsubscribed, before it.
    PrintingDelegate delegate(out);

    out << "collection behaviour before setup: " << behaviourText(Machine::collectionBehavior(winId)) << '\n';
    CocoaFullScreen::setupWindow(&window);
    // NSWindowCollectionBehaviorFullScreenPrimary is 1 << 7, so a mask holding just that flag
    // prints as 128.
    out << "collection behaviour after setup:  " << behaviourText(Machine::collectionBehavior(winId)) << '\n';
    // Two toggles cover both directions: from a normal window the first enters full screen and the
    // second leaves it.
    for (int toggle = 1; toggle <= 2; ++toggle) {
        out << "toggle " << toggle << ":\n";
        CocoaFullScreen::toggleFullScreen(&window);
        // The platform posts the notifications from its event loop.
        QCoreApplication::processEvents();
        out << "  window in full screen: " << known(Machine::isFullScreen(winId), "yes", "no") << '\n';
    }
    return 0;
}

} // namespace

void addWindowCommands(CommandTable &table)
{
    // The usage text names the two arguments exactly as writeIcon() asks for them; change them
    // together.
    table.push_back({QStringLiteral("icon"), QStringLiteral("NAME OUT.png"),
                     QStringLiteral("an application's icon as PNG (") + Machine::applicationsHelp() + QLatin1Char(')'),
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
