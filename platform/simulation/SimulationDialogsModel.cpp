// Simulated open panels. Each panel keeps what it is given, as the platform's
// does, and each run ends with the next queued answer, or the standing one.
#include "SimulationDialogsModel.h"
#include "CocoaOpenPanel.h"
#include "SimulationValuesModel.h"

#include <deque>

using sim::journal;

namespace sim::dialogs {




// Holds one reference to each object it was given.
class OpenPanel final : public NSOpenPanel
{
public:
    // The number is the value of panelsMade when the panel was created, which is how changed()
    // recognises the newest panel.
    explicit OpenPanel(int number) : number(number) { }
    ~OpenPanel() override
    {
        // Gives back the references that keep() took; slots never set, or set back to nil, are
        // null and skipped.
        for (NSObject *kept : {title, message, directoryURL, allowedFileTypes}) {
            if (kept)
                sim::dropReference(kept);
        }
    }

    // Replaces one of the kept objects, keeping a reference to the new one.
    void keep(NSObject *&slot, NSObject *object)
    {
        // The new reference is taken before the old one is dropped. Setting the same object again,
        // when the slot holds its last reference, would otherwise destroy it before it is stored.
        if (object)
            sim::addReference(object);
        if (slot)
            sim::dropReference(slot);
        slot = object;
    }

    const int number;
    NSObject *title = nullptr;
    NSObject *message = nullptr;
    NSObject *directoryURL = nullptr;
    NSObject *allowedFileTypes = nullptr;
    // Holds copies of the values, not the native objects, so they can be published and outlive the
    // panel.
    CocoaSimulation::OpenPanelSettings settings;
    Response answer; // of its latest run
};

using sim::messageName;

// The panel behind a receiver, or null (and a fault) for anything else.
OpenPanel *panelOf(NSObject *receiver, const char *selector)
{
    return sim::receiverAs<OpenPanel>(messageName(receiver, selector), receiver);
}

// Publishes a panel's settings when it is the newest one.
void changed(const OpenPanel *panel)
{
    // With two panels made, a setter on panel 1 still changes its own settings, but the published
    // ones stay those of panel 2.
    if (panel->number == dialogState().panelsMade)
        dialogState().last = panel->settings;
}

// The member pointer names the flag to set, so the four flag setters share the nil check, the
// journal entry and the publishing.
void setFlag(NSOpenPanel *receiver, const char *selector, BOOL flag, bool CocoaSimulation::OpenPanelSettings::*field)
{
    if (!receiver)
        return;
    sim::journalMessage(receiver, selector, [=] {
        return sim::Arguments{sim::describe(receiver), sim::boolText(flag)};
    });
    if (OpenPanel *panel = panelOf(receiver, selector)) {
        // Any nonzero BOOL becomes true.
        panel->settings.*field = flag != NO;
        changed(panel);
    }
}

} // namespace sim::dialogs

using namespace sim::dialogs;

