#include "Commands.h"

void addWindowCommands(CommandTable &)
{
}
