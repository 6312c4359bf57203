/*
 * Answers whether the backend this build tests departs from the real platform on one named point,
 * and leaves a trace in the test's output when it does. A constant table holds an entry for each
 * such point: three texts and a flag for each of three kinds of build. A test or fixture calls
 * platformDiffers(), which finds the entry, reads the one flag that the preprocessor selected, and
 * prints and records the texts if that flag is set. The caller then uses the answer to choose
 * between checking the platform's behaviour and checking what the entry names instead. Nothing
 * here changes after start-up, so calls may come in whatever order the tests need.
 */
#include "PlatformDifferences.h"

#include "VoskarCocoaBackend.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {

// One row of the table, filled by position. The three texts have one type and the three flags
// another, so two values of a group swapped by mistake still compile and only show as a wrong
// message or a wrong answer on some build. A row that ends early gets false for the flags it
// leaves out. The texts are string literals, which live as long as the program, so a row owns
// nothing and can be handed out by reference.
struct Entry
{
    // The key entryFor() searches by. It should occur once in the table: the search stops at the
    // first match, so a second row with the same key would never be read. Where backends depart
    // from the same behaviour in different ways, each way has a key of its own, as
    // DockTileDrawnInTheIconWindow, DockTileNotDrawn and DockIsAnotherProcess do for the Dock
    // tile.
    Difference difference;
    // Printed first in the message, directly followed by "; ", so it is written without closing
    // punctuation. Long texts are adjacent literals that the compiler joins with nothing in
    // between, which is why each piece but the last ends in its own space, unless a word or name
    // continues in the next piece.
    const char *platform; // what the platform does, and the test states
    // Printed after the platform's text and closed by the ". " that the message adds. For a row
    // whose only flag is cocoa the backend is the platform itself, and the text gives the limit of
    // the test program instead, such as that it cannot change the user's settings.
    const char *backend; // what the backend does instead
    // What the tests still verify where the flag applies. It is used twice, at the end of the
    // printed line and as the value of the recorded property, so it has to make sense without the
    // other two texts. None of the three texts may be null, since streaming a null character
    // pointer is undefined.
    const char *checkedInstead;
    // Read only in a simulation build. The flags are independent of each other:
    // EventLoopPoolIsTheBackends and AutomaticMenuItemsNotAdded set this one and gnustep together,
    // because the same text holds for both backends.
    bool simulation;
    // Read only in a GNUstep build. A difference that exists there and nowhere else has the flags
    // false, true, false, as MenuBarStaysDrawn has, so tests on the other builds go on to check
    // the platform's own behaviour.
    bool gnustep;
    bool cocoa; // a test program on macOS: no application bundle, no sandbox
};

