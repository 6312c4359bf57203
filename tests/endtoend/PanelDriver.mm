// The driver over GNUstep's AppKit: a repeating timer in the modal panel
// mode takes one step per tick, so that the panel draws and handles its own
// events between steps as it would between a person's clicks.
#include "PanelDriver.h"

#include "ModalLoop.h"
#include "ProbeObjects.h"

namespace {

using probe::fromNative;
using probe::toNative;

paneldriver::PanelSeen s_seen;
QString s_folder;
QString s_fileName;
std::function<void()> s_whileShown;
std::function<bool()> s_okWhen;
NSTimer *s_timer = nil; // retained while a panel is to be driven
int s_ticks = 0;
int s_step = 0;
// About ten seconds of ticks: a panel still running then is aborted, so that
// a run the driver cannot end fails its test instead of waiting forever.
constexpr int kMostTicks = 200;

NSBrowser *browserOf(NSOpenPanel *panel) { return [panel valueForKey:@"_browser"]; }

QStringList namesIn(NSMatrix *column)
{
    QStringList names;
    for (NSCell *cell in [column cells])
        names << fromNative([cell stringValue]);
    return names;
}

// Opens the folder, as typing its path into the panel's browser would.
void openFolder(NSOpenPanel *panel)
{
    s_seen.ran = true;
    for (NSString *type in [panel allowedFileTypes])
        s_seen.allowedFileTypes << fromNative(type);
    NSBrowser *browser = browserOf(panel);
    [browser setPath:toNative(s_folder)];
    [browser sendAction];
}

// Clicks the file's row in the folder's column; false while the column is
// not there yet.
bool clickFile(NSOpenPanel *panel)
{
    NSBrowser *browser = browserOf(panel);
    NSMatrix *column = [browser matrixInColumn:[browser lastColumn]];
    if (!column)
        return false;
    s_seen.listed = namesIn(column);
    const int row = s_seen.listed.indexOf(s_fileName);
    if (row < 0)
        return true; // nothing to click: OK then fails to choose, which the test sees
    [browser selectRow:row inColumn:[browser lastColumn]];
    [browser sendAction];
    return true;
}

void showSelection(NSOpenPanel *panel)
{
    s_seen.selected = fromNative([browserOf(panel) path]);
    [panel display];
    [panel flushWindow];
    if (s_whileShown)
        s_whileShown();
}

} // namespace

@interface VoskarPanelDriver : NSObject
+ (void)tick:(NSTimer *)timer;
@end

@implementation VoskarPanelDriver
+ (void)tick:(NSTimer *)timer
{
    (void)timer;
    NSOpenPanel *panel = runningOpenPanel();
    if (!panel)
        return; // not running yet: the timer repeats
    if (++s_ticks > kMostTicks) {
        stopModalPanelTimer(s_timer);
        abortModalRun();
        return;
    }
    switch (s_step) {
    case 0:
        openFolder(panel);
        ++s_step;
        break;
    case 1:
        if (clickFile(panel))
            ++s_step;
        break;
    case 2:
        showSelection(panel);
        ++s_step;
        break;
    default:
        if (s_okWhen && !s_okWhen())
            break; // held open
        // Pressed again at each tick while the panel still runs: a panel
        // still settling may ignore the first press.
        s_seen.endedByDriver = true;
        [panel ok:nil];
        wakeModalLoop();
        break;
    }
}
@end

namespace paneldriver {

void chooseInNextOpenPanel(const QString &folder, const QString &fileName, std::function<void()> whileShown,
                           std::function<bool()> okWhen)
{
    [NSApplication sharedApplication];
    stopModalPanelTimer(s_timer);
    s_seen = PanelSeen();
    s_folder = folder;
    s_fileName = fileName;
    s_whileShown = std::move(whileShown);
    s_okWhen = std::move(okWhen);
    s_ticks = 0;
    s_step = 0;
    s_timer = startModalPanelTimer([VoskarPanelDriver class], @selector(tick:));
}

PanelSeen lastPanel()
{
    stopModalPanelTimer(s_timer);
    s_whileShown = nullptr;
    s_okWhen = nullptr;
    return s_seen;
}

QStringList platformRecentDocuments()
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    QStringList paths;
    for (NSURL *url in [[NSDocumentController sharedDocumentController] recentDocumentURLs])
        paths << fromNative([url path]);
    [pool release];
    return paths;
}

} // namespace paneldriver
