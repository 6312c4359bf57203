// Fixture for tests that run the platform's open panel. The shared open
// panel keeps what it showed last where the platform's does: then only URLs
// and objects of the suite's own must be gone.
#ifndef OPENPANELOBJECTSTEST_H
#define OPENPANELOBJECTSTEST_H

#include "NativeObjectsTest.h"
#include "PlatformDifferences.h"

class OpenPanelObjectsTest : public NativeObjectsTest
{
protected:
    std::vector<std::string> liveObjectsLeft() override
    {
        std::vector<std::string> live = nativeLiveObjects();
        if (!platformDiffers(Difference::SharedOpenPanelKeepsState))
            return live;
        std::vector<std::string> checked;
        for (const std::string &object : live) {
            if (object.rfind("NSURL", 0) == 0 || object.rfind("Conformance", 0) == 0)
                checked.push_back(object);
        }
        return checked;
    }
};

#endif // OPENPANELOBJECTSTEST_H
