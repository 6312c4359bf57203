// The blocks runtime's two entry points, as libobjc2 and Apple's <Block.h>
// declare them: GNUstep's headers include this under -fblocks, and Debian
// installs gcc's runtime, which has no blocks; gnustep-base exports both.
#pragma once
#ifdef __cplusplus
extern "C" {
#endif
void *_Block_copy(const void *block);
void _Block_release(const void *block);
#ifdef __cplusplus
}
#endif
