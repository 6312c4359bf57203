// The UserNotifications framework's umbrella header: its declarations are
// in AppleDeclarations.h, the prefix of every file the check compiles.
#pragma once
