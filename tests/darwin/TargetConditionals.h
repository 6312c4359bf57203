// Darwin's target conditions for macOS; without them Qt's headers stop
// ("Qt has not been ported to this Apple platform").
#ifndef VOSKARCOCOA_DARWIN_TARGETCONDITIONALS_H
#define VOSKARCOCOA_DARWIN_TARGETCONDITIONALS_H

#define TARGET_OS_MAC 1
#define TARGET_OS_OSX 1
#define TARGET_OS_IPHONE 0
#define TARGET_OS_IOS 0
#define TARGET_OS_TV 0
#define TARGET_OS_WATCH 0
#define TARGET_OS_SIMULATOR 0
#define TARGET_OS_EMBEDDED 0
#define TARGET_IPHONE_SIMULATOR 0

#endif
