/// \file
/// Simulation controls: what the file viewer was asked to select
/// (CocoaUtils::revealInFileViewer()).
///
/// \ingroup testkit
#ifndef SIMULATIONFILEVIEWER_H
#define SIMULATIONFILEVIEWER_H

#include "SimulationKit.h"
#include "CocoaTypes.h"

#include <string>
#include <vector>

namespace CocoaSimulation {

/// One item of a selection, as the file viewer received its URL.
struct FileViewerItem
{
    std::u16string path; ///< The URL's path: absolute, without a closing "/".
    bool isDirectory = false; ///< The directory flag the URL was made with.

    /// Same path and same flag.
    bool operator==(const FileViewerItem &other) const
    {
        return path == other.path && isDirectory == other.isDirectory;
    }
};

/// Each selection the file viewer was asked to show, oldest first, its items
/// in the order given; empty after reset.
///
/// \code
/// CocoaUtils::revealInFileViewer({notesFolder});
/// ASSERT_EQ(CocoaSimulation::fileViewerSelections().size(), 1u);
/// EXPECT_TRUE(CocoaSimulation::fileViewerSelections()[0][0].isDirectory);
/// \endcode
VOSKARCOCOA_EXPORT std::vector<std::vector<FileViewerItem>> fileViewerSelections();

} // namespace CocoaSimulation

#endif // SIMULATIONFILEVIEWER_H
