// What the simulated application shares with the kit's controls: its menus,
// the installed applications the workspace knows, and its activation.
#ifndef SIMULATION_APPLICATION_MODEL_H
#define SIMULATION_APPLICATION_MODEL_H

#include "CocoaApplication.h"
#include "CocoaSimulation.h"
#include "SimulationRuntimeModel.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sim::application {

class MenuItem;

class Menu final : public NSMenu
{
public:
    explicit Menu(std::u16string title) : title(std::move(title)) { }

    const std::u16string title;
    std::vector<MenuItem *> items;
    bool autoenables = true;
};

class MenuItem final : public NSMenuItem
{
public:
    MenuItem(std::u16string title, Menu *submenu) : title(std::move(title)), submenu(submenu) { }

    const std::u16string title;
    Menu *const submenu;
    bool enabled = true;
};

// The shared workspace, which the file viewer's model messages too.
class Workspace final : public NSWorkspace
{
};

struct InstalledApplication
{
    std::u16string name;
    std::u16string path;
    std::optional<CocoaSimulation::Icon> icon;
};

struct ApplicationState
{
    NSApplication *application = nullptr;
    bool active = false;
    bool anotherActive = false;
    Menu *mainMenu = nullptr;
    bool menuBarVisible = true;
    NSWorkspace *workspace = nullptr;
    std::vector<InstalledApplication> installed;
    std::optional<CocoaSimulation::Icon> genericIcon = CocoaSimulation::Icon();
    std::map<std::u16string, std::optional<CocoaSimulation::Icon>> fileIcons; // by path, exactly as set
    std::optional<CocoaSimulation::Icon> genericDocumentIcon = CocoaSimulation::Icon{32, 32, 0xffffffff};
};

inline ApplicationState &applicationState() { return sim::serviceState<ApplicationState>(); }

// NSApplicationDidBecomeActiveNotification, which the application posts
// when it comes to the front.
NSString *didBecomeActiveName();

// The live menu or menu item at `object`, or null.
Menu *menuOf(const NSObject *object);
MenuItem *itemOf(const NSObject *object);

} // namespace sim::application

#endif // SIMULATION_APPLICATION_MODEL_H
