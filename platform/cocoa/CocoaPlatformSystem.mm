// System facts: the user's defaults.
#include "CocoaSystem.h"

namespace objc {

NSUserDefaults *NSUserDefaults_standardUserDefaults() { return [NSUserDefaults standardUserDefaults]; }

NSObject *objectForKey(NSUserDefaults *defaults, NSString *key) { return [defaults objectForKey:key]; }

} // namespace objc