// The one table of differences.
const Entry kDifferences[] = {
    {Difference::DefaultRecentDocumentsMaximum,
     "NSDocumentController's own maximum of recent documents is the user's setting, 10 by default",
     "GNUstep's default is 5", "the shared controller answers 5 once no CocoaDocumentController backs it", false, true,
     false},
    {Difference::NoAppleLanguages, "the user default \"AppleLanguages\" lists the preferred languages",
     "GNUstep keeps NSLanguages and has no \"AppleLanguages\"",
     "the code comes from the system locale's name, as for a user without the default", false, true, false},
    {Difference::MenuBarStaysDrawn, "+[NSMenu setMenuBarVisible:] NO hides the menu bar, YES shows it again",
     "GNUstep keeps the flag and leaves the menu drawn",
     "the flag as +[NSMenu menuBarVisible] reads it back after each call, not what is drawn", false, true, false},
    {Difference::NoFileTypeForApplications,
     "NSFileTypeForHFSTypeCode('APPL') names the generic application icon, which an unknown name gets",
     "GNUstep answers nil for 'APPL', so the workspace is asked for the icon of no file type",
     "an unknown name gets a null pixmap: the workspace has no icon for no file type", false, true, false},
    {Difference::WinIdIsNoView, "QWidget::winId() of a shown main window is its NSView, inside its NSWindow",
     "the toolkit's id is an offscreen window here, which names no view of the simulation's unless its "
     "control interface attaches one, so the backend answers no view for it",
     "setupWindow() and toggleFullScreen() leave the window alone and no delegate hears anything; the relay is "
     "checked with the two notifications posted for a native window of the suite's own",
     true, false, false},
    {Difference::WinIdIsAStandInView,
     "QWidget::winId() of a shown main window is its NSView, inside its NSWindow, which -toggleFullScreen: "
     "moves into a full-screen space of its own, or back, and then posts NSWindowDidEnterFullScreenNotification "
     "or NSWindowDidExitFullScreenNotification",
     "the toolkit's id is an X11 or offscreen window, which GNUstep knows nothing of: the backend answers the "
     "view of a stand-in native window, which lives as long as the toolkit's window; its -toggleFullScreen: "
     "switches the toolkit's window itself into full screen, or back to the states it had, and posts the "
     "notification from the toolkit's event loop; the collection behaviour is accepted and ignored",
     "the id gives the same view each time, inside a window; toggling switches the toolkit's window at once "
     "and gives back its earlier state, every live delegate hears entering, then leaving, once the event loop "
     "has run, none hears of a window closed before that, and the stand-in goes with the toolkit's window",
     false, true, false},
    {Difference::SharedOpenPanelKeepsState,
     "+[NSOpenPanel openPanel] hands out a new panel at each call, which goes with the autorelease pool",
     "GNUstep hands out one shared panel, which keeps the folder listings, icons and allowed types of its "
     "last run",
     "after a panel has run, no URL and none of the suite's own objects is left alive; the strings, arrays "
     "and images the shared panel keeps are not counted",
     false, true, false},
    {Difference::UnbundledRecentDocuments,
     "-noteNewRecentDocumentURL: adds the document to the application's recent list, which -recentDocumentURLs "
     "gives newest first",
     "the platform keeps that list under the application's bundle identifier, which an unbundled test program "
     "lacks, so what it lists there is not promised",
     "noting, listing and clearing run without a fault and leave no object alive, the list holds only noted "
     "paths, newest first, and is empty once cleared; the controller's maximum reaches the platform",
     false, false, true},
    {Difference::UnsandboxedBookmarkAccess,
     "-startAccessingSecurityScopedResource of a URL resolved from a security-scoped bookmark grants the "
     "sandbox's access and answers YES",
     "a test program runs without the sandbox (and its bookmark entitlement), whose answer it cannot get",
     "the bookmark text is made, resolves to the path and registers it; start and stop are paired and the "
     "registration's replacement ends the access and releases the URL; a path never registered is refused",
     false, false, true},
    {Difference::BookmarksAreStandIns,
     "a security-scoped bookmark finds its item again in a later launch, after a move too, and starting access "
     "opens the sandbox's grant, which may be refused",
     "GNUstep has neither bookmarks nor a sandbox: the stand-in's bookmark is a tag, the item's device and "
     "inode, when it was made and the URL; an item no longer at its path is looked for by device and inode "
     "below the nearest folder of that path that still exists, two levels deep, and starting access to a "
     "file URL always succeeds",
     "the framework's side: the stored text is Base64, resolves in a fresh controller to the same path, or "
     "to where a moved or renamed item is now, access is counted per path and stopped when the registration "
     "is replaced, and text that is no bookmark, or of a deleted item, registers nothing; the stand-in itself "
     "is checked by tst_gnustepstandins",
     false, true, false},
    {Difference::PlatformMadeStringsAreCopied,
     "strings the platform makes itself may keep UTF-16 units and hand them out directly",
     "GNUstep's own strings (path components, case mappings, C strings, constants) never hand out their "
     "units; only the stand-in's strings made from UTF-16 units do",
     "each of these converts through the copy path; the direct path is checked with strings made by "
     "CFStringCreateWithCharacters",
     false, true, false},
    {Difference::KernelReleaseFromUname, "sysctlbyname(\"kern.osrelease\") answers the Darwin kernel's release",
     "Linux has no sysctlbyname: the stand-in answers the running Linux kernel's release from uname()",
     "the version is derived from that release by the same rule as from Darwin's", false, true, false},
    {Difference::FullScreenIsAStandIn,
     "-toggleFullScreen: moves the window into a full-screen space of its own, or back, and then posts "
     "NSWindowDidEnterFullScreenNotification or NSWindowDidExitFullScreenNotification",
     "GNUstep has neither: the stand-in grows the window to its screen's frame, or gives it back its frame, "
     "and queues the notification, which the run loop posts",
     "through the seam's toggleFullScreen on a native window of the suite's own: the frame fills the screen "
     "and comes back, and every live delegate hears entering, then leaving",
     false, true, false},
    {Difference::EventLoopPoolIsTheBackends, "the event loop opens an autorelease pool around every event it handles",
     "the host's loop is Qt's own, which opens none: the backend opens and ends one around each event from "
     "the event dispatcher's signals, once a Qt application exists",
     "what an event autoreleases outside the host's scopes is gone once the event is done, a host's scope "
     "nests inside, a nested loop leaves the enclosing event's objects alone",
     true, true, false},
    {Difference::RecentDocumentsWrittenByTheBackend,
     "the platform writes the recent-documents list as it changes and lists it again in a later launch",
     "GNUstep would write it only from its own run loop or when its application terminates: the backend "
     "writes the user's defaults whenever the list changes",
     "a later process with the same HOME lists the noted paths, and none once they were cleared", false, true, false},
    {Difference::RecentDocumentsEndWithTheProcess,
     "the platform writes the recent-documents list as it changes and lists it again in a later launch",
     "the simulated platform lives inside one process, and its list ends with it",
     "a later process lists nothing; within a process the list is checked by the other cases", true, false, false},
    {Difference::RecentDocumentsReversedByTheBackend,
     "-[NSDocumentController recentDocumentURLs] lists the newest document first",
     "GNUstep lists the same documents oldest first: the backend hands them out reversed",
     "the order the backend hands out, newest first, as the menu's items show it", false, true, false},
    {Difference::ActivitiesAreStandIns,
     "-[NSProcessInfo beginActivityWithOptions:reason:] answers a token, and until -endActivity: the system "
     "neither throttles the application (App Nap) nor, as the options ask, sleeps",
     "GNUstep throttles nothing and answers nil: the stand-in answers a token that keeps the options and the "
     "reason until it is ended",
     "the scope holds a token, the stand-in's open activities are those of the live scopes with the "
     "platform's option values and the reason, and none is left once they end",
     false, true, false},
    {Difference::FileViewerIsAStandIn,
     "-[NSWorkspace activateFileViewerSelectingURLs:] brings the Finder forward with the items selected",
     "GNUstep lacks the call, and its -selectFile:inFileViewerRootedAtPath: answers NO with no file viewer "
     "installed: the stand-in keeps the selection as the viewer would have received it, and shows nothing",
     "the stand-in's selection: each URL's path, and its directory flag as the disk has it", false, true, false},
    {Difference::FileViewerSelectionNoted,
     "-[NSWorkspace activateFileViewerSelectingURLs:] brings the Finder forward with the items selected",
     "the Finder's selection cannot be read by a test program: the suite notes the call's URLs and stops it "
     "there, so that no Finder window opens",
     "the URLs of the call: each one's path, and its directory flag as the disk has it", false, false, true},
    {Difference::DockTileDrawnInTheIconWindow,
     "-[NSApplication dockTile] is the application's tile in the Dock, which draws its content view (or the "
     "icon) and the badge",
     "GNUstep has no Dock and no -dockTile: the backend makes one tile for the process and draws it into the "
     "application's icon window, the content view over the icon and then the badge, a red rounded label at "
     "the top right",
     "the icon window's pixels: the badge's red at the top right, a one-character badge a disc where the "
     "drawing's geometry puts it, the bar's fill and track across the lower part, and neither once cleared",
     false, true, false},
    {Difference::DockTileNotDrawn, "the tile's badge and content view show in the Dock",
     "the simulated tile keeps what it is given and draws nothing",
     "the badge text and the fraction as the tile reads them back", true, false, false},
    {Difference::DockIsAnotherProcess, "the tile's badge and content view show in the Dock",
     "the Dock is another process, whose pixels the suite does not read",
     "the badge text and the fraction as the tile reads them back", false, false, true},
    {Difference::NoApplicationIcon,
     "-[NSApplication applicationIconImage] answers the icon the Dock shows, the generic one at the least",
     "the simulated application has no icon until its kit sets one",
     "the icon is null, as the reference says for a platform without one", true, false, false},
    {Difference::ApplicationIconIsTheKits,
     "Qt on macOS gives the application its window icon (QGuiApplication::setWindowIcon): "
     "-[NSApplication applicationIconImage] answers it, a representation for each of its sizes, and the Dock shows it",
     "the simulated application's icon is only what its kit sets, and Qt's offscreen platform sets none",
     "the icon stays the kit's, none, while the window icon is set and once it is cleared", true, false, false},
    {Difference::ApplicationIconFollowedByTheBackend,
     "Qt on macOS gives the application its window icon (QGuiApplication::setWindowIcon): "
     "-[NSApplication applicationIconImage] answers it, a representation for each of its sizes, and the Dock shows it",
     "Qt's xcb platform gives GNUstep nothing: the backend's stand-in gives the shared application the window icon, "
     "a representation for each of its sizes, when the icon is next asked for or drawn, or changes with windows open",
     "the application's icon has the window icon's sizes and pixels, and GNUstep's own comes back once the window icon "
     "is cleared; GNUstep leaks an empty array of its own at each icon it is given (and a cache window each time its "
     "icon window draws a new one), which is not counted",
     false, true, false},
    {Difference::ColoursAreNotManaged,
     "bitmaps of RGB samples written for the toolkit are tagged +[NSColorSpace sRGBColorSpace], Qt's colour space, "
     "and a bitmap in another calibrated RGB colour space (Display P3) is read converted to sRGB",
     "GNUstep 0.29 has no sRGB or Display P3 colour space and retags or converts nothing: its stand-ins answer nil, "
     "so what is written stays in the device's RGB and what is read is taken as it is",
     "written bitmaps are not tagged sRGB, and no Display P3 bitmap can be made", false, true, false},
    {Difference::BitmapDrawingIsAStandIn,
     "a bitmap graphics context (+[NSGraphicsContext graphicsContextWithBitmapImageRep:]) draws into its bitmap: a "
     "representation of a layout the toolkit has no format for is drawn into 8-bit RGBA",
     "GNUstep's cairo back end makes no surface for a bitmap's context, which draws nothing: the stand-in draws what "
     "is drawn into one on an image's focus and copies the pixels into the bitmap; GNUstep's drawing takes 16-bit "
     "samples as big-endian whatever the flags say, and draws floating-point samples as nothing",
     "layouts of 8 bits a sample or fewer read as drawn; 16-bit samples whose two bytes are equal, which read alike "
     "in either order",
     false, true, false},
    {Difference::StalenessIsThePlatformsOwn,
     "+URLByResolvingBookmarkData:...bookmarkDataIsStale:error: flags a bookmark stale when the item has "
     "changed so that a new bookmark is due, and the bookmark made anew is not",
     "only the platform decides that; a test program cannot make a bookmark stale",
     "a fresh bookmark resolves without staleness and gives no renewed text; the renewal itself is checked "
     "on the simulation and over GNUstep",
     false, false, true},
    {Difference::StaleBookmarksAreStandIns,
     "+URLByResolvingBookmarkData:...bookmarkDataIsStale:error: flags a bookmark stale when the item has "
     "changed so that a new bookmark is due, and the bookmark made anew is not",
     "GNUstep has no bookmarks: the stand-in flags the bookmarks of a path stale while the suite marks it so, "
     "the renewed one too",
     "the renewed text resolves without staleness once the mark is taken away", false, true, false},
    {Difference::BookmarkedItemsToldByTheSuite,
     "a security-scoped bookmark finds its item again after a move or a rename, and no longer resolves once "
     "the item is deleted",
     "the simulated platform has no disk: the suite tells it where the item went (moveBookmarkedItem) or that "
     "it is gone (removeBookmarkedItem), as it changes the disk",
     "the resolved path is where the suite moved the item, and a deleted item registers nothing", true, false, false},
    {Difference::PanelMessageIsNotKept, "-[NSSavePanel setMessage:] shows the text in the panel, and -message gives it",
     "GNUstep's panel takes the message and forgets it: nothing is shown and -message answers nil",
     "the message reaches the panel's -setMessage: before its run (the probe notes it there), and the panel "
     "opens at the folder and gives the chosen one",
     false, true, false},
    {Difference::AppearancesAreStandIns,
     "the application's effectiveAppearance is the one set on it, else the system's, and a window's the one set "
     "on it, else the application's; -bestMatchFromAppearancesWithNames: matches a vibrant or high-contrast "
     "variant to Aqua or DarkAqua; key-value observing tells of the application's effectiveAppearance",
     "GNUstep has NSAppearance, but none on the application or its windows, and its "
     "-bestMatchFromAppearancesWithNames: answers nil: stand-ins keep the system's appearance (Aqua until the "
     "suite sets another), the application's and each window's by name, change them key-value-compliantly, and "
     "match an appearance to a family by its name",
     "every answer after each setting, and the delegate hearing the application's through GNUstep's own "
     "key-value observing",
     false, true, false},
    {Difference::SystemAppearanceIsTheUsers,
     "the system's appearance, the accent colour and the contrast follow the user's settings, and the "
     "application hears each change",
     "a test program cannot change the user's settings",
     "the application's and a window's own appearances, "
     "what the delegate hears of the application's, a valid accent colour, and the platform's notices of other "
     "colours and options telling nothing",
     false, false, true},
    {Difference::AccentAndContrastAreStandIns,
     "+[NSColor controlAccentColor] is the user's accent colour and -[NSWorkspace "
     "accessibilityDisplayShouldIncreaseContrast] the user's contrast setting; a change of either posts "
     "NSSystemColorsDidChangeNotification or NSWorkspaceAccessibilityDisplayOptionsDidChangeNotification",
     "GNUstep has neither, and manages no colour (it has no sRGB space): stand-ins keep an accent colour (the "
     "platform's default blue, in calibrated RGB, which is taken as it is) and the contrast, and post the "
     "platform's notifications when the suite sets them",
     "the colour and the contrast read back as set, and the delegate hears each once, however often it was set", false,
     true, false},
    {Difference::TabbingIsAStandIn,
     "+[NSWindow setAllowsAutomaticWindowTabbing:] and each window's tabbingMode and tabbingIdentifier decide "
     "whether AppKit adds the View menu's tab items and merges windows into tabs",
     "GNUstep has no tabbing and adds no such items: stand-ins keep the values, and a window's identifier is "
     "its class's name until one is set",
     "the values read back as set, before the window is shown and after", false, true, false},
    {Difference::AutomaticMenuItemsNotAdded,
     "AppKit reads NSDisabledDictationMenuItem, NSDisabledCharacterPaletteMenuItem and "
     "NSFullScreenMenuItemEverywhere when it builds the menus, and adds the items they allow",
     "neither GNUstep nor the simulated platform adds such items or reads these defaults",
     "the defaults as registered and read back", true, true, false},
    {Difference::LoginItemIsAStandIn,
     "+[SMAppService mainAppService] registers the application among the user's login items, which the user "
     "sees and may switch off or approve in System Settings",
     "GNUstep has no such service: the stand-in keeps the status for the process, answers registrations with "
     "the platform's codes, opens no settings, and lets the suite act as the user",
     "the status after each change and the code of each refusal, for a program in GNUstep's application "
     "wrapper",
     false, true, false},
    {Difference::LoginItemIsSimulated,
     "+[SMAppService mainAppService] registers the application among the user's login items, which the user "
     "sees and may switch off or approve in System Settings",
     "the simulated program runs from an application bundle of its own unless the test's environment names "
     "another folder, and the model answers registrations with the platform's codes",
     "the status after each change and the code of each refusal", true, false, false},
    {Difference::TestProgramIsNoApplication,
     "an application bundle registers itself as a login item through +[SMAppService mainAppService]",
     "the suite's programs are no bundle, and one that registered itself would stay among the machine's login "
     "items",
     "outside a bundle the status is Unavailable and nothing is asked; a bundle's registration is for a "
     "bundled host on a Mac",
     false, false, true},
    {Difference::UnbundledNotifications,
     "+[UNUserNotificationCenter currentNotificationCenter] is the application's centre, which shows its "
     "notifications and tells its delegate what the user did with them",
     "the test program is no application bundle and has no bundle identifier: the platform has no centre for it "
     "and raises NSInternalInconsistencyException at its first touch",
     "isAvailable() is false, the status Unavailable, and every operation answers its failure value without "
     "reaching the centre",
     false, false, true},
    {Difference::NotificationsAreRecords,
     "a delivered notification shows as a banner and in the list, where the user clicks it, chooses a button, "
     "replies or closes it; the user's answer to the prompt decides the authorisation",
     "the simulated centre keeps each notification as a record and shows nothing; the kit's controls stand for the "
     "user, and its callbacks come from a thread of the simulation's own",
     "the records the centre keeps, and the responses the kit's clicks, buttons, replies and dismissals give on the "
     "GUI thread",
     true, false, false},
    {Difference::NotificationCentreIsAStandIn,
     "+[UNUserNotificationCenter currentNotificationCenter] is the system's centre, which asks the user once, shows "
     "banners and the list, and calls its delegate and completion handlers on threads of its own",
     "GNUstep has no UserNotifications: the stand-in, with Apple's class names and selectors, keeps the requests and "
     "categories, answers authorisation from the suite's setting (the prompt's answer queued by the suite), shows "
     "each notification in a GNUstep panel at the screen's top right with its buttons, and calls the delegate and "
     "the completion handlers from a thread of its own",
     "what the panel shows, and the responses its clicks and buttons give on the GUI thread",
     false, true, false},
    {Difference::NotificationsFromTheSuitesBundle,
     "an application bundle (.app) with a bundle identifier has a notification centre",
     "GNUstep's main bundle of a plain executable has no identifier: the notification cases run from a GNUstep "
     "application bundle the suite's build makes, whose Info-gnustep.plist names the identifier",
     "isAvailable() is true there, as for a bundled application on macOS", false, true, false},
    {Difference::ToolkitEventsInModalRunsAreTheBackends,
     "while a native panel runs modally, the toolkit's timers fire and its windows repaint, and AppKit drops "
     "the user's input to every window but the panel's",
     "GNUstep's modal loop serves none of the toolkit's sources: a timer of the backend's in the modal panel "
     "mode lets the toolkit handle its events every 1/60 s, and drops the user's input to its windows meanwhile",
     "a toolkit timer fires and a widget repaints while GNUstep's panel runs, input queued for a widget then is "
     "never delivered, a loop the toolkit runs inside the panel's takes its input, and GNUstep's other events "
     "wait for the run's end",
     false, true, false},
    {Difference::NativeEventsInToolkitLoopAreTheBackends,
     "the application's event loop is the platform's: the toolkit's windows and the platform's own are served "
     "by it, and a platform window that is not modal takes clicks and redraws",
     "the loop that runs is the toolkit's, and nothing of GNUstep's serves its events there: the backend lets "
     "GNUstep's loop take a turn that does not wait whenever the toolkit's wakes or is about to wait, and "
     "wakes the toolkit's for GNUstep's window server connection and for its next timer",
     "a GNUstep panel that is not modal takes a click from GNUstep's queue and a close request from the window "
     "server, and redraws, while the toolkit's windows keep their timers, repaints and input, and the idle loop "
     "sleeps",
     false, true, false},
};

