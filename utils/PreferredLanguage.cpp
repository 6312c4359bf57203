// Reads the first preferred language through the seam; CocoaUtils and the
// language fuzz target share it.
#include "PreferredLanguage.h"

#include "CocoaRuntime.h"
#include "CocoaString.h"
#include "CocoaSystem.h"
#include "CocoaText.h"

QString PreferredLanguage::first()
{
    NSUserDefaults *defaults = objc::NSUserDefaults_standardUserDefaults();
    auto *languages = static_cast<NSArray *>(objc::objectForKey(defaults, objc::bridge(CFSTR("AppleLanguages"))));
    if (objc::count(languages) == 0)
        return QString();
    auto *first = static_cast<NSString *>(objc::objectAtIndex(languages, 0));
    return CocoaString::toQString(objc::bridge(objc::lowercaseString(first)));
}
