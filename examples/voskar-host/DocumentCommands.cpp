#include "Commands.h"

void addDocumentCommands(CommandTable &)
{
}
