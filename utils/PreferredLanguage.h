// The user's first preferred language as the platform lists it, on its own
// so that the language fuzz target drives the framework's own reading.
#ifndef PREFERREDLANGUAGE_H
#define PREFERREDLANGUAGE_H

#include "VoskarCocoaGlobal.h"

#include <QtCore/QString>

namespace PreferredLanguage {

// The first entry of "AppleLanguages", lower-cased by the platform; null
// when there is none.
QString first();

} // namespace PreferredLanguage

#endif // PREFERREDLANGUAGE_H
