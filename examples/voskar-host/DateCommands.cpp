#include "Commands.h"

void addDateCommands(CommandTable &)
{
}
