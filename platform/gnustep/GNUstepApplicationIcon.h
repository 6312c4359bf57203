// The application's icon over GNUstep, which follows the toolkit's window icon
// (GNUstepApplicationIcon.mm).
#ifndef VOSKARCOCOA_GNUSTEP_APPLICATIONICON_H
#define VOSKARCOCOA_GNUSTEP_APPLICATIONICON_H

namespace gnustep {

// Gives the shared application the window icon as its icon if it changed
// since; nothing before the shared application is made.
void followWindowIcon();

} // namespace gnustep

#endif // VOSKARCOCOA_GNUSTEP_APPLICATIONICON_H
