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

NSNumber *NSNumber_numberWithBool(BOOL value) { return [NSNumber numberWithBool:value]; }

NSDictionary *NSDictionary_dictionaryWithObject_forKey(NSObject *object, NSString *key)
{
    return [NSDictionary dictionaryWithObject:object forKey:key];
}

} // namespace objc
