/*
 * Emits the text to the signal's listeners, then returns it converted.
 */
#include "Probe.h"

CocoaString Probe::echo(const QString &text)
{
    emit echoed(text);
    return CocoaString(text);
}
