// voskar-host: a Qt application using VoskarCocoa the way a host would, and
// printing what the framework answers. Over the simulated platform the
// options below set the machine's state.
#include "CocoaAutoReleasePool.h"
#include "Commands.h"
#include "Machine.h"

#include <QtWidgets/QApplication>

namespace {

const QString kProgram = QStringLiteral("voskar-host");
const QString kUsage = QStringLiteral("[OPTIONS] [COMMAND [ARGUMENTS]]");

// Gives "icon NAME OUT.png" for a command with arguments and just "system" for one without, with
// no trailing space.
QString commandLine(const Command &command)
{
    return command.usage.isEmpty() ? command.name : command.name + QLatin1Char(' ') + command.usage;
}

void printHelp(const CommandTable &table, QTextStream &out)
{
    out << "usage: " << kProgram << ' ' << kUsage << "\n\n";
    out << "Runs on " << Machine::platformName() << ".\n\n";
    out << Machine::optionsHelp();
    out << "  -h, --help              this text (also: " << kProgram << " help)\n\n";
    out << "commands (default: system):\n";
    // Commands are listed in the order in which main() filled the table.
    for (const Command &command : table)
        out << "  " << commandLine(command) << "\n      " << command.summary << '\n';
}

// Returns 2 as the exit status, which sets a wrong command line apart from a command that ran and
// returned 1.
int usageError(const QString &message, const QString &usage, QTextStream &err)
{
    err << kProgram << ": " << message << '\n' << "usage: " << kProgram << ' ' << usage << '\n';
    return 2;
}

// Trims each entry and drops blank ones: "de, ,fr" gives "de" and "fr", and an empty text gives an
// empty list.
QStringList languageList(const QString &text)
{
    QStringList languages;
    for (const QString &language : text.split(QLatin1Char(',')))
        if (!language.trimmed().isEmpty())
            languages << language.trimmed();
    return languages;
}

// Applies the machine options before the command and removes them; throws
// UsageError. Returns false when help was asked for.
bool applyMachineOptions(QStringList &arguments)
{
    // Stops at the first argument without a leading dash, which is the command's name; dashes
    // after it are left for the command.
    while (!arguments.isEmpty() && arguments.first().startsWith(QLatin1Char('-'))) {
        const QString option = arguments.takeFirst();
        // The marker itself has already been removed, so the command's name is now first.
        if (option == QLatin1String("--"))
            break;
        if (option == QLatin1String("-h") || option == QLatin1String("--help"))
            return false;
        if (option == QLatin1String("--no-languages")) {
            Machine::removePreferredLanguages();
            continue;
        }
        // Past this test the option is one of the two that take a value, which the code below
        // relies on.
        if (option != QLatin1String("--kernel-release") && option != QLatin1String("--languages"))
            throw UsageError{QStringLiteral("unknown option ") + option};
        if (arguments.isEmpty())
            throw UsageError{option
                             + (option == QLatin1String("--languages") ? QStringLiteral(" needs a value (LIST)")
                                                                       : QStringLiteral(" needs a value (TEXT)"))};
        // Taken as it stands, even with a leading dash: in "--kernel-release --languages" the
        // second word is the release.
        const QString value = arguments.takeFirst();
        if (option == QLatin1String("--kernel-release"))
            Machine::setKernelRelease(value);
        else
            Machine::setPreferredLanguages(languageList(value));
    }
    return true;
}

// The pointer leads into the table itself, so the table must not grow or go away while it is used.
// Null when no name matches; case counts.
const Command *find(const CommandTable &table, const QString &name)
{
    for (const Command &command : table)
        if (command.name == name)
            return &command;
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    // Has to come before QApplication, which picks its platform plugin when constructed. With no
    // display named in the environment, the offscreen plugin lets the program start without one. A
    // variable set to nothing counts as unset.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The program runs its commands outside any event loop, so no pool of
    // the platform's would take the objects the platform autoreleases.
    CocoaAutoReleasePool pool;
    QTextStream out(stdout);
    QTextStream err(stderr);

    CommandTable table;
    addSystemCommands(table);
    addDialogCommands(table);
    addDocumentCommands(table);
    addWindowCommands(table);
    addDateCommands(table);

    // Read from the application rather than argv; by now Qt has removed the options it handles
    // itself, such as -platform. mid(1) drops the program's name.
    QStringList arguments = application.arguments().mid(1);
    try {
        if (!applyMachineOptions(arguments)) {
            printHelp(table, out);
            return 0;
        }
    } catch (const UsageError &error) {
        return usageError(error.message,
                          kUsage + QStringLiteral(" (") + kProgram + QStringLiteral(" --help lists them)"), err);
    }
    const QString name = arguments.isEmpty() ? QStringLiteral("system") : arguments.takeFirst();
    // Handled before the lookup because "help" is not an entry of the table.
    if (name == QLatin1String("help")) {
        printHelp(table, out);
        return 0;
    }
    const Command *command = find(table, name);
    if (!command)
        return usageError(QStringLiteral("unknown command \"") + name + QLatin1Char('"'),
                          kUsage + QStringLiteral(" (") + kProgram + QStringLiteral(" --help lists them)"), err);
    try {
        // Parsing and running share one try block, so a UsageError from either is reported with
        // this command's own usage line.
        const int status = command->run(Arguments::parse(command->usage, arguments), out);
        out.flush();
        Machine::endOfEvent();
        return status;
    } catch (const UsageError &error) {
        // Both streams are buffered; flushing here puts what the command printed before it threw
        // ahead of the error message.
        out.flush();
        return usageError(name + QStringLiteral(": ") + error.message, commandLine(*command), err);
    }
}
