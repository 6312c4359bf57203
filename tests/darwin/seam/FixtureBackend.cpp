// The miniature seam's backend. Built without optimisation, so that the
// inline helper it calls stays a (weak) definition of its own.
#include "FixtureSeam.h"

namespace objc {

NSObject *retain(NSObject *object) { return const_cast<NSObject *>(static_cast<const NSObject *>(bridge(object))); }

void release(NSObject *) {}

#ifndef FIXTURE_WITHOUT_LENGTH
unsigned long length(NSString *) { return 0; }
#endif

} // namespace objc

NSString *const FixtureDidChangeNotification = nullptr;
