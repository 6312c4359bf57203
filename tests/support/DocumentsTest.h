// Fixture for tests of the document controller: the registration is cleared
// before the live-object check, since the registered controller outlives any
// simulated process and holds the URLs of its bookmarks.
#ifndef DOCUMENTSTEST_H
#define DOCUMENTSTEST_H

#include "CocoaDocumentController.h"
#include "SimulatedPlatformTest.h"

class DocumentsTest : public SimulatedPlatformTest
{
protected:
    void TearDown() override
    {
        CocoaDocumentController::registerInstance(nullptr);
        SimulatedPlatformTest::TearDown();
    }
};

#endif // DOCUMENTSTEST_H