namespace objc {

NSOpenPanel *NSOpenPanel_openPanel()
{
    journal("+[NSOpenPanel openPanel]");
    // Tested before the counter rises, so a refused panel is not counted and the newest panel
    // stays the newest.
    if (sim::creationRefused())
        return nullptr;
    auto *panel = sim::createAutoreleased<OpenPanel>("NSOpenPanel", ++dialogState().panelsMade);
    // Publishes the defaults at once, so lastOpenPanel() no longer shows an earlier panel's
    // settings.
    dialogState().last = panel->settings;
    return panel;
}

void setTitle(NSSavePanel *receiver, NSString *title)
{
    if (!receiver)
        return;
    sim::journalMessage(receiver, "setTitle:", [=] {
        return sim::Arguments{sim::describe(receiver), sim::describe(title)};
    });
    OpenPanel *panel = panelOf(receiver, "setTitle:");
    const sim::String *text = sim::stringOf(title);
    if (!panel)
        return;
    // Unlike the message, folder and file types, nil is a fault here too, and the earlier title
    // stays in place.
    if (!text) {
        // NSWindow raises NSInvalidArgumentException for a nil title.
        sim::fault(messageName(receiver, "setTitle:") + " with " + (title ? "a dead or foreign object" : "nil"));
        return;
    }
    panel->keep(panel->title, title);
    panel->settings.title = text->units;
    changed(panel);
}

void setMessage(NSSavePanel *receiver, NSString *message)
{
    if (!receiver)
        return;
    sim::journalMessage(receiver, "setMessage:", [=] {
        return sim::Arguments{sim::describe(receiver), sim::describe(message)};
    });
    OpenPanel *panel = panelOf(receiver, "setMessage:");
    const sim::String *text = sim::stringOf(message);
    if (!panel)
        return;
    if (message && !text) {
        sim::fault(messageName(receiver, "setMessage:") + " with a dead or foreign object");
        return;
    }
    // A nil message takes the text away.
    panel->keep(panel->message, message);
    // Past the check above, a null text can only mean a nil message, so the setting becomes unset
    // rather than an empty string.
    panel->settings.message = text ? std::optional<std::u16string>(text->units) : std::nullopt;
    changed(panel);
}

void setDirectoryURL(NSSavePanel *receiver, NSURL *url)
{
    if (!receiver)
        return;
    sim::journalMessage(receiver, "setDirectoryURL:", [=] {
        return sim::Arguments{sim::describe(receiver), sim::describe(url)};
    });
    OpenPanel *panel = panelOf(receiver, "setDirectoryURL:");
    const sim::URL *u = sim::urlOf(url);
    if (!panel)
        return;
    if (url && !u) {
        sim::fault(messageName(receiver, "setDirectoryURL:") + " with a dead or foreign object");
        return;
    }
    // A nil URL puts the panel back to the folder it would choose itself.
    panel->keep(panel->directoryURL, url);
    panel->settings.directory = u ? std::optional<std::u16string>(u->path) : std::nullopt;
    // False without a URL, so no flag is left over from an earlier folder.
    panel->settings.directoryURLIsDirectory = u && u->isDirectory;
    changed(panel);
}

void setAllowedFileTypes(NSSavePanel *receiver, NSArray *types)
{
    if (!receiver)
        return;
    sim::journalMessage(receiver, "setAllowedFileTypes:", [=] {
        return sim::Arguments{sim::describe(receiver), sim::describe(types)};
    });
    OpenPanel *panel = panelOf(receiver, "setAllowedFileTypes:");
    const sim::Array *array = sim::arrayOf(types);
    if (!panel)
        return;
    if (types && !array) {
        sim::fault(messageName(receiver, "setAllowedFileTypes:") + " with a dead or foreign object");
        return;
    }
    // The types are gathered apart from the panel, so a bad element halfway through leaves the
    // earlier restriction whole.
    std::optional<std::vector<std::u16string>> allowed;
    if (array) {
        // Makes the list exist even when the array is empty: nil leaves the setting unset, meaning
        // no restriction, while an empty array sets an empty list.
        allowed.emplace();
        for (NSObject *element : array->elements) {
            const sim::String *type = sim::stringOf(element);
            if (!type) {
                sim::fault(messageName(receiver, "setAllowedFileTypes:") + " with an element that is not a string");
                return;
            }
            allowed->push_back(type->units);
        }
    }
    panel->keep(panel->allowedFileTypes, types);
    panel->settings.allowedFileTypes = allowed;
    changed(panel);
}

void setAllowsMultipleSelection(NSOpenPanel *panel, BOOL flag)
{
    setFlag(panel, "setAllowsMultipleSelection:", flag, &CocoaSimulation::OpenPanelSettings::allowsMultipleSelection);
}

void setCanChooseDirectories(NSOpenPanel *panel, BOOL flag)
{
    setFlag(panel, "setCanChooseDirectories:", flag, &CocoaSimulation::OpenPanelSettings::canChooseDirectories);
}

void setCanChooseFiles(NSOpenPanel *panel, BOOL flag)
{
    setFlag(panel, "setCanChooseFiles:", flag, &CocoaSimulation::OpenPanelSettings::canChooseFiles);
}

void setResolvesAliases(NSOpenPanel *panel, BOOL flag)
{
    setFlag(panel, "setResolvesAliases:", flag, &CocoaSimulation::OpenPanelSettings::resolvesAliases);
}

NSInteger runModal(NSSavePanel *receiver)
{
    // A nil receiver answers 0, the same as a cancelled run, and takes no queued answer.
    if (!receiver)
        return 0;
    sim::journalMessage(receiver, "runModal", [=] { return sim::Arguments{sim::describe(receiver)}; });
    OpenPanel *panel = panelOf(receiver, "runModal");
    if (!panel)
        return 0;
    // Counted before the run is recorded, so the first run's record shows modalRuns as 1.
    ++panel->settings.modalRuns;
    panel->settings.orderedOut = false;
    changed(panel);
    // The standing answer is copied and serves again, while a queued one is used up. With one
    // confirmation queued over a standing cancel, the first run answers 1 and the second 0.
    if (dialogState().queued.empty()) {
        panel->answer = dialogState().response;
    } else {
        panel->answer = std::move(dialogState().queued.front());
        dialogState().queued.pop_front();
    }
    // The settings are copied as they are now, so later setters do not alter the record of this
    // run.
    dialogState().runs.push_back({panel->settings, panel->answer.result, panel->answer.paths});
    return panel->answer.result;
}

NSArray *URLs(NSOpenPanel *receiver)
{
    if (!receiver)
        return nullptr;
    sim::journalMessage(receiver, "URLs", [=] { return sim::Arguments{sim::describe(receiver)}; });
    OpenPanel *panel = panelOf(receiver, "URLs");
    if (!panel)
        return nullptr;
    // Nothing is chosen before the panel has run.
    std::vector<NSObject *> urls;
    // The result is not looked at: a run that answered 0 but was given paths lists them all the
    // same.
    if (panel->settings.modalRuns > 0) {
        // URLs are marked as folders only when the panel takes folders and no files; when both are
        // allowed they are marked as files. The flags are read at this call, not as they were at
        // the run.
        const bool folders = panel->settings.canChooseDirectories && !panel->settings.canChooseFiles;
        for (const std::u16string &path : panel->answer.paths) {
            sim::URL *url = sim::autoreleasedFileURL(path, folders);
            // The URL's first reference goes when the autorelease pool drains; without a second
            // one the array would be left holding a dead object.
            sim::addReference(url); // the array's own
            urls.push_back(url);
        }
    }
    // Before any run this is an empty array, not null; null is left for a nil or unusable
    // receiver.
    return sim::autoreleasedArray(std::move(urls));
}

void orderOut(NSSavePanel *receiver, id sender)
{
    if (!receiver)
        return;
    sim::journalMessage(receiver, "orderOut:", [=] {
        return sim::Arguments{sim::describe(receiver), sim::describe(sender)};
    });
    if (OpenPanel *panel = panelOf(receiver, "orderOut:")) {
        // Only the flag changes; the panel's answer stays, so its URLs can still be read
        // afterwards. The next runModal clears the flag.
        panel->settings.orderedOut = true;
        changed(panel);
    }
}

} // namespace objc