// Finds the row for a difference by a linear search, which is cheap enough for a table this small
// and leaves the rows free to stand in an order other than the enumeration's. It returns a
// reference into the constant table, valid for the whole run, and never a null or an empty row, so
// platformDiffers() can read the flags and texts without a check of its own.
const Entry &entryFor(Difference difference)
{
    // The rows are taken by reference because the address of the match is what gets returned. A
    // copy made by the loop would be gone by the time the caller read it.
    for (const Entry &entry : kDifferences) {
        // The comparison is by key and not by position, so inserting or moving a row changes no
        // answer. For MenuBarStaysDrawn, for example, the first two rows are passed over and the
        // third is returned.
        if (entry.difference == difference)
            return entry;
    }
    // Reached only when a value of the enumeration has no row, which the compiler does not notice.
    // The failure is a non-fatal one: it marks the running test as failed and lets execution go
    // on, which is needed here because GoogleTest's fatal assertions return without a value and so
    // cannot stand in a function that returns one.
    ADD_FAILURE() << "difference missing from the table";
    // A reference has to refer to something, so the first row serves once the failure is recorded.
    // The answer then means nothing for the difference asked about: it is that of
    // DefaultRecentDocumentsMaximum, true in a GNUstep build and false in the others, and in the
    // first case its texts are printed too. The table must therefore keep at least one row.
    return kDifferences[0];
}

} // namespace

