/// \file
/// Simulation controls: the names the file manager shows for files and
/// folders (CocoaOpenRecentMenu's items).
///
/// \ingroup testkit
#ifndef SIMULATIONFILEMANAGER_H
#define SIMULATIONFILEMANAGER_H

#include "SimulationKit.h"
#include "CocoaTypes.h"

#include <string>

namespace CocoaSimulation {

/// -[NSFileManager displayNameAtPath:] of exactly this path answers this
/// name from now on, as the Finder shows a localized folder ("Dokumente") or
/// a file whose extension the user hides ("Shopping").
///
/// Every other path answers its last component, without a closing "/"; so
/// does every path after reset. An empty name sets that answer back.
///
/// \code
/// CocoaSimulation::setFileDisplayName(u"/Users/me/Notes/shopping.txt", u"shopping");
/// \endcode
VOSKARCOCOA_EXPORT void setFileDisplayName(const std::u16string &path, const std::u16string &name);

} // namespace CocoaSimulation

#endif // SIMULATIONFILEMANAGER_H
