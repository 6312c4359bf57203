// Window tabbing. On the platform (10.12) the application allows automatic
// tabbing or forbids it, and with it the View menu's tab items, and each
// window has a tabbing mode and identifier. GNUstep has no tabbing and adds
// no such items: the stand-ins keep the values, the application's and each Qt
// window's (another of GNUstep's windows keeps none), so that they read back
// as on the platform. A window's identifier is the platform's own (its
// class's name) until one is set.
#include "CocoaTabbing.h"

#include "GNUstepQtWindowStandIn.h"

namespace {

BOOL s_allowsAutomaticTabbing = YES;

} // namespace

@implementation NSWindow (VoskarCocoaTabbing)

+ (BOOL)allowsAutomaticWindowTabbing
{
    return s_allowsAutomaticTabbing;
}

+ (void)setAllowsAutomaticWindowTabbing:(BOOL)allows
{
    s_allowsAutomaticTabbing = allows;
}

- (NSWindowTabbingMode)tabbingMode
{
    const gnustep::WindowValues *values = gnustep::valuesOf(self);
    return values ? NSWindowTabbingMode(values->tabbingMode) : NSWindowTabbingModeAutomatic;
}

- (void)setTabbingMode:(NSWindowTabbingMode)mode
{
    if (gnustep::WindowValues *values = gnustep::valuesOf(self))
        values->tabbingMode = NSInteger(mode);
}

- (NSString *)tabbingIdentifier
{
    const gnustep::WindowValues *values = gnustep::valuesOf(self);
    if (!values || values->tabbingIdentifier.empty())
        return NSStringFromClass([self class]);
    const std::string &identifier = values->tabbingIdentifier;
    return [[[NSString alloc] initWithBytes:identifier.data() length:identifier.size()
                                   encoding:NSUTF8StringEncoding] autorelease];
}

- (void)setTabbingIdentifier:(NSString *)identifier
{
    if (!identifier)
        [NSException raise:NSInvalidArgumentException format:@"a window's tabbing identifier is never nil"];
    gnustep::WindowValues *values = gnustep::valuesOf(self);
    if (!values)
        return;
    // As bytes, so that a NUL in the text is kept too.
    NSData *bytes = [identifier dataUsingEncoding:NSUTF8StringEncoding];
    values->tabbingIdentifier.assign(static_cast<const char *>([bytes bytes]), [bytes length]);
}

@end
