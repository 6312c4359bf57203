// The framework's native document controller.
//
// The platform asks its shared document controller for the maximum length of
// the recent-documents list. This subclass answers from the setting of the
// CocoaDocumentController whose construction made it:
//
//   -initWithParent:               [super init], then the back-reference
//   -maximumRecentDocumentCount    the parent's count widened with sign
//                                  extension, or [super maximumRecentDocumentCount]
//                                  while the back-reference is empty
//   +forgetParent:                 empties the back-reference of every instance
//                                  that names a controller about to be destroyed
//
// The messages are in CocoaDocuments.h.
#ifndef OSXDOCUMENTCONTROLLER_H
#define OSXDOCUMENTCONTROLLER_H

#include "CocoaTypes.h"

VOSKARCOCOA_SIMULATION_NEEDS_NATIVE_CLASSES;

class CocoaDocumentController;

#if defined(VOSKARCOCOA_BACKEND_SIMULATION)
class VOSKARCOCOA_EXPORT OSXDocumentController : public NSDocumentController
{
public:
    // Neither owned nor retained; tested for null before every use.
    CocoaDocumentController *m_parent;

protected:
    OSXDocumentController() : m_parent(nullptr) { }
};
#elif defined(__OBJC__)
VOSKARCOCOA_EXPORT
@interface OSXDocumentController : NSDocumentController {
    // Neither owned nor retained; tested for null before every use.
    CocoaDocumentController *m_parent;
}
- (id)initWithParent:(CocoaDocumentController *)parent;
- (NSUInteger)maximumRecentDocumentCount;
+ (void)forgetParent:(CocoaDocumentController *)parent;
@end
#else
class OSXDocumentController : public NSDocumentController
{
};
#endif

#endif // OSXDOCUMENTCONTROLLER_H
