#include "PlatformDifferences.h"

#include "VoskarCocoaBackend.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {

struct Entry
{
    Difference difference;
    const char *platform; // what the platform does, and the test states
    const char *backend; // what the backend does instead
    const char *checkedInstead;
    bool simulation;
    bool gnustep;
    bool cocoa; // a test program on macOS: no application bundle, no sandbox
};

// The one table of differences.
const Entry kDifferences[] = {
    {Difference::RecentDocumentsOldestFirst, "-recentDocumentURLs lists the newest document first",
     "GNUstep lists the oldest first", "recentDocuments() holds the same paths, oldest first", false, true, false},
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
     "the toolkit's id is an X11 or offscreen window here (and names no view of the simulation's unless its "
     "control interface attaches one), so the backend answers no view for it; GNUstep would also ignore "
     "the collection behaviour",
     "setupWindow() and toggleFullScreen() leave the window alone and no delegate hears anything; the relay is "
     "checked with the two notifications posted for a native window of the suite's own",
     true, true, false},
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
};

const Entry &entryFor(Difference difference)
{
    for (const Entry &entry : kDifferences) {
        if (entry.difference == difference)
            return entry;
    }
    ADD_FAILURE() << "difference missing from the table";
    return kDifferences[0];
}

} // namespace

bool platformDiffers(Difference difference)
{
    const Entry &entry = entryFor(difference);
#if VOSKARCOCOA_BACKEND_GNUSTEP
    const bool differs = entry.gnustep;
#elif VOSKARCOCOA_BACKEND_SIMULATION
    const bool differs = entry.simulation;
#else
    const bool differs = entry.cocoa;
#endif
    if (differs) {
        std::cout << "[ differs  ] " << entry.platform << "; " << entry.backend
                  << ". Checked instead: " << entry.checkedInstead << std::endl;
        ::testing::Test::RecordProperty("differs", entry.checkedInstead);
    }
    return differs;
}
