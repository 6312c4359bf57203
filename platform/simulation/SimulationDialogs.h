// Simulation controls: the open panel.
#ifndef SIMULATIONDIALOGS_H
#define SIMULATIONDIALOGS_H

#include "CocoaTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace CocoaSimulation {

// How every open panel from now on ends: runModal answers `result` (1 is a
// confirmation), and URLs then lists `paths` as file URLs, in that order.
// After reset: cancelled (0), nothing chosen.
VOSKARCOCOA_EXPORT void setOpenPanelResponse(NSInteger result, const std::vector<std::u16string> &paths = {});
// Shorthands: confirmed with these paths (maybe none), or cancelled.
VOSKARCOCOA_EXPORT void confirmOpenPanel(const std::vector<std::u16string> &paths);
VOSKARCOCOA_EXPORT void cancelOpenPanel();

// What an open panel was given, starting from the platform's defaults.
struct OpenPanelSettings
{
    std::optional<std::u16string> title; // unset: never given one
    std::optional<std::u16string> directory; // the folder URL's path
    bool directoryURLIsDirectory = false; // the flag that URL was made with
    std::optional<std::vector<std::u16string>> allowedFileTypes; // unset: no restriction
    bool allowsMultipleSelection = false;
    bool canChooseDirectories = false;
    bool canChooseFiles = true;
    bool resolvesAliases = true;
    int modalRuns = 0;
    bool orderedOut = false; // sent orderOut: after its last run
};

// Open panels handed out since reset.
VOSKARCOCOA_EXPORT int openPanelsMade();
// The settings of the newest of them, kept after the panel itself is gone;
// the defaults when there was none.
VOSKARCOCOA_EXPORT OpenPanelSettings lastOpenPanel();

} // namespace CocoaSimulation

#endif // SIMULATIONDIALOGS_H
