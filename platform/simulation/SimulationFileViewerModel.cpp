// The simulated file viewer: the workspace brings it forward with a
// selection of file URLs, which it keeps as it received them.
#include "SimulationFileViewerModel.h"
#include "CocoaApplication.h"
#include "SimulationApplicationModel.h"
#include "SimulationValuesModel.h"

using sim::Arguments;
using namespace sim::fileviewer;

namespace {

const char kActivate[] = "-[NSWorkspace activateFileViewerSelectingURLs:]";

// The items of an array of file URLs, or false when an element is none.
bool itemsOf(const sim::Array &urls, std::vector<CocoaSimulation::FileViewerItem> &items)
{
    for (NSObject *element : urls.elements) {
        const sim::URL *url = sim::urlOf(element);
        if (!url)
            return false;
        items.push_back(CocoaSimulation::FileViewerItem{url->path, url->isDirectory});
    }
    return true;
}

// The workspace, then each URL as the viewer receives it ("NSURL#7
// file:///a/"), or the argument itself when it is no array.
Arguments selectionArguments(NSWorkspace *workspace, NSArray *urls)
{
    Arguments arguments{sim::describe(workspace)};
    const sim::Array *array = sim::arrayOf(urls);
    if (!array)
        arguments.push_back(sim::describe(urls));
    else
        for (NSObject *element : array->elements)
            arguments.push_back(sim::describe(element));
    return arguments;
}

} // namespace

namespace objc {

void activateFileViewerSelectingURLs(NSWorkspace *workspace, NSArray *urls)
{
    if (!workspace)
        return;
    sim::journal(kActivate, [=] { return selectionArguments(workspace, urls); });
    if (!sim::receiverAs<sim::application::Workspace>(kActivate, workspace))
        return;
    const sim::Array *array = sim::arrayOf(urls);
    std::vector<CocoaSimulation::FileViewerItem> items;
    if (!array || !itemsOf(*array, items)) {
        // The platform raises for anything but an array of URLs.
        sim::fault(std::string(kActivate) + " with no array of URLs");
        return;
    }
    fileViewerState().selections.push_back(items);
}

} // namespace objc
