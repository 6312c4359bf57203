// System facts: the user's defaults, and the values registered with them.
#include "CocoaSystem.h"

namespace objc {

NSUserDefaults *NSUserDefaults_standardUserDefaults() { return [NSUserDefaults standardUserDefaults]; }

NSObject *objectForKey(NSUserDefaults *defaults, NSString *key) { return [defaults objectForKey:key]; }

BOOL boolForKey(NSUserDefaults *defaults, NSString *key) { return [defaults boolForKey:key]; }

void registerDefaults(NSUserDefaults *defaults, NSDictionary *registration)
{
    [defaults registerDefaults:registration];
}

} // namespace objc
