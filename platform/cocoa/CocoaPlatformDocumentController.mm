// The native class OSXDocumentController and the messages the framework
// sends it. What it does is DocumentControllerParents', shared with every
// backend.
#include "OSXDocumentController.h"

#include "CocoaDocuments.h"
#include "DocumentControllerParents.h"

@implementation OSXDocumentController

- (id)initWithParent:(CocoaDocumentController *)parent
{
    self = [super init];
    if (self)
        DocumentControllerParents::attach(&m_parent, parent);
    return self;
}

- (NSUInteger)maximumRecentDocumentCount
{
    return DocumentControllerParents::maximumRecentDocumentCount(m_parent, [self] { return [self platformMaximum]; });
}

// The superclass's answer, for the lambda above, which cannot name super.
- (NSUInteger)platformMaximum
{
    return [super maximumRecentDocumentCount];
}

+ (void)forgetParent:(CocoaDocumentController *)parent
{
    DocumentControllerParents::forget(parent);
}

- (void)dealloc
{
    DocumentControllerParents::detach(&m_parent);
    [super dealloc];
}

@end

namespace objc {

OSXDocumentController *OSXDocumentController_alloc() { return [OSXDocumentController alloc]; }

OSXDocumentController *initWithParent(OSXDocumentController *controller, CocoaDocumentController *parent)
{
    return [controller initWithParent:parent];
}

void OSXDocumentController_forgetParent(CocoaDocumentController *parent)
{
    [OSXDocumentController forgetParent:parent];
}

} // namespace objc
