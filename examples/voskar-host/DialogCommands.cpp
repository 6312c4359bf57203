#include "Commands.h"

void addDialogCommands(CommandTable &)
{
}