// Tells a test whether to check the alternative instead of the platform's behaviour, and reports
// it when so. OpenPanelObjectsTest shows the use: for SharedOpenPanelKeepsState, with the flags
// false, true, false, a GNUstep build gets true and the fixture keeps only the live objects whose
// description starts with "NSURL" or "Conformance"; other builds get false and every live object
// counts. Since a true answer has side effects, it is best asked where the choice is made, while
// the test it concerns is running, its TearDown() included.
bool platformDiffers(Difference difference)
{
    // Looked up before the build's flag is chosen, so a missing row fails the test on every
    // backend, and not only on the one where the difference would have mattered.
    const Entry &entry = entryFor(difference);
#if VOSKARCOCOA_BACKEND_GNUSTEP
    // The choice is made by the preprocessor, so within one build the answer for a given
    // difference is the same at each call. This branch is tested first and would win if both
    // macros were nonzero. For FileViewerIsAStandIn it gives true, for FileViewerSelectionNoted
    // false.
    const bool differs = entry.gnustep;
#elif VOSKARCOCOA_BACKEND_SIMULATION
    // For NoApplicationIcon this gives true, while ApplicationIconFollowedByTheBackend, which
    // concerns the same icon over GNUstep, gives false here and true there. A test can ask about
    // both and act on the one that applies.
    const bool differs = entry.simulation;
#else
    // The fallback branch: in an #if, a macro that is not defined counts as 0, so a build that
    // defines neither backend macro as nonzero lands here without a message. A further backend
    // needs a branch and a flag of its own, or its tests would be answered from this column.
    const bool differs = entry.cocoa;
#endif
    // Only a difference that applies is reported, so a log without such lines means that no
    // question asked in that run was answered with true. The text goes two ways: to standard
    // output for whoever reads the log, and through RecordProperty() into the XML or JSON report
    // if one is written. GoogleTest keeps one value for a key within a test, so when a test meets
    // two differences the report holds the later one's text, while the log shows both lines.
    if (differs) {
        // The tag has the twelve characters of GoogleTest's own, such as "[ RUN      ]", so the
        // line stands in the same column as those around it. For MenuBarStaysDrawn the pieces join
        // into the hiding rule, "; ", GNUstep's keeping the flag, ". Checked instead: " and the
        // flag as read back. Ending with std::endl flushes the line, so it is already out if the
        // test crashes or is stopped afterwards.
        std::cout << "[ differs  ] " << entry.platform << "; " << entry.backend
                  << ". Checked instead: " << entry.checkedInstead << std::endl;
        ::testing::Test::RecordProperty("differs", entry.checkedInstead);
    }
    // The report does not skip or fail the test. The caller has to act on the answer, and one that
    // ignored it would check the platform's behaviour against a backend known to lack it, with a
    // log that says otherwise.
    return differs;
}
