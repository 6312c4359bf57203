// What OSXDocumentController does, whichever platform makes the object.
//
// Each backend's class keeps the back-reference and calls these from its
// methods, passing where its back-reference lives:
//
//   -initWithParent:               [super init]; if it gave an object, attach()
//   -maximumRecentDocumentCount    maximumRecentDocumentCount()
//   +forgetParent:                 forget()
//   -dealloc                       detach(), then [super dealloc]
//
// The controller keeps no reference to the native controller it makes, so a
// back-reference can outlive the controller it names. The live
// back-references are listed here, so that forget() can empty every one that
// names a controller about to be destroyed.
#ifndef DOCUMENTCONTROLLERPARENTS_H
#define DOCUMENTCONTROLLERPARENTS_H

#include "CocoaTypes.h"

class CocoaDocumentController;

namespace DocumentControllerParents {

// Sets the back-reference and lists it.
void attach(CocoaDocumentController **backReference, CocoaDocumentController *parent);
// Unlists it; the object that holds it is going.
void detach(CocoaDocumentController **backReference);
// Empties every listed back-reference that names `parent`.
void forget(const CocoaDocumentController *parent);

// The parent's maximum widened with sign extension (0 stays 0, -1 becomes the
// largest NSUInteger), read anew at each call; the superclass's answer, the
// platform default, while the back-reference is empty.
template<typename PlatformDefault>
NSUInteger maximumRecentDocumentCount(const CocoaDocumentController *backReference, PlatformDefault platformDefault);

// The parent's maximum, widened with sign extension.
NSUInteger widenedMaximum(const CocoaDocumentController &parent);

template<typename PlatformDefault>
NSUInteger maximumRecentDocumentCount(const CocoaDocumentController *backReference, PlatformDefault platformDefault)
{
    return backReference ? widenedMaximum(*backReference) : NSUInteger(platformDefault());
}

} // namespace DocumentControllerParents

#endif // DOCUMENTCONTROLLERPARENTS_H
