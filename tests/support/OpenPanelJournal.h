// What the journal shows of the open panels the framework ran: the panel's
// messages by selector, for tests that pin the order of its set-up.
#ifndef OPENPANELJOURNAL_H
#define OPENPANELJOURNAL_H

#include "CocoaSimulation.h"

#include <string>
#include <vector>

// The messages the panel got, in order, by selector.
inline std::vector<std::string> panelMessages()
{
    const std::string instance = "-[NSOpenPanel ";
    std::vector<std::string> selectors;
    for (const std::string &name : CocoaSimulation::journalNames()) {
        if (name == "+[NSOpenPanel openPanel]")
            selectors.push_back("openPanel");
        else if (name.compare(0, instance.size(), instance) == 0)
            selectors.push_back(name.substr(instance.size(), name.size() - instance.size() - 1));
    }
    return selectors;
}

#endif // OPENPANELJOURNAL_H
