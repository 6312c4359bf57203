// voskar-host: a Qt application using VoskarCocoa the way a host would, and
// printing what the framework answers. Off macOS it runs against the
// simulated platform, whose state the options below set.
#include "Commands.h"

#include "CocoaSimulation.h"

#include <QtWidgets/QApplication>

#include <cstdio>

namespace {

void printHelp(const CommandTable &table, QTextStream &out)
{
    out << "usage: voskar-host [options] [command [arguments]]\n\n"
           "options (the simulated machine):\n"
           "  --kernel-release TEXT   the kernel's release text (default 14.5.0)\n"
           "  --languages LIST        preferred languages, comma-separated, most preferred\n"
           "                          first (default en-US); an empty LIST means none\n"
           "  --no-languages          no preferred-language setting at all\n\n"
           "commands (default: system):\n";
    for (const Command &command : table)
        out << "  " << (command.name + QLatin1Char(' ') + command.usage).leftJustified(34) << command.summary << '\n';
}

std::vector<std::u16string> languageList(const QString &text)
{
    std::vector<std::u16string> languages;
    for (const QString &language : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        languages.push_back(language.trimmed().toStdU16String());
    return languages;
}

// Applies the machine options and removes them; false on a malformed one.
bool applyMachineOptions(QStringList &arguments, QTextStream &err)
{
    while (!arguments.isEmpty() && arguments.first().startsWith(QLatin1String("--"))) {
        const QString option = arguments.takeFirst();
        if (option == QLatin1String("--no-languages")) {
            CocoaSimulation::removeAppleLanguages();
            continue;
        }
        if (arguments.isEmpty()
            || (option != QLatin1String("--kernel-release") && option != QLatin1String("--languages"))) {
            err << "voskar-host: unknown or incomplete option " << option << '\n';
            return false;
        }
        const QString value = arguments.takeFirst();
        if (option == QLatin1String("--kernel-release"))
            CocoaSimulation::setKernelRelease(value.toStdString());
        else
            CocoaSimulation::setAppleLanguages(languageList(value));
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    CommandTable table;
    addSystemCommands(table);
    addDialogCommands(table);
    addDocumentCommands(table);
    addWindowCommands(table);
    addDateCommands(table);

    QStringList arguments = application.arguments().mid(1);
    if (!applyMachineOptions(arguments, err))
        return 2;
    const QString name = arguments.isEmpty() ? QStringLiteral("system") : arguments.takeFirst();
    if (name == QLatin1String("help") || name == QLatin1String("--help")) {
        printHelp(table, out);
        return 0;
    }
    for (const Command &command : table) {
        if (command.name == name) {
            const int status = command.run(arguments, out);
            out.flush();
            CocoaSimulation::drainEventLoopPool();
            return status;
        }
    }
    err << "voskar-host: unknown command " << name << " (try: voskar-host help)\n";
    return 2;
}
