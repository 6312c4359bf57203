// Fixture for tests of the document controller: the registration is cleared
// before the live-object check, since the registered controller outlives any
// simulated process and holds the URLs of its bookmarks.
#ifndef DOCUMENTSTEST_H
#define DOCUMENTSTEST_H

#include "CocoaDocumentController.h"
#include "SimulatedPlatformTest.h"

// The bookmark messages as the journal names them.
inline constexpr char kCreate[] = "-[NSURL bookmarkDataWithOptions:includingResourceValuesForKeys:relativeToURL:error:]";
inline constexpr char kResolve[] = "+[NSURL URLByResolvingBookmarkData:options:relativeToURL:bookmarkDataIsStale:error:]";
inline constexpr char kStart[] = "-[NSURL startAccessingSecurityScopedResource]";
inline constexpr char kStop[] = "-[NSURL stopAccessingSecurityScopedResource]";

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
