// Where a backend answers otherwise than the platform does.
//
// A conformance test states the platform's behaviour. Where the backend
// under test is known to differ, the test asks platformDiffers() and checks
// what the table in PlatformDifferences.cpp names instead; the question is
// written to the test's output, so a differing backend never passes a check
// silently.
#ifndef PLATFORMDIFFERENCES_H
#define PLATFORMDIFFERENCES_H

enum class Difference {
    DefaultRecentDocumentsMaximum,
    NoAppleLanguages,
    MenuBarStaysDrawn,
    NoFileTypeForApplications,
    WinIdIsNoView,
    SharedOpenPanelKeepsState,
    UnbundledRecentDocuments,
    UnsandboxedBookmarkAccess,
    // Where a stand-in of the backend's, not the platform, gives the answer.
    BookmarksAreStandIns,
    WinIdIsAStandInView,
    PlatformMadeStringsAreCopied,
    KernelReleaseFromUname,
    FullScreenIsAStandIn,
    EventLoopPoolIsTheBackends,
    RecentDocumentsWrittenByTheBackend,
    RecentDocumentsEndWithTheProcess,
    RecentDocumentsReversedByTheBackend,
    ActivitiesAreStandIns,
    FileViewerIsAStandIn,
    FileViewerSelectionNoted,
    DockTileDrawnInTheIconWindow,
    DockTileNotDrawn,
    DockIsAnotherProcess,
    NoApplicationIcon,
    ApplicationIconIsTheKits,
    ApplicationIconFollowedByTheBackend,
    ColoursAreNotManaged,
    BitmapDrawingIsAStandIn,
    StalenessIsThePlatformsOwn,
    StaleBookmarksAreStandIns,
    BookmarkedItemsToldByTheSuite,
    PanelMessageIsNotKept,
    AppearancesAreStandIns,
    SystemAppearanceIsTheUsers,
    AccentAndContrastAreStandIns,
    TabbingIsAStandIn,
    AutomaticMenuItemsNotAdded,
    LoginItemIsAStandIn,
    LoginItemIsSimulated,
    TestProgramIsNoApplication,
    UnbundledNotifications,
    NotificationsAreRecords,
    NotificationCentreIsAStandIn,
    NotificationsFromTheSuitesBundle,
    ToolkitEventsInModalRunsAreTheBackends,
    NativeEventsInToolkitLoopAreTheBackends,
};

// True when the backend under test differs from the platform here; it then
// records the difference and what is checked instead in the test's output.
bool platformDiffers(Difference difference);

#endif // PLATFORMDIFFERENCES_H
