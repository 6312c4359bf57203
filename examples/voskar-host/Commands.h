// The example host's commands: each service group of the framework adds its
// own to the table.
#ifndef COMMANDS_H
#define COMMANDS_H

#include "Arguments.h"

#include <QtCore/QStringList>
#include <QtCore/QTextStream>

#include <functional>
#include <vector>

struct Command
{
    QString name;
    QString usage; // its arguments, read by Arguments::parse and shown by "help"
    QString summary; // one line
    // Throws UsageError on a bad value; the arguments are checked against the usage already.
    std::function<int(const Arguments &arguments, QTextStream &out)> run;
};

using CommandTable = std::vector<Command>;

void addSystemCommands(CommandTable &table);
void addDialogCommands(CommandTable &table);
void addDocumentCommands(CommandTable &table);
void addWindowCommands(CommandTable &table);
void addDateCommands(CommandTable &table);

#endif // COMMANDS_H
