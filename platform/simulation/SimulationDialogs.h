/// \file
/// Simulation controls: the open panel.
///
/// \ingroup testkit
#ifndef SIMULATIONDIALOGS_H
#define SIMULATIONDIALOGS_H

#include "SimulationKit.h"
#include "CocoaTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace CocoaSimulation {

/// How every open panel run ends once no queued answer is left.
///
/// runModal answers `result` (1 is a confirmation), and URLs then lists
/// `paths` as file URLs, in that order. After reset: cancelled (0), nothing
/// chosen.
VOSKARCOCOA_EXPORT void setOpenPanelResponse(NSInteger result, const std::vector<std::u16string> &paths = {});
/// Every open panel from now on is confirmed with these paths, maybe none.
VOSKARCOCOA_EXPORT void confirmOpenPanel(const std::vector<std::u16string> &paths);
/// Every open panel from now on is cancelled.
VOSKARCOCOA_EXPORT void cancelOpenPanel();

/// Queues the answer of one run, after those queued before.
///
/// Each run of any panel takes the oldest queued answer, and the panel's URLs
/// are those of its own latest run; once none is left, runs take the answer
/// of setOpenPanelResponse(). Reset empties the queue.
VOSKARCOCOA_EXPORT void queueOpenPanelResponse(NSInteger result, const std::vector<std::u16string> &paths = {});
/// Queues a run confirmed with these paths, maybe none.
VOSKARCOCOA_EXPORT void queueOpenPanelConfirmation(const std::vector<std::u16string> &paths);
/// Queues a cancelled run.
VOSKARCOCOA_EXPORT void queueOpenPanelCancellation();
/// How many queued answers no run has taken yet.
VOSKARCOCOA_EXPORT int queuedOpenPanelResponses();

/// What an open panel was given, starting from the platform's defaults.
struct OpenPanelSettings
{
    std::optional<std::u16string> title; ///< Unset: never given one.
    std::optional<std::u16string> message; ///< Unset: never given one.
    std::optional<std::u16string> directory; ///< The folder URL's path; unset: never given one.
    bool directoryURLIsDirectory = false; ///< The flag that URL was made with.
    std::optional<std::vector<std::u16string>> allowedFileTypes; ///< Unset: no restriction.
    bool allowsMultipleSelection = false; ///< Several files may be chosen.
    bool canChooseDirectories = false; ///< Folders may be chosen.
    bool canChooseFiles = true; ///< Files may be chosen.
    bool resolvesAliases = true; ///< Aliases are followed to what they name.
    int modalRuns = 0; ///< How often runModal ran it.
    bool orderedOut = false; ///< Sent orderOut: after its last run.
};

/// How many open panels were handed out since reset.
VOSKARCOCOA_EXPORT int openPanelsMade();
/// The settings of the newest open panel, kept after the panel itself is
/// gone; the defaults when there was none.
VOSKARCOCOA_EXPORT OpenPanelSettings lastOpenPanel();

/// One run of a panel and the answer it took.
struct OpenPanelRun
{
    OpenPanelSettings settings; ///< The panel's settings when it ran, modalRuns counting this run.
    NSInteger result = 0; ///< What runModal answered.
    std::vector<std::u16string> paths; ///< What the panel's URLs list after this run.
};
/// Every run of an open panel since reset, oldest first.
VOSKARCOCOA_EXPORT std::vector<OpenPanelRun> openPanelRuns();

} // namespace CocoaSimulation

#endif // SIMULATIONDIALOGS_H
