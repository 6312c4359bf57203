// The notification centre's stand-in, driven directly as the framework
// drives it, for the tests of the GNUstep stand-ins: its panels' places, the
// blocks it keeps, and the thread its delegate hears on.
#ifndef NOTIFICATIONCENTRE_H
#define NOTIFICATIONCENTRE_H

#include <vector>

struct Frame
{
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// The main screen's frame, in GNUstep's coordinates (origin at the bottom
// left).
Frame screenFrame();

// The frames of the panels shown after posting `count` notifications to the
// centre directly, oldest first; every panel is closed again afterwards.
std::vector<Frame> panelFramesAfterPosting(int count);

// A block kept by the stand-in beyond the frame that made it: how many
// copies of the C++ value it holds live while it is kept, what calling it
// then answers, and how many live once it is gone.
struct KeptBlockSeen
{
    int copiesWhileKept = 0;
    int answer = 0;
    int copiesAfter = 0;
};
KeptBlockSeen keepBlockBeyondItsFrame(int value);

// The delegate of the centre hears a click on a shown panel: whether it
// heard one, and whether on the main thread.
struct ClickHeard
{
    bool heard = false;
    bool onMainThread = true;
};
ClickHeard clickAPanel();

#endif // NOTIFICATIONCENTRE_H
