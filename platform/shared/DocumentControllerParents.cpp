/*
 * Keeps one process-wide list of the addresses where live back-references are stored. attach()
 * fills and lists an address, forget() empties what the matching addresses hold but leaves them
 * listed, and detach() must run before the holder's memory is freed, because forget() reads
 * through each listed address.
 */
#include "DocumentControllerParents.h"

#include "CocoaDocumentController.h"

#include <algorithm>
#include <vector>

namespace DocumentControllerParents {
namespace {

std::vector<CocoaDocumentController **> &listed()
{
    static auto *backReferences = new std::vector<CocoaDocumentController **>; // outlives every static
    return *backReferences;
}

} // namespace

void attach(CocoaDocumentController **backReference, CocoaDocumentController *parent)
{
    *backReference = parent;
    listed().push_back(backReference);
}

void detach(CocoaDocumentController **backReference)
{
    std::vector<CocoaDocumentController **> &list = listed();
    // Takes out each entry for this address; an address that was never listed changes nothing.
    list.erase(std::remove(list.begin(), list.end(), backReference), list.end());
}

void forget(const CocoaDocumentController *parent)
{
    for (CocoaDocumentController **backReference : listed()) {
        if (*backReference == parent)
            *backReference = nullptr;
    }
}

NSUInteger widenedMaximum(const CocoaDocumentController &parent)
{
    return NSUInteger(NSInteger(parent.maximumRecentDocumentCount()));
}

} // namespace DocumentControllerParents
