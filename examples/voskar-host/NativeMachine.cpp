// The example's machine over a real platform, through the framework's public
// interface alone: the machine is what it is, and the user answers panels.
#include "Machine.h"

#include "Arguments.h"
#include "CocoaFileDialog.h"

namespace {

// Always throws, which lets the setters below consist of this one call. `what` is the option as
// the user typed it, for the start of the message.
[[noreturn]] void refuse(const QString &what)
{
    throw UsageError{what + QStringLiteral(" sets up the simulated machine; this voskar-host runs on ")
                     + Machine::platformName() + QStringLiteral(", which answers for itself")};
}

// Kept apart from refuse() because the remedy differs: here the user can still do what the option
// asks, by answering the panel on screen.
[[noreturn]] void refuseAnswer(const QString &what)
{
    throw UsageError{what + QStringLiteral(" answers the panel for a simulated user; on ") + Machine::platformName()
                     + QStringLiteral(" the panel waits for you to answer it")};
}

} // namespace

namespace Machine {

// The macro must expand to a string literal, since QStringLiteral accepts nothing else.
QString platformName() { return QStringLiteral(VOSKAR_HOST_PLATFORM); }

bool isSimulated() { return false; }

QString optionsHelp() { return QString(); }

void setKernelRelease(const QString &) { refuse(QStringLiteral("--kernel-release")); }
void setPreferredLanguages(const QStringList &) { refuse(QStringLiteral("--languages")); }
void removePreferredLanguages() { refuse(QStringLiteral("--no-languages")); }
// Empty rather than a guess, so a caller can tell "not known here" from a real value; the other
// optional readings below follow the same rule.
std::optional<QString> kernelRelease() { return std::nullopt; }

// Does nothing, so shared commands can call it without first asking which machine they run on.
void endOfEvent() { }
std::optional<int> liveObjectCount() { return std::nullopt; }

// An allowed-types array is the public interface's autoreleased object.
void makeAutoreleasedObject(const char *)
{
    // The label is not used and the returned array is ignored: it is made just so that the
    // caller's innermost autorelease scope has something to release. A scope must therefore be
    // open around the call.
    CocoaFileDialog dialog(QString(), nullptr);
    dialog.allowdFileTypes(QStringLiteral("Text (*.txt)"));
}
void recordCalls() { }
void printCalls(QTextStream &, const char *) { }

std::optional<QStringList> stringsOf(NSArray *) { return std::nullopt; }

// Returns normally when no answer was given, which is how the panel command goes on to the real
// panel. The first match is the one reported: a cancel together with paths is refused as --cancel.
void answerOpenPanel(bool cancel, std::optional<NSInteger> result, const QStringList &paths)
{
    if (cancel)
        refuseAnswer(QStringLiteral("--cancel"));
    if (result)
        refuseAnswer(QStringLiteral("--result"));
    if (!paths.isEmpty())
        refuseAnswer(QStringLiteral("PATH"));
}

void printOpenPanel(QTextStream &) { }

std::optional<quint64> recentDocumentsMaximum() { return std::nullopt; }
void refuseSecurityScopedAccess(const QString &) { refuse(QStringLiteral("--deny")); }
std::optional<int> outstandingAccesses(const QString &) { return std::nullopt; }

QString applicationsHelp() { return QStringLiteral("any installed application"); }
// Real applications, menus and windows already exist, so the set-up calls from here on have
// nothing to do.
void installApplications() { }
void buildMainMenu() { }
void printMainMenu(QTextStream &out) { out << "(the menu is the platform's; look at the menu bar)\n"; }
std::optional<bool> isMenuBarVisible() { return std::nullopt; }
void makeAnotherApplicationFrontmost() { }
std::optional<bool> isApplicationActive() { return std::nullopt; }

void attachWindow(std::uintptr_t) { }
std::optional<NSUInteger> collectionBehavior(std::uintptr_t) { return std::nullopt; }
std::optional<bool> isFullScreen(std::uintptr_t) { return std::nullopt; }

void setTimeZone(const QString &) { refuse(QStringLiteral("--zone")); }
// Leaves *seconds untouched, so a caller must test the result before using the number.
bool absoluteTime(CFDateRef, double *) { return false; }

} // namespace Machine
