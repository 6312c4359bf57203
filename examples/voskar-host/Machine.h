// The machine the example runs on, beyond what the framework's public
// interface shows. Over the simulated platform the example sets the machine
// up (kernel release, languages, the user's answer to a panel, ...) and reads
// back what the framework told it; over a real platform it can do neither:
// the options that would set it up are refused, and what cannot be read back
// is left out (an empty optional).
#ifndef MACHINE_H
#define MACHINE_H

#include "CocoaTypes.h"

#include <QtCore/QStringList>
#include <QtCore/QTextStream>

#include <cstdint>
#include <optional>

namespace Machine {

// "the simulated platform", "GNUstep", ...
QString platformName();
bool isSimulated();
// The text of the machine options in "help"; empty where there are none.
QString optionsHelp();

// The machine options; throw UsageError over a real platform.
void setKernelRelease(const QString &text);
void setPreferredLanguages(const QStringList &languages);
void removePreferredLanguages();
// The kernel's release text, where the example knows it.
std::optional<QString> kernelRelease();

// The end of one event of the platform's loop: what was autoreleased outside
// any scope of the host's is released.
void endOfEvent();
std::optional<int> liveObjectCount();
// An autoreleased native object, made for the autorelease scopes to release.
void makeAutoreleasedObject(const char *label);
// The platform calls made from now on, for printCalls().
void recordCalls();
// The calls recorded, those whose name contains `only` when it is given.
void printCalls(QTextStream &out, const char *only = nullptr);

// The strings of a native array, where the example can read them.
std::optional<QStringList> stringsOf(NSArray *array);

// The user's answer to the next open panel: a result code and the chosen
// paths, or a cancel. Throws UsageError over a real platform, where the user
// answers for themselves.
void answerOpenPanel(bool cancel, std::optional<NSInteger> result, const QStringList &paths);
// What the last open panel was told.
void printOpenPanel(QTextStream &out);

// The maximum the platform's document controller holds.
std::optional<quint64> recentDocumentsMaximum();
// The platform refuses security-scoped access to the path. Throws UsageError
// over a real platform.
void refuseSecurityScopedAccess(const QString &path);
std::optional<int> outstandingAccesses(const QString &path);

// The applications the icon command can find, for its summary.
QString applicationsHelp();
void installApplications();
// A typical host's main menu, and its state after the framework's change.
void buildMainMenu();
void printMainMenu(QTextStream &out);
std::optional<bool> isMenuBarVisible();
void makeAnotherApplicationFrontmost();
std::optional<bool> isApplicationActive();

// A window of the platform behind the toolkit window, whose collection
// behaviour the host set to "can join all spaces" before.
void attachWindow(std::uintptr_t winId);
std::optional<NSUInteger> collectionBehavior(std::uintptr_t winId);
std::optional<bool> isFullScreen(std::uintptr_t winId);

// The platform's time zone, by its name. Throws UsageError for a zone the
// platform does not know, and over a real platform.
void setTimeZone(const QString &zone);
// The date's seconds since 2001-01-01 00:00:00 UTC, where the example can read them.
bool absoluteTime(CFDateRef date, double *seconds);

} // namespace Machine

#endif // MACHINE_H
