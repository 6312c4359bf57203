// The example's machine over the simulated platform: every use of the
// simulation's control interface, and of the native services it exports.
#include "Machine.h"

#include "Arguments.h"
#include "CocoaDocuments.h"
#include "CocoaRuntime.h"
#include "CocoaSimulation.h"
#include "CocoaString.h"
#include "CocoaText.h"

namespace {

// Both types hold UTF-16, so titles pass through unchanged, including characters beyond the basic
// plane.
QString fromUnits(const std::u16string &units) { return QString::fromStdU16String(units); }

// Adds quotes without escaping; a line break inside the text would be printed as one.
QString shown(const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

QString shownList(const QStringList &items)
{
    QStringList quoted;
    for (const QString &item : items)
        quoted << shown(item);
    // An empty list gives the word "none", so the line that shows it never ends blank.
    return quoted.isEmpty() ? QStringLiteral("none") : quoted.join(QLatin1String(", "));
}

const char *onOff(bool on) { return on ? "on" : "off"; }

const char *yesNo(bool yes) { return yes ? "YES" : "NO"; }

// The example's own copy of the release text, from which kernelRelease() answers. Its starting
// value has to agree with the simulation's default and with the default named in optionsHelp().
QString kernelReleaseText = QStringLiteral("14.5.0");

// `depth` counts steps of two spaces. A title stands at its depth, its items one step further in
// and a submenu's title two steps in: for the main menu that is columns 0, 2 and 4, and the items
// of that submenu start at column 6.
void printMenu(QTextStream &out, const NSMenu *menu, int depth)
{
    const QString indent(depth * 2, QLatin1Char(' '));
    out << indent << fromUnits(CocoaSimulation::menuTitle(menu)) << " (automatic enabling "
        << onOff(CocoaSimulation::menuAutoenablesItems(menu)) << ")\n";
    for (const NSMenuItem *item : CocoaSimulation::menuItems(menu)) {
        // Padding to 24 characters lines up the states; a longer title is not cut and pushes its
        // state to the right.
        out << indent << "  " << fromUnits(CocoaSimulation::menuItemTitle(item)).leftJustified(24)
            << (CocoaSimulation::menuItemEnabled(item) ? "enabled" : "disabled") << '\n';
        // An item without a submenu ends the recursion, so the menus must form a tree: one that
        // contained itself would never finish printing.
        if (const NSMenu *submenu = CocoaSimulation::menuItemSubmenu(item))
            printMenu(out, submenu, depth + 2);
    }
}

} // namespace

namespace Machine {

QString platformName() { return QStringLiteral("the simulated platform"); }

bool isSimulated() { return true; }

QString optionsHelp()
{
    return QStringLiteral("options (the simulated machine):\n"
                          "  --kernel-release TEXT   the kernel's release text (default 14.5.0); any text is\n"
                          "                          taken, as the platform would report it\n"
                          "  --languages LIST        preferred languages, comma-separated, most preferred\n"
                          "                          first (default en-US); an empty LIST means none\n"
                          "  --no-languages          no preferred-language setting at all\n");
}

void setKernelRelease(const QString &text)
{
    // Both copies are written together; changing just one would make the example report a release
    // that the framework does not see.
    kernelReleaseText = text;
    CocoaSimulation::setKernelRelease(text.toStdString());
}

// An empty list is still a setting, one that names no language. That differs from
// removePreferredLanguages(), after which there is no setting at all.
void setPreferredLanguages(const QStringList &languages)
{
    std::vector<std::u16string> units;
    for (const QString &language : languages)
        units.push_back(language.toStdU16String());
    CocoaSimulation::setAppleLanguages(units);
}

void removePreferredLanguages() { CocoaSimulation::removeAppleLanguages(); }

std::optional<QString> kernelRelease() { return kernelReleaseText; }

// Releases what was autoreleased while no scope of the host was open; objects inside an open
// CocoaAutoReleasePool are released when that scope ends.
void endOfEvent() { CocoaSimulation::drainEventLoopPool(); }

std::optional<int> liveObjectCount() { return CocoaSimulation::liveObjectCount(); }

void makeAutoreleasedObject(const char *label)
{
    const NSStringEncoding utf8 = 4;
    // A string made by this class method comes autoreleased, so it belongs to the innermost open
    // scope and must not be released here. The result is dropped on purpose: the object exists to
    // be counted.
    objc::NSString_stringWithCString_encoding(label, utf8);
}

// Clearing after enabling discards what an earlier recording left behind, so the journal starts
// out empty.
void recordCalls()
{
    CocoaSimulation::setJournalEnabled(true);
    CocoaSimulation::clearJournal();
}

// Prints the calls in the order they are held and then empties the journal. Calls that `only`
// filters out are therefore lost as well and cannot be printed by a second call with another
// filter.
void printCalls(QTextStream &out, const char *only)
{
    for (const CocoaSimulation::Call &call : CocoaSimulation::journal()) {
        // A null `only` lets everything through; otherwise it may stand anywhere in the name and
        // upper and lower case count.
        if (only && call.name.find(only) == std::string::npos)
            continue;
        out << "    " << QString::fromStdString(call.name);
        for (const std::string &argument : call.arguments)
            out << ' ' << QString::fromStdString(argument);
        out << '\n';
    }
    CocoaSimulation::clearJournal();
}

// The array must not be null and must hold strings, because the cast below does not check its
// elements. The optional is filled even for an empty array, which means "read, and without
// entries".
std::optional<QStringList> stringsOf(NSArray *array)
{
    QStringList strings;
    for (NSUInteger i = 0; i < objc::count(array); ++i)
        strings << CocoaString::toQString(objc::bridge(static_cast<NSString *>(objc::objectAtIndex(array, i))));
    return strings;
}

void answerOpenPanel(bool cancel, std::optional<NSInteger> result, const QStringList &paths)
{
    std::vector<std::u16string> units;
    for (const QString &path : paths)
        units.push_back(path.toStdU16String());
    // A cancel takes precedence, and the result and paths are then ignored. Without a cancel, a
    // missing result counts as 1, the code for OK.
    if (cancel)
        CocoaSimulation::cancelOpenPanel();
    else
        CocoaSimulation::setOpenPanelResponse(result.value_or(1), units);
}

void printOpenPanel(QTextStream &out)
{
    // The settings are held by value, so the lines below describe one state of the panel. Those
    // that are optional tell "never set" from "set to something empty".
    const CocoaSimulation::OpenPanelSettings panel = CocoaSimulation::lastOpenPanel();
    out << "panel settings:\n";
    out << "  title:                     " << (panel.title ? shown(fromUnits(*panel.title)) : QStringLiteral("not set"))
        << '\n';
    const QLatin1String kind(panel.directoryURLIsDirectory ? " (folder)" : " (file)");
    out << "  directory URL:             "
        << (panel.directory ? shown(fromUnits(*panel.directory)) + kind : QStringLiteral("not set")) << '\n';
    // The fallback to an empty list serves just the loop. The line printed below still asks the
    // optional itself, so unset types read "not set (no restriction)" and a list set to empty
    // reads "none".
    QStringList allowed;
    for (const std::u16string &type : panel.allowedFileTypes.value_or(std::vector<std::u16string>()))
        allowed << fromUnits(type);
    out << "  allowed file types:        "
        << (panel.allowedFileTypes ? shownList(allowed) : QStringLiteral("not set (no restriction)")) << '\n';
    out << "  allows multiple selection: " << yesNo(panel.allowsMultipleSelection) << '\n';
    out << "  can choose directories:    " << yesNo(panel.canChooseDirectories) << '\n';
    out << "  can choose files:          " << yesNo(panel.canChooseFiles) << '\n';
    out << "  resolves aliases:          " << yesNo(panel.resolvesAliases) << '\n';
    out << "  modal runs:                " << panel.modalRuns << ", ordered out: " << (panel.orderedOut ? "yes" : "no")
        << '\n';
}

std::optional<quint64> recentDocumentsMaximum()
{
    // Asks the platform's shared controller and not the framework's, so the recent command shows
    // what actually arrived there.
    return objc::maximumRecentDocumentCount(objc::NSDocumentController_sharedDocumentController());
}

void refuseSecurityScopedAccess(const QString &path)
{
    // The flag is never taken back here, so the refusal lasts beyond the call.
    CocoaSimulation::setSecurityScopedAccessRefused(path.toStdU16String(), true);
}

std::optional<int> outstandingAccesses(const QString &path)
{
    // Asks the simulation for this one path, so accesses to other paths do not show up in the
    // number.
    return CocoaSimulation::securityScopeCounts(path.toStdU16String()).outstanding();
}

QString applicationsHelp() { return QStringLiteral("\"Voskar Paint\" has an icon, \"Voskar Notes\" none"); }

void installApplications()
{
    // An opaque icon of 64 by 64 for the first application and no icon for the second, so both
    // outcomes of a search that finds its application can be shown. The names must match those in
    // applicationsHelp().
    CocoaSimulation::Icon paint;
    paint.width = 64;
    paint.height = 64;
    paint.argb = 0xffd03030;
    CocoaSimulation::installApplication(u"Voskar Paint", u"/Applications/Voskar Paint.app", paint);
    CocoaSimulation::installApplication(u"Voskar Notes", u"/Applications/Voskar Notes.app", std::nullopt);
}

// The application menu with a services submenu, then a file menu.
void buildMainMenu()
{
    // Menus are built from the inside out, because an item receives its submenu when it is added.
    // Items appear in the order of the calls, which is why the titles before and after Services
    // are added in two separate loops.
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
    // Set last, so that the platform gets the menu complete with its items.
    CocoaSimulation::setMainMenu(main);
}

// Needs a main menu, so buildMainMenu() has to come first.
void printMainMenu(QTextStream &out) { printMenu(out, CocoaSimulation::mainMenu(), 0); }

std::optional<bool> isMenuBarVisible() { return CocoaSimulation::isMenuBarVisible(); }

void makeAnotherApplicationFrontmost() { CocoaSimulation::setAnotherApplicationActive(true); }

std::optional<bool> isApplicationActive() { return CocoaSimulation::isApplicationActive(); }

void attachWindow(std::uintptr_t winId)
{
    // The view is attached first, since the preset applies to the window behind it. The 1 is the
    // flag for "can join all spaces"; as the host's own choice it lets a caller see whether the
    // framework's changes keep it.
    CocoaSimulation::attachView(winId);
    CocoaSimulation::presetCollectionBehavior(winId, 1);
}

std::optional<NSUInteger> collectionBehavior(std::uintptr_t winId)
{
    return CocoaSimulation::collectionBehavior(winId);
}

std::optional<bool> isFullScreen(std::uintptr_t winId) { return CocoaSimulation::isFullScreen(winId); }

void setTimeZone(const QString &zone)
{
    // The simulation reports an unknown zone by returning false, which becomes a usage error here
    // so that the command stops before it prints results for the wrong zone.
    if (!CocoaSimulation::setTimeZone(zone.toStdString()))
        throw UsageError{QStringLiteral("--zone must be a time zone the platform knows (such as Europe/Berlin), not \"")
                         + zone + QLatin1Char('"')};
}

bool absoluteTime(CFDateRef date, double *seconds)
{
    *seconds = CocoaSimulation::absoluteTimeOf(date);
    // The simulation can read its dates, so the answer is always true; the date itself must not be
    // null, which callers check beforehand.
    return true;
}

} // namespace Machine
